// Figures of the web build: the size of what the page serves (as stored and gzipped), the time from
// opening the page to the main menu in headless Chromium, and the memory the page then holds.
// Run by bench/web.sh; prints figures only.
import * as lumbo from "../tests/web/lumbopage.mjs";
import { readFile } from "node:fs/promises";
import { readFileSync, readdirSync } from "node:fs";
import { gzipSync } from "node:zlib";
import path from "node:path";

const runs = Number(process.env.RUNS ?? 5);
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

console.log("== files served ==");
const files = await lumbo.servedFiles();
let total = 0;
let totalGzip = 0;
for (const [name, size] of Object.entries(files).sort((a, b) => b[1] - a[1])) {
  const gzip = gzipSync(await readFile(path.join(lumbo.pageDir, name)), { level: 9 }).length;
  total += size;
  totalGzip += gzip;
  console.log(`${name.padEnd(14)} ${mb(size).padStart(9)}   gzipped ${mb(gzip).padStart(9)}`);
}
console.log(`${"all".padEnd(14)} ${mb(total).padStart(9)}   gzipped ${mb(totalGzip).padStart(9)}`);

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

console.log(`== page load to main menu, headless Chromium, ${runs} runs, each in a fresh browser (empty cache) ==`);
const server = await lumbo.serve();
const splash = [];
const menu = [];
let memory;
for (let run = 0; run < runs; ++run) {
  const browser = await lumbo.launch();
  if (run === 0)
    console.log(`Chromium ${browser.version()}, headless, WebGL drawn by SwiftShader; served from 127.0.0.1`);
  const { page } = await lumbo.open(browser, server.url);
  const times = await page.evaluate(() => window.lumboWindowShown);
  splash.push(times.sobre);
  menu.push(times.alap);
  if (run === runs - 1) {
    await page.waitForTimeout(1000);
    memory = await page.evaluate(() => ({
      wasm: window.lumboLoader?.module()?.HEAP8?.length,
      js: performance.memory?.usedJSHeapSize,
    }));
    memory.rendererKb = rendererKilobytes();
  }
  await browser.close();
}
await server.close();
console.log(`splash shown     median ${median(splash).toFixed(0)} ms   (runs: ${splash.map((t) => t.toFixed(0)).join(" ")})`);
console.log(`main menu shown  median ${median(menu).toFixed(0)} ms   (runs: ${menu.map((t) => t.toFixed(0)).join(" ")})`);
console.log("  (the splash stays 800 ms by design before the menu comes)");
console.log("== memory with the main menu up ==");
console.log(`WebAssembly memory  ${memory.wasm ? mb(memory.wasm) : "?"}`);
console.log(`JavaScript heap     ${memory.js ? mb(memory.js) : "?"}`);
console.log(`renderer process    ${mb(memory.rendererKb * 1024)} (proportional set size)`);
