// The phone arrangement: on Pixel 7 and iPhone 13, in portrait and landscape, with and without the
// keyboard, every exercise window is drawn at scale 1 with no text under 14 px (16 in the boxes) and no
// touch target under 44 px; the task, the answer box, Next and the feedback line stay in view above the
// keyboard; turning the phone lays the window out again; and on a desktop or a tablet the windows keep
// the desktop's arrangement exactly.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as lumbo from "./lumbopage.mjs";
import { server, browser } from "./lumbopage.mjs";
import * as phones from "./phones.mjs";

lumbo.servePage();

// What in a measured window is under the phone's sizes: one line for each control.
function undersized(m) {
  const faults = [];
  if (m.scale < 0.999)
    faults.push(`drawn at scale ${m.scale.toFixed(3)}`);
  for (const c of m.controls) {
    const least = c.box ? 16 : 14;
    if (c.text > 0 && c.text < least - 0.01)
      faults.push(`${c.name}: text of ${c.text.toFixed(1)} px`);
    if (c.target && Math.min(c.width, c.height) < 44 - 0.01)
      faults.push(`${c.name}: a target of ${c.width.toFixed(0)}×${c.height.toFixed(0)} px`);
  }
  return faults;
}

for (const [phone, device] of Object.entries(phones.sizes)) {
  test(`${phone}: every exercise window at scale 1, text of 14 px (16 in boxes), targets of 44 px`, async () => {
    const { page, problems, context } = await lumbo.open(browser, server.url, { device });
    const faults = {};
    for (const [key, name] of phones.windows) {
      await phones.openWindow(page, key, name);
      await phones.keyboard(page, device);
      const m = await phones.measure(page, name);
      const found = undersized(m);
      if (!m.phone)
        found.unshift("not in the phone arrangement");
      if (found.length)
        faults[name] = found;
      await phones.keyboard(page, device, false);
    }
    assert.deepEqual(faults, {});
    assert.deepEqual(problems, []);
    await context.close();
  });
}

// Where a control of the window is on the page, in CSS pixels of the page: [top, bottom], and the
// bottom of the program's screen (what lies below it is not drawn).
async function onPage(page, name, control) {
  return page.evaluate(async ([name, control]) => {
    const shown = JSON.parse(await window.lumboInstance.lumboControls()).find((w) => w.name === name);
    const c = shown?.controls.find((k) => k.name === control);
    if (!c)
      return null;
    const screen = document.getElementById("screen").getBoundingClientRect();
    const s = screen.width / document.getElementById("screen").offsetWidth;
    return [screen.top + c.rect[1] * s, screen.top + (c.rect[1] + c.rect[3]) * s, screen.bottom];
  }, [name, control]);
}

for (const phone of Object.keys(phones.sizes).filter((p) => /keyboard/.test(p))) {
  test(`${phone}: the task, the answer box, Next and the feedback line in view and drawn above the keyboard`, async () => {
    const device = phones.sizes[phone];
    const { page, problems, context } = await lumbo.open(browser, server.url, { device });
    const hidden = [];
    for (const [key, name, task, box] of [["Alt+1", "ex06d1", "Label2", "Text2"], ["Alt+4", "ex06d4", "Label3", "Text2"]]) {
      await phones.openWindow(page, key, name);
      await page.keyboard.press("Alt+S");
      await lumbo.waitForFocus(page, box);
      await phones.keyboard(page, device);
      const visible = await page.evaluate(() => window.visualViewport.offsetTop + window.visualViewport.height);
      for (const control of [task, box, "Command2", "Feedback"]) {
        const at = await onPage(page, name, control);
        if (!at || at[0] < -0.5 || at[1] > visible + 0.5 || at[1] > at[2] + 0.5)
          hidden.push(`${name} ${control} at ${JSON.stringify(at)}, the page shows 0 to ${visible}`);
      }
      await phones.keyboard(page, device, false);
    }
    assert.deepEqual(hidden, []);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("turning the phone lays the window out again at the new width, and back as it was", async () => {
  const device = phones.sizes["Pixel 7 portrait"];
  const { page, problems, context } = await lumbo.open(browser, server.url, { device });
  await phones.openWindow(page, "Alt+1", "ex06d1");
  const before = await phones.measure(page, "ex06d1");
  const { width, height } = device.viewport;
  for (const viewport of [{ width: height, height: width }, { width, height }]) {
    await phones.turn(page, viewport);
    await lumbo.settledRect(page, "ex06d1");
    const now = await phones.measure(page, "ex06d1");
    assert.equal(now.frame[2], viewport.width, `the window ${JSON.stringify(now.frame)} in ${viewport.width} px`);
  }
  const back = await phones.measure(page, "ex06d1");
  assert.deepEqual(back.controls, before.controls);
  assert.deepEqual(problems, []);
  await context.close();
});

for (const name of ["desktop", "desktop 800×500", "tablet"]) {
  test(`${name}: the windows keep the desktop's arrangement and their rectangle`, async () => {
    const device = lumbo.devices[name];
    const seen = {};
    for (const query of ["", "?layout=desktop#"]) {
      const { page, problems, context } = await lumbo.open(browser, server.url + query, { device });
      for (const [key, window] of phones.windows) {
        await phones.openWindow(page, key, window);
        const m = await phones.measure(page, window);
        assert.equal(m.phone, false, `${window} in the phone arrangement`);
        const rect = await lumbo.windowRect(page);
        (seen[window] ??= []).push({ rect, controls: m.controls });
      }
      assert.deepEqual(problems, []);
      await context.close();
    }
    for (const [window, [plain, desktop]] of Object.entries(seen))
      assert.deepEqual(plain, desktop, `${window} differs from the desktop's arrangement`);
  });
}

test("a message box over a window in the phone arrangement leaves the page at scale 1", async () => {
  const device = phones.sizes["iPhone 13 landscape"];
  const { page, problems, context } = await lumbo.open(browser, server.url, { device });
  await phones.openWindow(page, "Alt+4", "ex06d4");
  await page.keyboard.press("Alt+S");
  await lumbo.waitForFocus(page, "Text2");
  await page.keyboard.type("Nem jó.");
  await page.keyboard.press("Alt+N");
  await lumbo.nthMessage(page, 1);
  await page.waitForTimeout(500);
  const scale = await page.evaluate(() => {
    const screen = document.getElementById("screen");
    return (screen.getBoundingClientRect().width / screen.offsetWidth) * (window.visualViewport?.scale ?? 1);
  });
  assert.equal(scale, 1);
  // The page as wide as the device, the window across it (the program is not asked while the box waits).
  assert.equal(await page.evaluate(() => window.innerWidth), device.viewport.width);
  assert.deepEqual(problems, []);
  await context.close();
});
