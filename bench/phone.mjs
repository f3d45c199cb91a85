// Figures of the web build on phones: for each phone size (Pixel 7 and iPhone 13, portrait and
// landscape, with and without an on-screen keyboard) and each exercise window, the scale the window is
// drawn at, the smallest text and the smallest touch target in CSS pixels of the device, in the desktop's
// arrangement scaled down (?layout=desktop, as the page was before it had a phone arrangement) and in the
// phone arrangement; and the time the page takes to lay the window out again when the phone is turned.
// Run by bench/phone.sh; prints figures only. SHOTS=folder also saves a screenshot of each window.
import * as lumbo from "../tests/web/lumbopage.mjs";
import * as phones from "../tests/web/phones.mjs";
import path from "node:path";

const shots = process.env.SHOTS;
const server = await lumbo.serve();
const browser = await lumbo.launch();
const f = (v) => (v === Infinity ? "-" : v.toFixed(1));
try {
  console.log("window  phone                          arrangement  scale  text px  target px (control)");
  for (const [phone, device] of Object.entries(phones.sizes)) {
    for (const arrangement of ["desktop", "phone"]) {
      const { page, context } = await lumbo.open(browser, server.url + (arrangement === "desktop" ? "?layout=desktop#" : ""),
                                                 { device });
      for (const [key, name] of phones.windows) {
        await phones.openWindow(page, key, name);
        await phones.keyboard(page, device);
        const m = await phones.measure(page, name);
        console.log(`${name.padEnd(7)} ${phone.padEnd(30)} ${arrangement.padEnd(12)} ${m.scale.toFixed(2).padStart(5)}` +
                    `  ${f(m.text.size).padStart(7)}  ${f(m.target.size).padStart(9)} (${m.target.name})` +
                    `${m.text.size < Infinity ? `  smallest text: ${m.text.name}` : ""}`);
        if (shots && arrangement === "phone")
          await page.screenshot({ path: path.join(shots, `${name}-${phone.replace(/[^A-Za-z0-9]+/g, "-")}.png`), scale: "css" });
        await phones.keyboard(page, device, false);
      }
      await context.close();
    }
  }
  // Turning the phone: from the page's resize to the window laid out anew at the new width.
  for (const [phone, device] of Object.entries(phones.sizes).filter(([n]) => /portrait$/.test(n) && !/keyboard/.test(n))) {
    const { page, context } = await lumbo.open(browser, server.url, { device });
    await phones.openWindow(page, "Alt+1", "ex06d1");
    const times = [];
    for (let i = 0; i < 6; ++i) {
      const { width, height } = page.viewportSize();
      times.push(await phones.turn(page, { width: height, height: width }));
    }
    times.sort((a, b) => a - b);
    console.log(`turning ${phone}: median ${times[3].toFixed(0)} ms, slowest ${times.at(-1).toFixed(0)} ms (6 turns)`);
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
