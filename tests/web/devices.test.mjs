// The web build for learners without a desktop: phones in both orientations and small browser windows
// (every window inside the visible area, the controls reachable by touch), keyboards that compose text,
// screen readers (the accessibility tree), a slow line (the progress bar), a second visit offline (the
// service worker), leaving in the middle of a run, and the page opened from the disk.
import { test } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import * as lumbo from "./lumbopage.mjs";
import { server, browser } from "./lumbopage.mjs";

lumbo.servePage();

const wrongText = "Sorry, it's wrong. Try again. Pay attention to the spelling too.";

// The window's rectangle inside the part of the page that the browser shows: on a phone the page may be
// laid out wider than the device and shown scaled down (the visual viewport's scale), so the layout's
// size times that scale must fit the device too.
async function assertInside(page, rect, device, what) {
  const shown = await page.evaluate(() => ({ width: window.innerWidth, height: window.innerHeight,
                                             scale: window.visualViewport?.scale ?? 1 }));
  const inside = rect.width > 0 && rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= shown.width &&
    rect.y + rect.height <= shown.height;
  assert.ok(inside, `${what}: the window ${JSON.stringify(rect)} is not inside the page's ` +
                    `${shown.width}×${shown.height}`);
  assert.ok(shown.width * shown.scale <= device.width + 1 && shown.height * shown.scale <= device.height + 1,
            `${what}: the page's ${shown.width}×${shown.height} at scale ${shown.scale} is larger than the ` +
            `device's ${device.width}×${device.height}`);
}

// Where the control with the focus is in the page: the centre of the rectangle the page tells.
async function focusCentre(page, name) {
  await lumbo.waitForFocus(page, name);
  const text = await page.evaluate(() => document.body.dataset.focusRect ?? "");
  const [x, y, width, height] = text.split(",").map(Number);
  assert.ok(width > 0 && height > 0, `no rectangle for the focused ${name}: "${text}"`);
  return { x: x + width / 2, y: y + height / 2 };
}

async function tap(page, device, point) {
  if (device.hasTouch)
    await page.touchscreen.tap(point.x, point.y);
  else
    await page.mouse.click(point.x, point.y);
}

// The solution of the sentence shown in exercise 4, from its Solution message, which is closed again.
async function solution(page) {
  const count = (await lumbo.messages(page)).length + 1;
  await page.keyboard.press("Alt+U");
  const box = await lumbo.nthMessage(page, count);
  assert.match(box.text, /^The correct solution is:/);
  await page.keyboard.press("Enter");
  await lumbo.waitMessageClosed(page);
  await lumbo.waitForFocus(page, "Text2");
  return box.text.slice("The correct solution is:".length).trim();
}

// Enter in exercise 4 after typing the solution: "accepted" when no message came and the next sentence
// is another one (its solution is returned as `next`), or what went wrong.
async function judged(page, answer) {
  const count = (await lumbo.messages(page)).length;
  await page.keyboard.press("Enter");
  try {
    await page.waitForFunction((n) => (window.lumboMessageLog ?? []).length > n, count, { timeout: 1000 });
  } catch {
    const next = await solution(page);
    return { verdict: next !== answer ? "accepted" : "the same sentence again", next };
  }
  const box = await lumbo.nthMessage(page, count + 1);
  await page.keyboard.press("Enter");
  await lumbo.waitMessageClosed(page);
  return { verdict: `refused with "${box.text}"`, next: answer };
}

