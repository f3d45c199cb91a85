// Takes a screenshot of the web build in headless Chromium for the README: the main menu, or the window
// given after pressing the keys given (for example: docs/web.png ex06d2 Alt+2 Alt+S).
//   node tests/web/shot.mjs OUT.png [window [key...]]
import * as lumbo from "./lumbopage.mjs";
const [out, name = "alap", ...keys] = process.argv.slice(2);
const server = await lumbo.serve();
const browser = await lumbo.launch();
try {
  const { page, problems } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  for (const key of keys)
    await page.keyboard.press(key);
  await lumbo.waitForWindow(page, name);
  await page.waitForTimeout(500);
  await page.screenshot({ path: out });
  if (problems.length)
    console.log(problems.join("\n"));
} finally {
  await browser.close();
  await server.close();
}
