// Takes a screenshot of the page with the program's main menu (or the window given) for the README.
//   node tests/web/shot.mjs OUT.png [window]
import * as lumbo from "./lumbopage.mjs";
const [out, name = "alap"] = process.argv.slice(2);
const server = await lumbo.serve();
const browser = await lumbo.launch();
try {
  const { page, problems } = await lumbo.open(browser, server.url, { name });
  await page.waitForTimeout(500);
  await page.screenshot({ path: out });
  if (problems.length)
    console.log(problems.join("\n"));
} finally {
  await browser.close();
  await server.close();
}
