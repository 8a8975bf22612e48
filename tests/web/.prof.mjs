import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";
const [seite, skala] = [process.argv[2], Number(process.argv[3])];
const { server, adresse } = await bedienen(seite);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const context = await browser.newContext({ deviceScaleFactor: skala, viewport: { width: 1001, height: 699 } });
const page = await context.newPage();
await page.goto(adresse);
await page.waitForFunction(() => window.phasenlauf !== undefined);
const cdp = await context.newCDPSession(page);
await cdp.send("Profiler.enable");
await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
await cdp.send("Profiler.start");
await page.evaluate((s) => {
  const m = window.phasenlauf, ctx = document.getElementById("diagramm").getContext("2d");
  const w = Math.floor(826 * s), h = Math.floor(672 * s);
  for (let i = 0; i < 300; i++) {
    m._pl_setzen(0, 100 + (i % 50));
    const z = m._pl_zeichnen(826, 672, s);
    ctx.putImageData(new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, z, w * h * 4), w, h), 0, 0);
  }
}, skala);
const { profile } = await cdp.send("Profiler.stop");
const self = new Map();
const dt = profile.timeDeltas; const byId = new Map(profile.nodes.map((n) => [n.id, n]));
profile.samples.forEach((id, i) => { const n = byId.get(id); const k = n.callFrame.functionName || n.callFrame.url; self.set(k, (self.get(k) || 0) + (dt[i] || 0)); });
const tot = [...self.values()].reduce((a, b) => a + b, 0);
[...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, 25).forEach(([k, v]) => console.log((100 * v / tot).toFixed(1).padStart(5), (v / 1000).toFixed(0).padStart(6), "ms", k.slice(0, 100)));
await browser.close(); server.close();
