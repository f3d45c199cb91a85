// The page as a screen reader reads it: the browser's own accessibility tree (through the DevTools
// protocol) of the main menu, exercises 1/a, 4, 2 and 6 and a message box: greyed-out controls told as
// disabled, no stray or doubled text box, no unnamed picture, the menu bar holding its items, one copy of
// a box, the gap-fill texts in reading order with each gap told with the text around it (Tab keeps its
// order), the person list's entries, the log read-only, the feedback line read as text.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as lumbo from "./lumbopage.mjs";
import { server, browser } from "./lumbopage.mjs";

let opened;

// One page for all the tests; its context closes with the browser.
lumbo.servePage(async () => {
  opened = await lumbo.open(browser, server.url);
  await opened.page.focus("#screen");
});

// The tree in reading order (depth first), without the ignored nodes and the text boxes of the text
// layout: [{ role, name, description, value, disabled, readonly, focused, path }], `path` being the roles
// of the node's ancestors.
async function tree(page) {
  const { nodes } = await (await page.context().newCDPSession(page)).send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const out = [];
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value?.value;
  const walk = (node, path) => {
    const shown = !node.ignored && node.role?.value !== "InlineTextBox";
    if (shown)
      out.push({ role: node.role?.value ?? "", name: node.name?.value ?? "", description: node.description?.value ?? "",
                 value: node.value?.value ?? "", disabled: property(node, "disabled") === true,
                 readonly: property(node, "readonly") === true, focused: property(node, "focused") === true, path });
    for (const id of node.childIds ?? []) {
      const child = byId.get(id);
      if (child)
        walk(child, shown ? [...path, node.role?.value ?? ""] : path);
    }
  };
  walk(nodes[0], []);
  return out;
}

// The tree once it has stopped changing (Qt fills it as a window's controls are shown).
async function settledTree(page) {
  let last = "";
  let now = [];
  for (let tries = 0; tries < 20; ++tries) {
    await page.waitForTimeout(250);
    now = await tree(page);
    const text = JSON.stringify(now);
    if (text === last)
      break;
    last = text;
  }
  return now;
}

async function show(key, name) {
  const { page } = opened;
  await page.keyboard.press(key);
  await lumbo.waitForWindow(page, name);
  return settledTree(page);
}

// What every window's tree must not have: text boxes twice or standing for another control, unnamed
// pictures, menu items outside a menu.
function commonFaults(nodes, boxes) {
  const faults = [];
  const textBoxes = nodes.filter((n) => n.role === "textbox").map((n) => n.name);
  for (const name of new Set(textBoxes)) {
    if (textBoxes.filter((n) => n === name).length > 1)
      faults.push(`the text box "${name}" is there twice`);
    if (!boxes.test(name))
      faults.push(`a stray text box "${name}"`);
  }
  for (const n of nodes) {
    if ((n.role === "image" || n.role === "img") && !n.name)
      faults.push("an unnamed image");
    if (n.role === "scrollbar" && !n.name)
      faults.push("an unnamed scroll bar");
    if (n.role === "menuitem" && !n.path.some((role) => role === "menubar" || role === "menu"))
      faults.push(`the menu item "${n.name}" outside a menu`);
  }
  if (nodes.some((n) => n.role === "menubar") &&
      !nodes.some((n) => n.role === "menuitem" && n.path.includes("menubar")))
    faults.push("an empty menu bar");
  return faults;
}

const button = (nodes, name) => nodes.filter((n) => n.role === "button" && n.name === name);

test("the main menu: its buttons, pictures and menu bar", async () => {
  const nodes = await settledTree(opened.page);
  assert.deepEqual(commonFaults(nodes, /^$/), []);
  assert.ok(button(nodes, "4").length === 1 && !button(nodes, "4")[0].disabled, "the menu's button 4");
  const help = nodes.find((n) => n.role === "menuitem" && n.name === "Help");
  assert.ok(help?.path.includes("menubar"), "Help is not in the menu bar");
});

test("exercise 4: greyed-out buttons disabled, one answer box, the log read-only, the feedback line as text", async () => {
  const { page } = opened;
  let nodes = await show("Alt+4", "ex06d4");
  const boxes = /^(Sentence in the plural|Log of right answers)$/;
  assert.deepEqual(commonFaults(nodes, boxes), []);
  // Before Start: the window's own exercise button and Next are greyed out, Start is not.
  const states = (names) => Object.fromEntries(names.map((name) => [name, button(nodes, name).map((b) => b.disabled)]));
  assert.deepEqual(states(["Start", "4", "Next", "5"]), { Start: [false], 4: [true], Next: [true], 5: [false] });
  await page.keyboard.press("Alt+S");
  await lumbo.waitForFocus(page, "Text2");
  nodes = await settledTree(page);
  assert.deepEqual(commonFaults(nodes, boxes), []);
  // After it, Start and Plus are greyed out, Next is not.
  assert.deepEqual(states(["Start", "Plus", "Next"]), { Start: [true], Plus: [true], Next: [false] });
  // The answer box has the focus, once, by its name; the log is read-only.
  const answer = nodes.filter((n) => n.role === "textbox" && n.name === "Sentence in the plural");
  assert.deepEqual(answer.map((n) => n.focused), [true]);
  const log = nodes.filter((n) => n.role === "textbox" && n.name === "Log of right answers");
  assert.deepEqual(log.map((n) => n.readonly), [true]);
  // The feedback line reads its line, in the window as in the page's live region.
  const line = await lumbo.waitFeedback(page, /^0 of 7 done$/);
  assert.ok(!nodes.some((n) => n.role === "StaticText" && n.name === "Feedback"), "the line reads \"Feedback\"");
  assert.ok(nodes.filter((n) => n.role === "StaticText" && n.name === line && !n.path.includes("status")).length >= 1,
            "the line's text is not the text of the window's feedback line");
});