for (const name of ["phone portrait", "phone landscape", "tablet", "desktop 800×500"]) {
  test(`${name}: every window inside the viewport, Start, the answer box and Next reachable by touch`, async () => {
    const device = lumbo.devices[name];
    const { page, problems, context } = await lumbo.open(browser, server.url, { device });
    const viewport = device.viewport;
    await assertInside(page, await lumbo.settledRect(page, "alap"), viewport, "the main menu");

    await page.focus("#screen");
    await page.keyboard.press("Alt+4");
    await assertInside(page, await lumbo.settledRect(page, "ex06d4"), viewport, "exercise 4");

    // Start by touch puts the focus into the answer box; a wrong answer typed there after a touch on
    // the box, and Next by touch, bring the wrong-answer message. (Where each is comes from the page's
    // rectangle of the focused control: the window opens with the focus on Start, and Tab reaches Next.)
    const start = await focusCentre(page, "Command1");
    await tap(page, device, start);
    const box = await focusCentre(page, "Text2");
    for (let i = 0; i < 3; ++i)
      await page.keyboard.press("Tab");
    const next = await focusCentre(page, "Command2");
    await tap(page, device, box);
    await lumbo.waitForFocus(page, "Text2");
    await page.keyboard.type("Nem jó.");
    await tap(page, device, next);
    const wrong = await lumbo.nthMessage(page, 1);
    assert.equal(wrong.text, wrongText);
    await page.keyboard.press("Enter");
    await lumbo.waitMessageClosed(page);

    // Turned (or the browser window resized): the window is centred again and still inside.
    const turned = { width: viewport.height, height: viewport.width };
    await page.setViewportSize(turned);
    await assertInside(page, await lumbo.settledRect(page, "ex06d4"), turned, "exercise 4 after turning");
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("a title bar dragged by touch or with the mouse moves its window", async () => {
  for (const name of ["tablet", "desktop"]) {
    const device = lumbo.devices[name];
    const { page, problems, context } = await lumbo.open(browser, server.url, { device });
    const before = await lumbo.settledRect(page, "alap");
    const from = { x: before.x + before.width / 2, y: before.y + 10 };
    const to = { x: from.x - 60, y: from.y + 100 };
    if (device.hasTouch) {
      await lumbo.touchDrag(page, from, to);
    } else {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps: 10 });
      await page.mouse.up();
    }
    await page.waitForTimeout(300);
    const after = await lumbo.windowRect(page);
    assert.ok(Math.abs(after.x - (before.x - 60)) <= 2 && Math.abs(after.y - (before.y + 100)) <= 2,
              `${name}: the menu went from ${JSON.stringify(before)} to ${JSON.stringify(after)}`);
    assert.deepEqual(problems, []);
    await context.close();
  }
});

test("composing keyboards: exactly the committed text arrives in exercise 4, however it is delivered", async () => {
  const { page, problems, context } = await lumbo.open(browser, server.url);
  await lumbo.startSentenceDrill(page);
  const ways = {
    "one character per event": (text) => page.keyboard.type(text),
    "a composition updated, then committed": (text) => lumbo.inputMethod(page, text, "compose"),
    "a whole phrase committed at once": (text) => lumbo.inputMethod(page, text, "commit"),
    "word by word, each committed whole": async (text) => {
      const words = text.split(" ");
      for (let i = 0; i < words.length; ++i)
        await lumbo.inputMethod(page, words[i] + (i < words.length - 1 ? " " : ""), "commit");
    },
    // The shortcut after it (Alt+U for the next solution) must still work.
    "accented letters by a dead key": async (text) => {
      for (const c of text) {
        if ("áéíóú".includes(c))
          await lumbo.deadKey(page, "Quote", c);
        else
          await page.keyboard.type(c);
      }
    },
  };
  // The accent keys, each key committed by the phone's keyboard as text of its own; a phone types ’
  // and ” where ' and " were pressed.
  const accentKeys = { á: "’", é: ";", í: "`", ó: "=", ö: "0", ő: "[", ú: "]", ü: "-", ű: "\\",
                       Á: "”", É: ":", Í: "~", Ó: "+", Ö: ")", Ő: "{", Ú: "}", Ü: "_", Ű: "|" };
  ways["the accent keys, committed one by one, with a phone's quotes"] = async (text) => {
    for (const c of text)
      await lumbo.inputMethod(page, accentKeys[c] ?? c, "commit");
  };
  let answer = await solution(page);
  const verdicts = {};
  for (const [way, send] of Object.entries(ways)) {
    await send(answer);
    const { verdict, next } = await judged(page, answer);
    verdicts[way] = `${verdict}: "${answer}"`;
    if (verdict !== "accepted") {
      // The box is emptied for the next way.
      await page.keyboard.press("Control+A");
      await page.keyboard.press("Delete");
    }
    answer = next;
  }
  const refused = Object.entries(verdicts).filter(([, verdict]) => !verdict.startsWith("accepted:"));
  assert.deepEqual(refused, [], JSON.stringify(verdicts, null, 1));
  assert.deepEqual(problems, []);
  await context.close();
});

test("screen readers: the accessibility tree names the buttons and the answer box of exercise 4", async () => {
  const { page, problems, context } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+4");
  await lumbo.waitForWindow(page, "ex06d4");
  // Qt fills the tree as the window's controls are shown: looked at again for a few seconds.
  const wanted = [["button", "Start"], ["button", "Next"], ["button", "Plus"], ["textbox", "Sentence in the plural"]];
  let missing = wanted;
  let nodes = [];
  for (let tries = 0; tries < 20 && missing.length; ++tries) {
    await page.waitForTimeout(250);
    nodes = await lumbo.accessibleNodes(page);
    missing = wanted.filter(([role, name]) => !nodes.some((node) => node.role === role && node.name === name));
  }
  assert.deepEqual(missing, [], "not in the accessibility tree; it has: " +
                   JSON.stringify(nodes.filter((n) => n.role === "button" || n.role === "textbox").map((n) => n.name)));
  assert.deepEqual(problems, []);
  await context.close();
});

test("screen readers: labels are text and the person list of exercise 6 is a named list to choose from", async () => {
  const { page, problems, context } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+6");
  await lumbo.waitForWindow(page, "ex06d6");
  let nodes = [];
  let person;
  for (let tries = 0; tries < 20 && !person; ++tries) {
    await page.waitForTimeout(250);
    nodes = await lumbo.accessibleNodes(page);
    person = nodes.find((node) => node.role === "combobox");
  }
  assert.deepEqual(person && { name: person.name, description: person.description },
                   { name: "Person", description: "The person the text is told in" });
  assert.ok(person.value, "the person list tells no chosen person");
  // A label was a read-only text field without a name; every text field is a named box now.
  const unnamed = nodes.filter((node) => node.role === "textbox" && !node.name);
  assert.deepEqual(unnamed.map((node) => node.value), []);
  assert.ok(nodes.some((node) => node.role === "StaticText" && node.name === "Go to exercise:"),
            "the label \"Go to exercise:\" is not text of the page");
  // Reached by Tab, the list has the browser's focus; another person chosen with the arrow key, it tells
  // that one.
  for (let tabs = 0; tabs < 30 && await page.evaluate(() => document.body.dataset.focus) !== "Karin"; ++tabs)
    await page.keyboard.press("Tab");
  await lumbo.waitForFocus(page, "Karin");
  assert.deepEqual(await lumbo.waitFocusedNode(page, { role: "combobox", name: "Person" }),
                   { role: "combobox", name: "Person" });
  await page.keyboard.press("ArrowDown");
  let chosen = person.value;
  for (let tries = 0; tries < 20 && chosen === person.value; ++tries) {
    await page.waitForTimeout(100);
    chosen = (await lumbo.accessibleNodes(page)).find((node) => node.role === "combobox")?.value;
  }
  assert.notEqual(chosen, person.value, "the list still tells the first person after another was chosen");
  assert.deepEqual(problems, []);
  await context.close();
});

test("screen readers: every window's controls keep their roles and names as windows come and go", async () => {
  // Qt's page found a control's element by the address of its accessible interface; a control of a
  // later window at a closed one's address was shown by the old element (a box as a plain group, Start
  // missing).
  const { page, problems, context } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  const controls = async () => (await lumbo.accessibleNodes(page))
    .filter((node) => node.role !== "StaticText" && node.role !== "InlineTextBox")
    .map((node) => `${node.role} "${node.name}"`).sort();
  const first = {};
  const changed = [];
  for (let round = 0; round < 3; ++round) {
    for (const [key, name] of [["Alt+4", "ex06d4"], ["Alt+5", "ex06d5"], ["Alt+6", "ex06d6"], ["Alt+2", "ex06d2"],
                               ["Alt+1", "ex06d1"]]) {
      await page.keyboard.press(key);
      await lumbo.waitForWindow(page, name);
      // Qt fills the tree as the window's controls are shown: read until it stops changing.
      let now = await controls();
      for (let tries = 0; tries < 20; ++tries) {
        await page.waitForTimeout(250);
        const again = await controls();
        if (again.join("\n") === now.join("\n"))
          break;
        now = again;
      }
      for (const wanted of ['button "Start"', 'button "Next"', 'button "Close"'])
        if (!now.includes(wanted))
          changed.push(`${name}, visit ${round + 1}: no ${wanted}`);
      first[name] ??= now;
      const missing = first[name].filter((c) => !now.includes(c));
      const extra = now.filter((c) => !first[name].includes(c));
      if (missing.length || extra.length)
        changed.push(`${name}, visit ${round + 1}: missing ${JSON.stringify(missing)}, new ${JSON.stringify(extra)}`);
    }
  }
  assert.deepEqual(changed, []);
  assert.ok(first.ex06d4.includes('textbox "Sentence in the plural"'), first.ex06d4.join(", "));
  assert.deepEqual(problems, []);
  await context.close();
});

test("screen readers: the browser's focus follows the program's, into a message box and back", async () => {
  const { page, problems, context } = await lumbo.open(browser, server.url);
  await page.focus("#screen");
  await page.keyboard.press("Alt+4");
  await lumbo.waitForWindow(page, "ex06d4");
  await lumbo.waitForFocus(page, "Command1");
  // A button is announced as the button it is (it was a text field named "Start").
  assert.deepEqual(await lumbo.waitFocusedNode(page, { role: "button", name: "Start" }),
                   { role: "button", name: "Start" });
  await page.keyboard.press("Alt+S");
  await lumbo.waitForFocus(page, "Text2");
  const box = { role: "textbox", name: "Sentence in the plural" };
  assert.deepEqual(await lumbo.waitFocusedNode(page, box), box);
  // A wrong answer: the box's dialog takes the focus, on its button, inside the alert dialog that
  // tells what the box says.
  await page.keyboard.type("Nem jó.");
  await page.keyboard.press("Enter");
  const wrong = await lumbo.nthMessage(page, 1);
  assert.equal(wrong.text, wrongText);
  assert.deepEqual(await lumbo.waitFocusedNode(page, { role: "button", name: "OK" }), { role: "button", name: "OK" });
  assert.equal(await page.evaluate(() => document.activeElement?.closest("[role=alertdialog]")?.id), "lumbo-message");
  // Tab stays in the box; Enter closes it and the focus is back in the answer box, for Qt and the browser.
  await page.keyboard.press("Tab");
  assert.ok(await lumbo.messageOpen(page), "Tab closed the box");
  assert.deepEqual(await lumbo.focusedNode(page), { role: "button", name: "OK" });
  await page.keyboard.press("Enter");
  await lumbo.waitMessageClosed(page);
  await lumbo.waitForFocus(page, "Text2");
  assert.deepEqual(await lumbo.waitFocusedNode(page, box), box);
  // The keys reach the answer box again, and Escape closes the next box as well.
  await page.keyboard.press("Control+A");
  await page.keyboard.type("Nem jó sem.");
  await page.keyboard.press("Enter");
  await lumbo.nthMessage(page, 2);
  await lumbo.waitFocusedNode(page, { role: "button", name: "OK" });
  await page.keyboard.press("Escape");
  await lumbo.waitMessageClosed(page);
  assert.deepEqual(await lumbo.waitFocusedNode(page, box), box);
  // A box opened by Enter stays open: the browser's focus moved to its button while the key was still
  // being delivered, and the rest of the key pressed the button (the box closed at once).
  const closedAtOnce = [];
  for (let count = 3; count < 9; ++count) {
    await page.keyboard.press("Enter");
    await lumbo.nthMessage(page, count);
    await page.waitForTimeout(300);
    if (!await lumbo.messageOpen(page))
      closedAtOnce.push(count);
    else {
      await page.keyboard.press("Enter");
      await lumbo.waitMessageClosed(page);
    }
    await lumbo.waitForFocus(page, "Text2");
  }
  assert.deepEqual(closedAtOnce, [], "boxes that closed by themselves");
  assert.deepEqual(problems, []);
  await context.close();
});

test("a slow line: the progress bar tells the megabytes received of the total, then that it is starting", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await lumbo.throttle(page, { bytesPerSecond: 4e6, latency: 100 });
  const seen = [];
  const watching = (async () => {
    for (let i = 0; i < 400; ++i) {
      const now = await page.evaluate(() => {
        const bar = document.getElementById("progress");
        return { value: bar?.value ?? 0, max: bar?.max ?? 0, hidden: !!bar?.hidden,
                 text: document.getElementById("status-text")?.textContent ?? "",
                 window: document.body.dataset.window ?? "" };
      }).catch(() => null);
      if (now) {
        seen.push(now);
        if (now.window)
          return;
      }
      await page.waitForTimeout(50);
    }
  })();
  await page.goto(server.url + "index.html");
  await lumbo.waitForWindow(page, "alap", 120000);
  await watching;
  const moving = seen.filter((s) => !s.hidden && s.value > 0 && s.value < s.max);
  const values = new Set(moving.map((s) => s.value));
  assert.ok(values.size >= 3, `the bar did not move: ${JSON.stringify(seen.slice(0, 10))}`);
  assert.ok(moving.some((s) => /^Lumbó is loading… \d+\.\d of \d+\.\d MB$/.test(s.text)),
            "no text of megabytes received: " + [...new Set(seen.map((s) => s.text))].join(" | "));
  assert.ok(seen.some((s) => s.text === "Lumbó is starting…"), "never said that it is starting");
  await context.close();
});

