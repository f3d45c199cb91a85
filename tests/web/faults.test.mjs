// Faults of the web page found on phones and with unusual servers, each tried the way it was found: the
// page's layout and scale while a box deep in a window has the focus, the message box and the keyboard
// after a click beside it, the program's download in a fresh browser, a tap during a composition.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as lumbo from "./lumbopage.mjs";
import { server, browser } from "./lumbopage.mjs";

lumbo.servePage();

// The page's layout width, its scale on the device, how wide its content is, and where the hidden input
// element that Qt reads typed text through lies.
async function pageLayout(page) {
  return page.evaluate(() => {
    const input = [...document.body.children].find((e) => e.tagName === "INPUT");
    const r = input?.getBoundingClientRect();
    return { width: window.innerWidth, scale: window.visualViewport?.scale ?? 1,
             contentWidth: document.documentElement.scrollWidth,
             input: r ? { left: Math.round(r.left), right: Math.round(r.right) } : null };
  });
}

async function settle(page) {
  let last = "";
  for (let tries = 0; tries < 40; ++tries) {
    await page.waitForTimeout(200);
    const now = JSON.stringify([await pageLayout(page), await page.evaluate(() => document.body.dataset.windowRect)]);
    if (now === last)
      return;
    last = now;
  }
}

test("Pixel 7: a gap near the window's right edge keeps the page's layout and its scale", async () => {
  const device = lumbo.devices["Pixel 7 portrait"];
  const { page, problems, context } = await lumbo.open(browser, server.url, { device, init: lumbo.recordDrawing });
  await page.focus("#screen");
  await page.keyboard.press("Alt+5");
  await lumbo.settledRect(page, "ex06d5");
  await page.keyboard.press("Alt+S");
  await lumbo.waitForFocus(page, "Text1(0)");
  await settle(page);
  const before = await pageLayout(page);
  // Gaps 4, 7, 13 and 16 lie at the right of the window.
  for (const gap of [3, 6, 12, 15]) {
    while (await page.evaluate(() => document.body.dataset.focus) !== `Text1(${gap})`)
      await page.keyboard.press("Tab");
    await settle(page);
    const now = await pageLayout(page);
    assert.equal(now.width, before.width, `gap ${gap + 1}: the layout grew: ${JSON.stringify(now)}`);
    assert.ok(now.contentWidth <= now.width, `gap ${gap + 1}: the content is wider than the layout: ` +
              JSON.stringify(now));
    assert.ok(now.input && now.input.right <= now.width && now.input.left >= 0,
              `gap ${gap + 1}: the input element lies outside the layout: ${JSON.stringify(now)}`);
    assert.deepEqual(await lumbo.drawnOffScale(page), [], `gap ${gap + 1}: windows drawn at an old scale`);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

test("Pixel 7: the page laid out wider and back, every window is drawn anew at each scale", async () => {
  const device = lumbo.devices["Pixel 7 portrait"];
  // The desktop's arrangement, which the page scales down on a phone (the phone arrangement is drawn at
  // scale 1 in a page as wide as the device, which the browser does not zoom out).
  const { page, problems, context } = await lumbo.open(browser, server.url + "?layout=desktop#",
                                                       { device, init: lumbo.recordDrawing });
  await page.focus("#screen");
  await page.keyboard.press("Alt+5");
  await lumbo.settledRect(page, "ex06d5");
  await settle(page);
  assert.deepEqual(await lumbo.drawnOffScale(page), [], "windows drawn at an old scale at the start");
  const start = await pageLayout(page);
  // Something in the page beyond the layout's edge (as the input element was) makes the phone's browser
  // lay the page out wider and zoom out; once it is gone, the page goes back to its own width.
  for (const wider of [true, false]) {
    await page.evaluate((on) => {
      if (on)
        document.body.insertAdjacentHTML("beforeend",
          '<div id="wide" style="position:absolute;left:0;top:0;width:760px;height:1px"></div>');
      else
        document.getElementById("wide").remove();
    }, wider);
    await settle(page);
    const now = await pageLayout(page);
    if (wider)
      assert.ok(now.scale < start.scale, `the page did not zoom out: ${JSON.stringify([start, now])}`);
    assert.deepEqual(await lumbo.drawnOffScale(page), [],
                     `laid out ${now.width} wide at scale ${now.scale.toFixed(3)}: windows drawn at an old scale`);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

test("a message box answers Enter, Escape and Space whatever was clicked while it is open", async () => {
  const { page, problems, context } = await lumbo.open(browser, server.url);
  await lumbo.startSentenceDrill(page);
  await page.keyboard.type("Nem jó.");
  const stuck = [];
  let count = 0;
  for (const where of ["beside the box", "on the box's title bar", "on the box's text"]) {
    for (const key of ["Enter", "Escape", "Space"]) {
      await page.keyboard.press("Enter");
      await lumbo.nthMessage(page, ++count);
      const box = await lumbo.settledRect(page, await page.evaluate(() => document.body.dataset.window));
      const point = { "beside the box": { x: 8, y: 8 },
                      "on the box's title bar": { x: box.x + box.width / 3, y: box.y + 8 },
                      "on the box's text": { x: box.x + box.width / 2, y: box.y + box.height / 3 } }[where];
      await page.mouse.click(point.x, point.y);
      await page.waitForTimeout(300);
      await page.keyboard.press(key);
      try {
        await lumbo.waitMessageClosed(page, 3000);
      } catch {
        stuck.push(`${key} after a click ${where}`);
        await page.keyboard.press("Tab");
        await page.keyboard.press("Enter");
        await lumbo.waitMessageClosed(page);
      }
      await lumbo.waitForFocus(page, "Text2");
    }
  }
  assert.deepEqual(stuck, [], "the box did not answer");
  assert.deepEqual(problems, []);
  await context.close();
});

test("a fresh browser downloads lumbo.wasm once, whether the server compresses it or not", async () => {
  const downloads = {};
  for (const compressed of [false, true]) {
    const own = await lumbo.serve(lumbo.pageDir, { compressed });
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    try {
      const { page, problems } = await lumbo.open(browser, own.url, { context });
      await lumbo.waitKept(page);
      // A moment more for a download that comes late.
      await page.waitForTimeout(500);
      downloads[compressed ? "compressed" : "as stored"] = own.served.files.filter((f) => f === "/lumbo.wasm").length;
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      await own.close();
    }
  }
  assert.deepEqual(downloads, { "as stored": 1, compressed: 1 });
});

test("a tap in the box during a composition: the word is committed where it was composed", async () => {
  const device = lumbo.devices["phone portrait"];
  const { page, problems, context } = await lumbo.open(browser, server.url, { device });
  await lumbo.startSentenceDrill(page);
  await lumbo.inputMethod(page, "Ők fiúk. ", "commit");
  // "angol" still being composed when the finger comes down at the start of the box.
  await lumbo.inputMethod(page, "angol", "compose-only");
  const text = await page.evaluate(() => document.body.dataset.focusRect);
  const [x, y, , height] = text.split(",").map(Number);
  await page.touchscreen.tap(x + 2, y + height / 2);
  await page.waitForTimeout(300);
  await lumbo.inputMethod(page, "Az", "commit");
  await page.waitForTimeout(300);
  const [box] = (await lumbo.shadowElements(page, "input")).filter((e) => e.label === "Sentence in the plural");
  assert.equal(box?.value, "AzŐk fiúk. angol");
  assert.deepEqual(problems, []);
  await context.close();
});