test("a message box: one copy, its caption as it reads, and no stray text box", async () => {
  const { page } = opened;
  await page.keyboard.type("Nem jó.");
  await page.keyboard.press("Enter");
  const box = await lumbo.nthMessage(page, 1);
  await lumbo.waitFocusedNode(page, { role: "button", name: "OK" });
  const nodes = await settledTree(page);
  assert.deepEqual(commonFaults(nodes, /^(Sentence in the plural|Log of right answers)$/), []);
  assert.equal(button(nodes, "OK").length, 1, "OK is there more than once");
  assert.equal(nodes.filter((n) => n.role === "StaticText" && n.name === box.text).length, 1,
               "the box's text is there more than once");
  assert.equal(box.caption, box.caption.trim().replace(/\s+/g, " "), "the caption has stray blanks");
  await page.keyboard.press("Enter");
  await lumbo.waitMessageClosed(page);
});

test("exercise 1/a: one box for each, no stray text box", async () => {
  const nodes = await show("Alt+1", "ex06d1");
  assert.deepEqual(commonFaults(nodes, /./), []);
  assert.deepEqual(button(nodes, "1a").map((b) => b.disabled), [true]);
});

// The gaps and the text around them in the tree's order: "gap N" for a gap, the text otherwise.
function reading(nodes) {
  return nodes.filter((n) => (n.role === "StaticText" && !n.path.includes("button")) || n.role === "textbox")
    .map((n) => (n.role === "textbox" ? (n.name.match(/^Gap (\d+) of/) ? `gap ${n.name.match(/^Gap (\d+)/)[1]}` : n.value) : n.name));
}

for (const [key, name, first] of [["Alt+2", "ex06d2", "Text1(0)"], ["Alt+6", "ex06d6", "Karin"]]) {
  test(`exercise ${key.slice(-1)}: the gaps among the text in reading order, each told with the text around it`, async () => {
    const { page } = opened;
    let nodes = await show(key, name);
    assert.deepEqual(commonFaults(nodes, /^(Gap \d+ of \d+|Word before gap \d+|Text \d+ of 15|Log of right answers)$/), []);
    const read = reading(nodes);
    const gaps = read.filter((r) => /^gap \d+$/.test(r));
    assert.ok(gaps.length >= 5, read.join(" | "));
    const firstGap = read.indexOf(gaps[0]);
    const lastGap = read.indexOf(gaps.at(-1));
    const between = read.slice(firstGap, lastGap).filter((r) => r && !/^gap \d+$/.test(r));
    assert.ok(between.length >= gaps.length / 2, `the gaps are not among the text: ${read.join(" | ")}`);
    // Tab keeps the gaps' order; the focused gap is told with the text around it.
    await page.keyboard.press("Alt+S");
    await page.waitForFunction((names) => names.includes(document.body.dataset.focus), [first, "Text1(0)"]);
    if (await page.evaluate(() => document.body.dataset.focus) !== "Text1(0)")
      await page.keyboard.press("Tab");
    await lumbo.waitForFocus(page, "Text1(0)");
    await page.keyboard.press("Tab");
    await lumbo.waitForFocus(page, "Text1(1)");
    nodes = await settledTree(page);
    const focused = nodes.filter((n) => n.focused && n.role === "textbox");
    assert.deepEqual(focused.map((n) => n.name), [`Gap 2 of ${gaps.length}`]);
    assert.match(focused[0].description, /\S.*…|….*\S/, `gap 2 is told without the text around it: "${focused[0].description}"`);
  });
}

test("exercise 6: the open person list's entries", async () => {
  const { page } = opened;
  while (await page.evaluate(() => document.body.dataset.focus) !== "Karin")
    await page.keyboard.press("Shift+Tab");
  const person = (await settledTree(page)).find((n) => n.role === "combobox" && n.name === "Person");
  await page.keyboard.press("Alt+ArrowDown");
  let options = [];
  for (let tries = 0; tries < 20 && options.length < 2; ++tries) {
    await page.waitForTimeout(250);
    options = (await tree(page)).filter((n) => n.role === "option" && n.path.includes("listbox"));
  }
  assert.ok(options.length >= 2, "the list's entries are not in the tree");
  assert.ok(options.some((o) => o.name === person.value), `no entry "${person.value}": ${options.map((o) => o.name)}`);
  await page.keyboard.press("Escape");
});
