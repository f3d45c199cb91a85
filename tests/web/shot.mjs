// Takes a screenshot of the web build in headless Chromium for the README: the main menu, or the window
// given after pressing the keys given (for example: docs/web.png ex06d2 Alt+2 Alt+S). LUMBO_DEVICE names
// one of the devices of lumbopage.mjs ("phone portrait", "tablet", ...) or of phones.mjs ("Pixel 7
// landscape", ...); a desktop window otherwise. LUMBO_SHOT_SCALE=css takes it in CSS pixels.
//   node tests/web/shot.mjs OUT.png [window [key...]]
import * as lumbo from "./lumbopage.mjs";
import * as phones from "./phones.mjs";
const [out, name = "alap", ...keys] = process.argv.slice(2);
const server = await lumbo.serve();
const browser = await lumbo.launch();
try {
  const name_ = process.env.LUMBO_DEVICE;
  const device = name_ ? lumbo.devices[name_] ?? phones.sizes[name_] : undefined;
  if (process.env.LUMBO_DEVICE && !device)
    throw new Error(`no device "${process.env.LUMBO_DEVICE}": ${[...Object.keys(lumbo.devices), ...Object.keys(phones.sizes)].join(", ")}`);
  const { page, problems } = await lumbo.open(browser, server.url, { device });
  await page.focus("#screen");
  for (const key of keys)
    await page.keyboard.press(key);
  await lumbo.settledRect(page, name);
  await page.waitForTimeout(500);
  await page.screenshot({ path: out, scale: process.env.LUMBO_SHOT_SCALE === "css" ? "css" : "device" });
  if (problems.length)
    console.log(problems.join("\n"));
} finally {
  await browser.close();
  await server.close();
}