test("a second visit starts from the kept files, also with the server gone", async () => {
  const own = await lumbo.serve();
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  try {
    const { page } = await lumbo.open(browser, own.url, { context });
    // The service worker has kept every file.
    await lumbo.waitKept(page);
    await page.close();
    await own.close();
    const started = Date.now();
    const { page: again, problems } = await lumbo.open(browser, own.url, { context });
    const toMenu = await again.evaluate(() => window.lumboWindowShown.alap);
    console.log(`second visit with the server gone: main menu after ${toMenu.toFixed(0)} ms ` +
                `(${Date.now() - started} ms in all)`);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await own.close();
  }
});

test("a new build replaces the kept files at the next visit", async () => {
  // A copy of the page, then the same copy as a new build would leave it (another build name).
  const dir = await mkdtemp(path.join(os.tmpdir(), "lumbo-page-"));
  await cp(lumbo.pageDir, dir, { recursive: true });
  const own = await lumbo.serve(dir);
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  try {
    const { page } = await lumbo.open(browser, own.url, { context });
    const old = await lumbo.waitKept(page);
    await page.close();
    const renamed = "0123456789ab";
    for (const file of ["index.html", "sw.js"]) {
      const text = await readFile(path.join(dir, file), "utf8");
      await writeFile(path.join(dir, file), text.replaceAll(old, renamed));
    }
    // The next visit still starts from the kept files and finds the new build; the one after runs it.
    const { page: next } = await lumbo.open(browser, own.url, { context });
    await lumbo.waitKept(next, renamed);
    await next.close();
    const { page: third, problems } = await lumbo.open(browser, own.url, { context });
    assert.ok((await third.content()).includes(renamed), "the third visit did not run the new build");
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await own.close();
    await rm(dir, { recursive: true, force: true });
  }
});

