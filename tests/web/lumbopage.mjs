// The web build of Lumbó in a real browser: serves the built page on 127.0.0.1, starts headless Chromium
// (the one installed on the system; never a downloaded one) and reads what the page tells about the
// program: which window has the focus and each message box, which the page carries as an alert dialog.
import { chromium } from "playwright-core";
import { before, after } from "node:test";
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageDir = path.resolve(process.env.LUMBO_PAGE_DIR ?? path.join(here, "../../build-wasm/page"));

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
  ".gz": "application/gzip",
};

// A static file server on a free port of 127.0.0.1, as any web server would serve the folder. With
// `compressed`, it sends the compressed copy beside a file (name.br or name.gz) when the browser accepts
// it, as a server set up for precompressed files does. `requests` counts the requests it answered.
export async function serve(dir = pageDir, { compressed = false } = {}) {
  const sockets = new Set();
  const served = { requests: 0, files: [] };
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname);
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    served.requests += 1;
    served.files.push(name);
    const headers = { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" };
    const accepted = String(request.headers["accept-encoding"] ?? "");
    const candidates = compressed ? [["br", ".br"], ["gzip", ".gz"]].filter(([coding]) => accepted.includes(coding)) : [];
    for (const [coding, suffix] of [...candidates, [null, ""]]) {
      try {
        const body = await readFile(file + suffix);
        if (coding)
          headers["Content-Encoding"] = coding;
        headers["Content-Length"] = body.length;
        response.writeHead(200, headers);
        response.end(body);
        return;
      } catch {
        // no such copy
      }
    }
    response.writeHead(404).end();
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    served,
    // Stops listening and drops the browser's open connections, as a server that has gone away.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      for (const socket of sockets)
        socket.destroy();
    }),
  };
}

// The system's Chromium: $LUMBO_CHROMIUM, or chromium (or chromium-browser, google-chrome) on PATH.
export function findChromium() {
  if (process.env.LUMBO_CHROMIUM)
    return process.env.LUMBO_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome", "google-chrome-stable"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no Chromium found: install it (Debian: chromium) or set LUMBO_CHROMIUM");
}

// The page served and a headless browser started before the first test of a file, both closed after its
// last: a test file calls servePage() once at its top and then uses server and browser as this module
// exports them (node --test runs each file in a process of its own). then, if given, runs once both are
// up, before the first test.
export let server;
export let browser;
export function servePage(then) {
  before(async () => {
    server = await serve();
    browser = await launch();
    await then?.();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
}

// Headless, without a GPU and without the background connections that a machine without network would
// refuse, in a fresh profile of its own; Chromium's sandbox stays on unless the test runs as root.
export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: typeof process.getuid === "function" && process.getuid() !== 0,
    args: [
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
      "--no-first-run",
    ],
  });
}

// Devices the page is tried on: a phone in portrait and landscape (touch, three device pixels to the CSS
// pixel), a tablet, and small and large desktop browser windows.
export const devices = {
  "phone portrait": { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  "phone landscape": { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  "Pixel 7 portrait": { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  "desktop 800×500": { viewport: { width: 800, height: 500 } },
  desktop: { viewport: { width: 1280, height: 900 } },
};

// Opens the page and waits until the program shows the window called `name` (its objectName). The page
// gets a browser context of its own (pass `device` for one of `devices`, or `context` to share one);
// `init` is a script run in the page before its own.
export async function open(browser, url, { width = 1280, height = 900, name = "alap", device, context, init } = {}) {
  context ??= await browser.newContext(device ?? { viewport: { width, height } });
  const page = await context.newPage();
  if (init)
    await page.addInitScript(init);
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(message.text());
  });
  await page.goto(url + "index.html");
  await waitForWindow(page, name);
  return { page, problems, context };
}

// The open window's outer rectangle in CSS pixels, as the page tells it: { x, y, width, height }.
export async function windowRect(page) {
  const text = await page.evaluate(() => document.body.dataset.windowRect ?? "");
  const [x, y, width, height] = text.split(",").map(Number);
  return { x, y, width, height };
}

// Waits until the page has told the rectangle of the window called `name` and it has stayed the same for
// a moment (the page re-centres and scales after a window opens or the viewport changes).
export async function settledRect(page, name) {
  await waitForWindow(page, name);
  let last = "";
  for (let tries = 0; tries < 50; ++tries) {
    const now = await page.evaluate(() => document.body.dataset.windowRect ?? "");
    if (now && now === last)
      return windowRect(page);
    last = now;
    await page.waitForTimeout(150);
  }
  throw new Error(`the rectangle of ${name} did not settle (${last})`);
}

// The accessibility tree of the page as the browser has it (through the DevTools protocol), without the
// ignored nodes: [{ role, name, description, value }].
export async function accessibleNodes(page) {
  const session = await devtools(page);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: node.role?.value ?? "", name: node.name?.value ?? "", description: node.description?.value ?? "",
    value: node.value?.value ?? "",
  }));
}

