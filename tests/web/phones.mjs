// The phones the page is measured and tested on (bench/phone.mjs, phone.test.mjs): Pixel 7 and iPhone 13
// as Chromium's device list gives them, in portrait and landscape, each also with an on-screen keyboard
// up (emulated as the browser window that the keyboard leaves: its height less the keyboard's), and what
// is measured in each window: the scale it is drawn at, its smallest text and its smallest touch target.
import * as lumbo from "./lumbopage.mjs";

const touch = { isMobile: true, hasTouch: true };
const phones = {
  "Pixel 7": { width: 412, height: 839, deviceScaleFactor: 2.625, keyboard: [280, 190] },
  "iPhone 13": { width: 390, height: 664, deviceScaleFactor: 3, keyboard: [290, 170] },
};
const landscape = { "Pixel 7": { width: 863, height: 360 }, "iPhone 13": { width: 750, height: 342 } };

export const sizes = {};
for (const [name, p] of Object.entries(phones)) {
  for (const [turn, viewport, keyboard] of [["portrait", { width: p.width, height: p.height }, p.keyboard[0]],
                                            ["landscape", landscape[name], p.keyboard[1]]]) {
    const device = { viewport, deviceScaleFactor: p.deviceScaleFactor, ...touch };
    sizes[`${name} ${turn}`] = device;
    sizes[`${name} ${turn}, keyboard`] = { ...device, keyboard };
  }
}

// The exercise windows, by their key in the main menu and their name.
export const windows = [["Alt+1", "ex06d1"], ["Alt+4", "ex06d4"], ["Alt+2", "ex06d2"], ["Alt+5", "ex06d5"],
                        ["Alt+6", "ex06d6"]];

// Opens the window from the window that has the focus (the menu or an exercise window) and waits until it
// has settled.
export async function openWindow(page, key, name) {
  await page.focus("#screen");
  await page.keyboard.press(key);
  await lumbo.settledRect(page, name);
}

// The keyboard up (the browser window as high as it leaves) or down again, for a device with one.
export async function keyboard(page, device, up = true) {
  if (!device.keyboard)
    return;
  const { width, height } = device.viewport;
  await page.setViewportSize({ width, height: up ? height - device.keyboard : height });
  await page.waitForTimeout(400);
}

// The open window called `name` as the learner meets it, in CSS pixels of the device: the scale it is
// drawn at (the page's own scale times the browser's zoom), its smallest text and its smallest touch
// target, each with the control's name. The window's title bar buttons count as targets; the controls
// are those the program reports (Module.lumboControls()).
export async function measure(page, name) {
  return page.evaluate(async (name) => {
    // (While a message box waits for the learner, the program answers through a promise.)
    const windows = JSON.parse(await window.lumboInstance.lumboControls());
    const shown = windows.find((w) => w.name === name);
    if (!shown)
      throw new Error(`no window ${name} among ${windows.map((w) => w.name).join(", ")}`);
    const screen = document.getElementById("screen");
    const scale = (screen.getBoundingClientRect().width / screen.offsetWidth) * (window.visualViewport?.scale ?? 1);
    const text = { size: Infinity, name: "" };
    const target = { size: Infinity, name: "" };
    const controls = [];
    for (const c of shown.controls) {
      const [, , width, height] = c.rect;
      const item = { name: c.name, box: c.box, target: c.target, text: c.text * scale,
                     width: width * scale, height: height * scale };
      controls.push(item);
      if (c.text > 0 && item.text < text.size)
        Object.assign(text, { size: item.text, name: c.name });
      if (c.target && Math.min(item.width, item.height) < target.size)
        Object.assign(target, { size: Math.min(item.width, item.height), name: c.name });
    }
    // The title bar's buttons, of the focused window (the others are drawn inactive).
    const root = document.querySelector("#qt-shadow-container")?.shadowRoot;
    const zoom = window.visualViewport?.scale ?? 1;
    for (const button of root?.querySelectorAll(".qt-window:not(.inactive) .title-bar .image-button") ?? []) {
      const r = button.getBoundingClientRect();
      if (!r.width || getComputedStyle(button).display === "none")
        continue;
      const item = { name: "title bar button", target: true, width: r.width * zoom, height: r.height * zoom };
      controls.push(item);
      if (Math.min(item.width, item.height) < target.size)
        Object.assign(target, { size: Math.min(item.width, item.height), name: item.name });
    }
    return { scale, phone: shown.phone, text, target, controls, frame: shown.frame };
  }, name);
}

// Turns the phone to `viewport`: the time from the resize to the window's rectangle laid out for the new
// width (ms).
export async function turn(page, viewport) {
  const before = await page.evaluate(() => document.body.dataset.windowRect ?? "");
  await page.evaluate(() => {
    window.lumboTurned = null;
    const seen = document.body.dataset.windowRect;
    const start = performance.now();
    window.addEventListener("resize", () => {
      const watch = new MutationObserver(() => {
        if (document.body.dataset.windowRect !== seen) {
          window.lumboTurned = performance.now() - start;
          watch.disconnect();
        }
      });
      watch.observe(document.body, { attributes: true, attributeFilter: ["data-window-rect"] });
    }, { once: true });
  });
  await page.setViewportSize(viewport);
  await page.waitForFunction(() => window.lumboTurned !== null, null, { timeout: 10000 });
  const ms = await page.evaluate(() => window.lumboTurned);
  if (before === (await page.evaluate(() => document.body.dataset.windowRect)))
    throw new Error("the window was not laid out again");
  return ms;
}
