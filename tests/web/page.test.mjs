// The web build in headless Chromium, driven with the page's keyboard events as a learner would: a whole
// word drill and a whole gap-fill exercise, with their verdicts read from the browser's accessibility tree:
// the page carries each open message box as an alert dialog named by the box's caption and described by
// its text. Last, the end of the program.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as lumbo from "./lumbopage.mjs";
import { server, browser } from "./lumbopage.mjs";

lumbo.servePage();

const wrongText = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";
const doneText =
  'This exercise has been accomplished. If you want to restart it, click on the "Restart" button.';

// The accent keys of an English keyboard for the Hungarian letters.
const accentKeys = { á: "'", é: ";", í: "`", ó: "=", ö: "0", ő: "[", ú: "]", ü: "-", ű: "\\",
                     Á: '"', É: ":", Í: "~", Ó: "+", Ö: ")", Ő: "{", Ú: "}", Ü: "_", Ű: "|" };
const withAccentKeys = (text) => [...text].map((c) => accentKeys[c] ?? c).join("");

// Presses a key that opens a message box, checks the box and closes it with Enter.
async function expectMessage(page, count, press, text) {
  await page.keyboard.press(press);
  const box = await lumbo.nthMessage(page, count);
  if (text instanceof RegExp)
    assert.match(box.text, text);
  else
    assert.equal(box.text, text);
  await page.keyboard.press("Enter");
  await lumbo.waitMessageClosed(page);
  return box;
}

test("exercise 3/b: a whole run of the word drill, a wrong answer, the solutions typed both ways", async () => {
  const { page, problems } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+3");
  await lumbo.waitForWindow(page, "ex06d1");
  await page.keyboard.press("Alt+S");
  await lumbo.waitForFocus(page, "Text2");  // Start puts the focus into the suffix box
  // The Feedback line speaks through the page's polite live region: the run's progress from Start on.
  const live = await page.evaluate(() => document.getElementById("lumbo-feedback")?.getAttribute("aria-live"));
  assert.equal(live, "polite");
  await lumbo.waitFeedback(page, /^0 of 10 done$/);

  // Enter with the word as shown and nothing typed: wrong, with a beep, in the window's caption.
  let count = 0;
  const beepsBefore = await lumbo.beeps(page);
  const wrong = await expectMessage(page, ++count, "Enter", wrongText);
  assert.match(wrong.caption, /Lumbó!.*6\. lecke 3\/b\.$/);
  assert.equal(wrong.icon, "exclamation");
  assert.equal(await lumbo.beeps(page), beepsBefore + 1);
  // Once the box has closed, the line says what is wrong: nothing was added to the word.
  await lumbo.waitFeedback(page, /^Type the suffix into the box after the word\.$/);

  // Every item: ask for the solution, then type it into the word box (the suffix box stays empty),
  // every other one with the accent keys and the others with the letters themselves, as a Hungarian
  // keyboard types them.
  const solutions = [];
  for (let answered = 0; ; ++answered) {
    assert.ok(answered < 60, "the run of ten items did not end");
    const box = await expectMessage(page, ++count, "Alt+U", /^The correct solution is: |^This exercise/);
    if (box.text === doneText)
      break;
    const solution = box.text.slice("The correct solution is: ".length);
    assert.match(solution, /(ról|ről)$/);
    solutions.push(solution);
    await lumbo.waitForFocus(page, "Text2");
    await page.keyboard.press("Shift+Tab");
    await lumbo.waitForFocus(page, "Text1");  // the word box
    await page.keyboard.press("Control+A");
    if (answered % 2)
      await lumbo.typeHungarian(page, solution);
    else
      await page.keyboard.type(withAccentKeys(solution));
    await page.keyboard.press("Tab");
    await lumbo.waitForFocus(page, "Text2");
    await page.keyboard.press("Enter");
    // A right answer shows no box; the end of the run shows msgDone before Solution is pressed again.
    // (Should the box come only after this check, the next Alt+U goes to it and the loop ends there.)
    if ((await lumbo.messages(page)).length > count) {
      const done = await lumbo.nthMessage(page, ++count);
      assert.equal(done.text, doneText, `after "${solution}"`);
      await page.keyboard.press("Enter");
      await lumbo.waitMessageClosed(page);
      break;
    }
  }
  // Ten items answered right at the first try, and the one answered after the wrong answer again.
  assert.equal(solutions.length, 11, solutions.join(", "));
  // The end of the run: its summary names the word that was answered wrong on the way.
  await lumbo.waitFeedback(page, /^Run done: all 10 right\. Wrong along the way: \S.*\.$/);
  assert.ok(solutions.some((s) => /[áéíóöőúüű]/.test(s)), "no solution had an accented letter: " + solutions);

  // Start has become Restart (Alt+R), and a new run begins.
  await page.keyboard.press("Alt+R");
  await lumbo.waitForFocus(page, "Text2");
  const box = await expectMessage(page, (await lumbo.messages(page)).length + 1, "Alt+U",
                                  /^The correct solution is: .*(ról|ről)$/);
  assert.ok(box);
  assert.deepEqual(problems, []);
  await page.close();
});