// The node of the browser's accessibility tree that has the focus (the innermost one): { role, name },
// or null.
export async function focusedNode(page) {
  const session = await devtools(page);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const focused = nodes.filter((node) => !node.ignored &&
    node.properties?.some((property) => property.name === "focused" && property.value?.value === true));
  const node = focused.at(-1);
  return node ? { role: node.role?.value ?? "", name: node.name?.value ?? "" } : null;
}

// Waits until the focused node of the accessibility tree is the one given ({ role, name }); returns it.
export async function waitFocusedNode(page, wanted, timeout = 5000) {
  let node = null;
  for (const start = Date.now(); Date.now() - start < timeout; await page.waitForTimeout(100)) {
    node = await focusedNode(page);
    if (node && node.role === wanted.role && node.name === wanted.name)
      return node;
  }
  return node;
}

// Sends text the way an input method delivers it, through the DevTools protocol: "compose" updates a
// composition letter by letter and then commits the whole, "commit" commits the whole text at once
// (a predictive keyboard, a phrase picked from a list); "compose-only" leaves the composition open.
export async function inputMethod(page, text, how) {
  const session = await devtools(page);
  if (how === "compose" || how === "compose-only") {
    let shown = "";
    for (const c of text) {
      shown += c;
      await session.send("Input.imeSetComposition", { text: shown, selectionStart: shown.length,
                                                       selectionEnd: shown.length });
    }
  }
  if (how !== "compose-only")
    await session.send("Input.insertText", { text });
}

// A dead key and then a letter, as a layout with dead keys gives them a page: the dead key reports
// "Dead" and types nothing; the letter after it arrives composed.
export async function deadKey(page, deadCode, letter) {
  const session = await devtools(page);
  await session.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Dead", code: deadCode,
                                                 windowsVirtualKeyCode: 222 });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Dead", code: deadCode,
                                                 windowsVirtualKeyCode: 222 });
  await session.send("Input.dispatchKeyEvent", { type: "keyDown", key: letter, code: "KeyA", text: letter,
                                                 unmodifiedText: letter, windowsVirtualKeyCode: 65 });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", key: letter, code: "KeyA",
                                                 windowsVirtualKeyCode: 65 });
}

// Slows the page's network down as a slow mobile line does (bytes per second, milliseconds).
export async function throttle(page, { bytesPerSecond, latency }) {
  const session = await devtools(page);
  await session.send("Network.enable");
  await session.send("Network.emulateNetworkConditions", {
    offline: false, latency, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
  });
}

// Opens exercise 4 from the main menu by the keyboard and presses Start: the answer box has the focus.
export async function startSentenceDrill(page) {
  await page.focus("#screen");
  await page.keyboard.press("Alt+4");
  await waitForWindow(page, "ex06d4");
  await page.keyboard.press("Alt+S");
  await waitForFocus(page, "Text2");
}

export async function waitForWindow(page, name, timeout = 60000) {
  await page.waitForFunction((n) => document.body.dataset.window === n, name, { timeout });
}

// Waits until the control called `name` (its objectName) has the keyboard focus.
export async function waitForFocus(page, name, timeout = 10000) {
  await page.waitForFunction((n) => document.body.dataset.focus === n, name, { timeout });
}

