// The web build of Lumbó in a real browser: serves the built page on 127.0.0.1, starts headless Chromium
// (the one installed on the system; never a downloaded one) and reads what the page tells about the
// program: which window has the focus and each message box, which the page carries as an alert dialog.
import { chromium } from "playwright-core";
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
};

// A static file server on a free port of 127.0.0.1, as any web server would serve the folder.
export async function serve(dir = pageDir) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname);
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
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

// Headless, with WebGL drawn in software (Qt draws its windows with WebGL), and without the background
// connections that a machine without network would refuse.
export async function launch() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: [
      "--use-gl=swiftshader",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-quic",
      "--no-first-run",
    ],
  });
}

// Opens the page and waits until the program shows the window called `name` (its objectName).
export async function open(browser, url, { width = 1280, height = 900, name = "alap" } = {}) {
  const page = await browser.newPage({ viewport: { width, height } });
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error")
      problems.push(message.text());
  });
  await page.goto(url + "index.html");
  await waitForWindow(page, name);
  return { page, problems };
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