test("exercise 2: every gap of the gap-fill text, a wrong answer, the lengthened vowel", async () => {
  const { page, problems } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+2");
  await lumbo.waitForWindow(page, "ex06d2");
  await page.keyboard.press("Alt+S");
  await lumbo.waitForFocus(page, "Text1(0)");

  const answers = ["ek", "ok", "ek", "", "k", "ak", "", "ek", "ak", "ok", "", "ak", "ek", "", "ök"];
  let count = 0;
  for (let gap = 0; gap < answers.length; ++gap) {
    if (gap === 1) {
      // A wrong suffix: refused with a beep, and the focus stays in the gap to correct it.
      const beepsBefore = await lumbo.beeps(page);
      await page.keyboard.type("ak");
      const wrong = await expectMessage(page, ++count, "Enter", wrongText);
      assert.match(wrong.caption, /Lumbó!.*6\. lecke: 2$/);
      assert.equal(await lumbo.beeps(page), beepsBefore + 1);
      await lumbo.waitForFocus(page, "Text1(1)");
      await page.keyboard.press("Control+A");
    }
    await page.keyboard.type(gap === 14 ? withAccentKeys(answers[gap]) : answers[gap]);
    await page.keyboard.press("Enter");
    // Accepted: the focus goes on to the next open gap, without a message.
    await lumbo.waitForFocus(page, `Text1(${gap + 1})`);
  }
  assert.equal((await lumbo.messages(page)).length, count, "a right answer brought a message");
  // The last gap: its Solution, then "k" in the gap and the last vowel of "nem drága" lengthened in the
  // box before it (the caret comes to the end of the box), this time typed as on a Hungarian keyboard.
  await expectMessage(page, ++count, "Alt+U", "The correct suffix is: k(!! drágák)");
  await lumbo.waitForFocus(page, "Text1(15)");
  await page.keyboard.type("k");
  await page.keyboard.press("Tab");
  await lumbo.waitForFocus(page, "Text2");
  await page.keyboard.press("Backspace");
  await lumbo.typeHungarian(page, "á");
  await page.keyboard.press("Enter");
  const done = await lumbo.nthMessage(page, ++count);
  assert.equal(done.text, doneText);
  await page.keyboard.press("Enter");
  await lumbo.waitMessageClosed(page);
  assert.equal((await lumbo.messages(page)).length, count, "a right answer was refused");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a menu opens above the exercise window it belongs to (the window kept on top is raised first)", async () => {
  const { page, problems } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+2");
  await lumbo.waitForWindow(page, "ex06d2");
  // Where the Help menu drops down over the window's Solution button and instruction, in this viewport
  // (the window is centred in it); Qt draws everything on the canvas, so the pixels tell.
  const below = { x: 420, y: 296, width: 110, height: 44 };
  const before = await page.screenshot({ clip: below });
  await page.keyboard.press("Alt+H");
  await page.waitForTimeout(500);
  const open = await page.screenshot({ clip: below });
  assert.notDeepEqual(open, before, "the Help menu did not show above the window");
  await page.keyboard.press("Escape");
  await page.waitForTimeout(500);
  assert.deepEqual(await page.screenshot({ clip: below }), before, "the Help menu stayed after Escape");
  assert.deepEqual(problems, []);
  await page.close();
});