// The message boxes shown so far, as the page logs them: [{ caption, text, icon }]. The log only counts
// and orders them; what a box says is read from the accessibility tree (see openMessage).
export async function messages(page) {
  return page.evaluate(() => window.lumboMessageLog ?? []);
}

const sessions = new WeakMap();

// The page's own DevTools protocol session, for what the driver does not offer.
async function devtools(page) {
  let session = sessions.get(page);
  if (!session) {
    session = await page.context().newCDPSession(page);
    sessions.set(page, session);
  }
  return session;
}

// The open message box as the browser's own accessibility tree has it, read through the DevTools
// protocol: the page's alert dialog, whose accessible name is the box's caption and whose description is
// its text. null when no box is open.
export async function openMessage(page) {
  const session = await devtools(page);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const boxes = nodes.filter((node) => !node.ignored && node.role?.value === "alertdialog");
  if (boxes.length > 1)
    throw new Error(`${boxes.length} alert dialogs in the accessibility tree`);
  if (!boxes.length)
    return null;
  return { caption: boxes[0].name?.value ?? "", text: boxes[0].description?.value ?? "" };
}

// Waits for the message box number `count` of the run (1 = the first) and returns what the accessibility
// tree says of it while it is open, with its icon: { caption, text, icon }.
export async function nthMessage(page, count, timeout = 10000) {
  await page.waitForFunction((n) => (window.lumboMessageLog ?? []).length >= n, count, { timeout });
  const logged = (await messages(page))[count - 1];
  const open = await openMessage(page);
  if (!open)
    throw new Error(`message box ${count} ("${logged.text}") is not in the accessibility tree`);
  return { ...open, icon: logged.icon };
}

// Whether a message box is open now.
export async function messageOpen(page) {
  return page.evaluate(() => {
    const box = document.getElementById("lumbo-message");
    return !!box && !box.hidden;
  });
}

export async function waitMessageClosed(page, timeout = 10000) {
  await page.waitForFunction(() => {
    const box = document.getElementById("lumbo-message");
    return !box || box.hidden;
  }, null, { timeout });
}

// Waits until the page's live region of the Feedback line reads a text that matches; returns the text.
export async function waitFeedback(page, pattern, timeout = 10000) {
  await page.waitForFunction((source) => new RegExp(source).test(
    document.getElementById("lumbo-feedback")?.textContent ?? ""), pattern.source, { timeout });
  return page.evaluate(() => document.getElementById("lumbo-feedback").textContent);
}

export async function beeps(page) {
  return page.evaluate(() => window.lumboBeeps ?? 0);
}

// Sizes of the files that the page folder serves, in bytes.
export async function servedFiles(dir = pageDir) {
  const { readdir } = await import("node:fs/promises");
  const files = {};
  for (const name of await readdir(dir))
    files[name] = (await stat(path.join(dir, name))).size;
  return files;
}

// Where a Hungarian keyboard has its accented letters, as the browser reports the key (code, keyCode):
// the events that typing á on such a keyboard gives a page.
const hungarianKeys = {
  á: ["Quote", 222], é: ["Semicolon", 186], í: ["IntlBackslash", 226], ó: ["Equal", 187],
  ö: ["Digit0", 48], ő: ["BracketLeft", 219], ú: ["BracketRight", 221], ü: ["Minus", 189],
  ű: ["Backslash", 220],
};

// Types text as a learner with a Hungarian keyboard does: the accented letters as key presses of their
// own (through the DevTools protocol, since the test's driver would paste them as text instead), the
// others as on any keyboard.
export async function typeHungarian(page, text) {
  const session = await devtools(page);
  for (const c of text) {
    const key = hungarianKeys[c.toLowerCase()];
    if (!key) {
      await page.keyboard.press(c);
      continue;
    }
    const [code, keyCode] = key;
    const shift = c !== c.toLowerCase();
    const common = { key: c, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode,
                     modifiers: shift ? 8 : 0 };
    if (shift)
      await session.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Shift", code: "ShiftLeft",
                                                     windowsVirtualKeyCode: 16, modifiers: 8 });
    await session.send("Input.dispatchKeyEvent", { type: "keyDown", text: c, unmodifiedText: c, ...common });
    await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...common });
    if (shift)
      await session.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Shift", code: "ShiftLeft",
                                                     windowsVirtualKeyCode: 16 });
  }
}