test("leaving in the middle of a run asks first; leaving without a run does not", async () => {
  const { page, problems, context } = await lumbo.open(browser, server.url);
  const dialogs = [];
  page.on("dialog", async (dialog) => {
    dialogs.push(dialog.type());
    await dialog.dismiss();
  });
  await page.focus("#screen");
  await page.keyboard.press("Alt+4");
  await lumbo.waitForWindow(page, "ex06d4");
  await page.close({ runBeforeUnload: true });
  await page.waitForEvent("close");
  assert.deepEqual(dialogs, [], "asked with no run going");

  const { page: second } = await lumbo.open(browser, server.url, { context });
  second.on("dialog", async (dialog) => {
    dialogs.push(dialog.type());
    await dialog.dismiss();  // stays on the page
  });
  await lumbo.startSentenceDrill(second);
  await second.keyboard.type("Ezek");
  await second.close({ runBeforeUnload: true });
  await second.waitForTimeout(500);
  assert.deepEqual(dialogs, ["beforeunload"]);
  assert.ok(!second.isClosed(), "the page was left without asking");
  assert.deepEqual(problems, []);
  await context.close();
});

test("opened from the disk, the page says that it must be served through a web server", async () => {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(pathToFileURL(path.join(lumbo.pageDir, "index.html")).href);
  await page.getByText("Lumbó must be served through a web server", { exact: false }).waitFor();
  await context.close();
});
