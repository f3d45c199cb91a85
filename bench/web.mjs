// Figures of the web build beside its floor (bench/webfloor: one window holding one label, built with the
// same Qt and link options and served by the same page): the size of what each page serves, as stored and
// as the compressed copies a precompressing server sends; the time from opening the page to the first
// window (the splash) and to the main menu in headless Chromium; the memory the page then holds; the
// first window on a slow mobile line from a compressing server; and a second visit started from the files
// the service worker kept. Run by bench/web.sh; prints figures only.
import * as lumbo from "../tests/web/lumbopage.mjs";
import { readFileSync, readdirSync, statSync, existsSync } from "node:fs";
import path from "node:path";

const runs = Number(process.env.RUNS ?? 5);
const programDir = lumbo.pageDir;
const floorDir = path.resolve(programDir, "../floor-page");
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const ratio = (a, b) => (b ? (a / b).toFixed(2) + "×" : "?");
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// What a page folder serves: its files as stored, and the best compressed copy of each (brotli, else
// gzip, else the file itself).
function served(dir) {
  let raw = 0, gzip = 0, brotli = 0;
  for (const name of readdirSync(dir)) {
    if (/\.(gz|br)$/.test(name))
      continue;
    const size = statSync(path.join(dir, name)).size;
    const copy = (suffix) => (existsSync(path.join(dir, name + suffix)) ? statSync(path.join(dir, name + suffix)).size : size);
    raw += size;
    gzip += copy(".gz");
    brotli += copy(".br");
  }
  return { raw, gzip, brotli };
}

// Resident memory of the browser's renderer processes (the page's own process), from /proc.
function rendererKilobytes() {
  let kb = 0;
  for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
    try {
      const cmdline = readFileSync(`/proc/${pid}/cmdline`, "utf8");
      if (!cmdline.includes("--type=renderer") || cmdline.includes("--extension-process"))
        continue;
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      kb += Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return kb;
}

const pages = { program: { dir: programDir, first: "sobre", last: "alap" },
                floor: { dir: floorDir, first: "floor", last: "floor" } };
if (!existsSync(path.join(floorDir, "lumbo.wasm"))) {
  console.log(`no floor page in ${floorDir} (scripts/build-wasm.sh builds it): the program's figures only`);
  delete pages.floor;
}

console.log("== files served ==");
const sizes = {};
for (const [name, { dir }] of Object.entries(pages)) {
  sizes[name] = served(dir);
  const s = sizes[name];
  console.log(`${name.padEnd(8)} raw ${mb(s.raw).padStart(9)}   gzip ${mb(s.gzip).padStart(9)}   brotli ${mb(s.brotli).padStart(9)}`);
}
if (sizes.floor)
  console.log(`program/floor: raw ${ratio(sizes.program.raw, sizes.floor.raw)}, gzip ${ratio(sizes.program.gzip, sizes.floor.gzip)}, ` +
              `brotli ${ratio(sizes.program.brotli, sizes.floor.brotli)}`);

// One page load in a fresh browser: when the first window and the last were shown (ms after the
// navigation began), and the memory once it is up.
async function load(page, { throttle, compressed = false, memory = false } = {}) {
  const server = await lumbo.serve(page.dir, { compressed });
  const browser = await lumbo.launch();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const tab = await context.newPage();
    if (throttle)
      await lumbo.throttle(tab, throttle);
    await tab.goto(server.url + "index.html");
    await lumbo.waitForWindow(tab, page.last, 180000);
    const times = await tab.evaluate(() => window.lumboWindowShown);
    const result = { first: times[page.first], last: times[page.last], version: browser.version() };
    if (memory) {
      await tab.waitForTimeout(1000);
      Object.assign(result, await tab.evaluate(() => ({
        wasm: window.lumboInstance?.HEAP8?.length ?? window.lumboInstance?.wasmMemory?.buffer?.byteLength,
        js: performance.memory?.usedJSHeapSize,
      })));
      result.rendererKb = rendererKilobytes();
    }
    return result;
  } finally {
    await browser.close();
    await server.close();
  }
}

console.log(`== page opened to first window and main menu, ${runs} runs each, alternating, a fresh browser each (empty cache) ==`);
const times = Object.fromEntries(Object.keys(pages).map((name) => [name, { first: [], last: [] }]));
const memory = {};
for (let run = 0; run < runs; ++run) {
  for (const [name, page] of Object.entries(pages)) {
    const result = await load(page, { memory: run === runs - 1 });
    if (run === 0 && name === "program")
      console.log(`Chromium ${result.version}, headless, no GPU; served from 127.0.0.1`);
    times[name].first.push(result.first);
    times[name].last.push(result.last);
    if (run === runs - 1)
      memory[name] = result;
  }
}
const list = (values) => values.map((t) => t.toFixed(0)).join(" ");
for (const [name, t] of Object.entries(times))
  console.log(`${name.padEnd(8)} first window median ${median(t.first).toFixed(0)} ms (${list(t.first)})` +
              (name === "program" ? `   main menu median ${median(t.last).toFixed(0)} ms (${list(t.last)})` : ""));
if (times.floor)
  console.log(`program/floor, first window: ${ratio(median(times.program.first), median(times.floor.first))}` +
              "   (the splash stays 800 ms by design before the menu comes)");
console.log("== memory with the first window (floor) or the main menu (program) up ==");
for (const [name, m] of Object.entries(memory))
  console.log(`${name.padEnd(8)} WebAssembly ${m.wasm ? mb(m.wasm) : "?"}   JavaScript heap ${m.js ? mb(m.js) : "?"}   ` +
              `renderer process ${mb(m.rendererKb * 1024)} (PSS)`);

// DevTools' "slow 4G": 562.5 ms latency, 180 kB/s; the server sends the compressed copies.
const slow = { bytesPerSecond: 180e3, latency: 562.5 };
console.log("== a slow line (562.5 ms, 180 kB/s) from a server that sends the compressed copies, one run each ==");
const slowFirst = {};
for (const [name, page] of Object.entries(pages)) {
  const result = await load(page, { throttle: slow, compressed: true });
  slowFirst[name] = result.first;
  console.log(`${name.padEnd(8)} first window ${(result.first / 1000).toFixed(1)} s` +
              (name === "program" ? `   main menu ${(result.last / 1000).toFixed(1)} s` : ""));
}
if (slowFirst.floor)
  console.log(`program/floor, first window on the slow line: ${ratio(slowFirst.program, slowFirst.floor)}`);

console.log("== a second visit, started from the files the service worker kept ==");
{
  const server = await lumbo.serve(programDir);
  const browser = await lumbo.launch();
  try {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const { page } = await lumbo.open(browser, server.url, { context });
    await lumbo.waitKept(page);
    await page.close();
    const before = server.served.files.length;
    const { page: again } = await lumbo.open(browser, server.url, { context });
    const shown = await again.evaluate(() => window.lumboWindowShown);
    const asked = server.served.files.slice(before);
    console.log(`main menu after ${shown.alap.toFixed(0)} ms (splash ${shown.sobre.toFixed(0)} ms); ` +
                `asked of the server: ${asked.length ? asked.join(", ") : "nothing"}`);
  } finally {
    await browser.close();
    await server.close();
  }
}