test("End leaves a page that says the program has ended, with a link to start again", async () => {
  const { page, problems } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+E");
  await page.waitForURL(/ended\.html$/);
  await page.getByRole("heading", { name: "Lumbó has ended." }).waitFor();
  await page.getByRole("link", { name: "Start Lumbó again" }).click();
  await lumbo.waitForWindow(page, "alap");
  assert.deepEqual(problems, []);
  await page.close();
});

test("the page End leaves links the licences and the source, and says where Qt's source is", async () => {
  const { page, problems } = await lumbo.open(browser, server.url);
  // Once the service worker keeps the files, it answers the closing page's links too.
  await lumbo.waitKept(page);
  await page.focus("#screen");
  await page.keyboard.press("Alt+E");
  await page.waitForURL(/ended\.html$/);
  const footer = await page.locator("footer").innerText();
  for (const said of [/Qt 6\.\d+\.\d+, under the GNU Lesser General Public License/,
                      /Debian's source package qt6-base 6\.\d+\.\d+\+dfsg-\S+ /, /web\/qt-patches\//,
                      /Lumbó's source \((?:[0-9a-f]{7,}|v?\d)[^)]*\)/])
    assert.match(footer, said);
  assert.doesNotMatch(footer, /@LUMBO_/);

  // Each licence, as the browser shows it when its link is followed. For a text file the browser also
  // asks for /favicon.ico, which the page does not have (its pages name their icon): that 404 aside,
  // nothing goes wrong.
  const missing = [];
  page.on("response", (response) => response.status() === 404 && missing.push(new URL(response.url()).pathname));
  for (const [link, heading] of [["GNU General Public License", "GNU GENERAL PUBLIC LICENSE"],
                                 ["GNU Lesser General Public License", "GNU LESSER GENERAL PUBLIC LICENSE"],
                                 ["SIL Open Font License", "SIL OPEN FONT LICENSE"]]) {
    await page.getByRole("link", { name: link, exact: true }).click();
    await page.waitForURL(/\.txt$/);
    assert.match(await page.locator("body").innerText(), new RegExp(heading), `${link}: ${page.url()}`);
    await page.goBack();
    await page.waitForURL(/ended\.html$/);
  }

  // The source: a gzipped tarball of the tree with the program's and the Qt changes' files in it.
  const href = await page.getByRole("link", { name: "Lumbó's source" }).getAttribute("href");
  const source = await page.evaluate(async (href) => {
    const response = await fetch(href);
    const tar = new Uint8Array(
      await new Response(response.body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer());
    // The names of the tarball's files, from its 512-byte headers (GNU tar puts a long name into an
    // entry of its own before the file's).
    const text = (from, length) => new TextDecoder().decode(tar.subarray(from, from + length)).replace(/\0.*$/s, "");
    const names = [];
    let longName = null;
    for (let at = 0; at + 512 <= tar.length && tar[at] !== 0;) {
      const size = parseInt(text(at + 124, 12), 8);
      const type = String.fromCharCode(tar[at + 156]);
      if (type === "L")
        longName = text(at + 512, size);
      else {
        names.push(longName ?? text(at, 100));
        longName = null;
      }
      at += 512 + Math.ceil(size / 512) * 512;
    }
    return { status: response.status, names };
  }, href);
  assert.equal(source.status, 200);
  for (const name of ["lumbo/LICENSE", "lumbo/web/qt-patches/0001-stylesheet-without-windows-style.patch",
                      "lumbo/src/lesson06/lesson06.cpp", "lumbo/scripts/build-wasm.sh", "lumbo/web/ended.html"])
    assert.ok(source.names.includes(name), `the source has no ${name}`);
  assert.deepEqual(source.names.filter((name) => /^lumbo\/(build[^/]*|\.git|.*node_modules)\//.test(name)), [],
                   "the source carries build folders or installed packages");
  assert.deepEqual([...new Set(missing)].filter((name) => name !== "/favicon.ico"), []);
  assert.deepEqual(problems.filter((problem) => !/status of 404 /.test(problem)), []);
  await page.close();
});