// A finger put down at `from`, moved to `to` in steps and lifted, through the DevTools protocol.
export async function touchDrag(page, from, to, steps = 10) {
  const session = await devtools(page);
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [from] });
  for (let i = 1; i <= steps; ++i) {
    const point = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [point] });
    await page.waitForTimeout(20);
  }
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Waits until `predicate` (run in the page, may be async) returns a true value: Playwright's
// waitForFunction takes the promise of an async predicate for a true value.
export async function waitUntil(page, predicate, arg, { timeout = 60000, interval = 250 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(predicate, arg))
      return;
    if (Date.now() > end)
      throw new Error(`waitUntil: ${timeout} ms exceeded for ${predicate}`);
    await page.waitForTimeout(interval);
  }
}

// Waits until the service worker keeps the files of the build `name` (the page's own when not given),
// and only those.
export async function waitKept(page, name) {
  name ??= (await page.content()).match(/const build = "([0-9a-f]{12})"/)?.[1];
  if (!name)
    throw new Error("no build name in the page");
  await waitUntil(page, async (build) => {
    const names = await caches.keys();
    if (names.length !== 1 || names[0] !== `lumbo-${build}`)
      return false;
    return !!(await (await caches.open(names[0])).match(`lumbo.wasm?v=${build}`));
  }, name);
  return name;
}

// Run in the page before its own scripts (open's `init`): every canvas remembers the size of the last
// picture put into it, which is the size its window was painted at.
export function recordDrawing() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    this.canvas.lumboDrawn = { width: image.width, height: image.height };
    return put.call(this, image, ...rest);
  };
}

// The windows' canvases that are not drawn at the page's scale now: a canvas has as many pixels as its
// size in CSS pixels times the device pixels to a CSS pixel at the page's zoom, and its last picture
// (see recordDrawing) has the canvas's size. [{ css: "W×H", canvas: "W×H", drawn: "W×H", ratio }]; two
// pixels of rounding are allowed.
export async function drawnOffScale(page) {
  return page.evaluate(() => {
    const ratio = Math.min(window.devicePixelRatio,
                           window.devicePixelRatio * (window.visualViewport?.scale ?? 1));
    const near = (a, b) => Math.abs(a - b) <= 2;
    const off = [];
    for (const host of document.querySelectorAll("#qt-shadow-container"))
      for (const canvas of host.shadowRoot?.querySelectorAll("canvas") ?? []) {
        const drawn = canvas.lumboDrawn;
        if (!drawn || !canvas.isConnected || !canvas.offsetWidth)
          continue;
        if (!near(drawn.width, canvas.width) || !near(drawn.height, canvas.height) ||
            !near(canvas.width, canvas.offsetWidth * ratio) || !near(canvas.height, canvas.offsetHeight * ratio))
          off.push({ css: `${canvas.offsetWidth}×${canvas.offsetHeight}`, canvas: `${canvas.width}×${canvas.height}`,
                     drawn: `${drawn.width}×${drawn.height}`, ratio: Number(ratio.toFixed(3)) });
      }
    return off;
  });
}

// The page's elements inside Qt's shadow trees that match a CSS selector, as { tag, label, value, hidden }.
export async function shadowElements(page, selector) {
  return page.evaluate((s) => {
    const found = [];
    for (const host of document.querySelectorAll("#qt-shadow-container"))
      for (const element of host.shadowRoot?.querySelectorAll(s) ?? [])
        found.push({ tag: element.tagName.toLowerCase(), label: element.getAttribute("aria-label") ?? "",
                     value: element.value ?? "", hidden: element.closest("[aria-hidden=true]") !== null });
    return found;
  }, selector);
}
