// Measures the page in Debian's Chromium (figures, not a test): the first picture after
// navigation, a redraw's median (and the module's drawing in it) and 95th percentile at
// 826 × 672 at 100 % and 200 %, the frames of a slider dragged for two seconds, and the
// module's size gzipped.
// Usage: node messen.mjs SEITE_ORDNER
import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

const seite = process.argv[2];
const { server, adresse } = await bedienen(seite);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });

for (const skala of [1, 2]) {
  const context = await browser.newContext({ deviceScaleFactor: skala, viewport: { width: 826 + 175, height: 672 + 27 } });
  const page = await context.newPage();
  await page.goto(adresse);
  await page.waitForFunction(() => performance.getEntriesByName("erstes Bild").length > 0);
  const erstes = await page.evaluate(() => performance.getEntriesByName("erstes Bild")[0].startTime);
  const zeiten = await page.evaluate((s) => {
    const m = window.phasenlauf, ctx = document.getElementById("diagramm").getContext("2d");
    const w = Math.floor(826 * s), h = Math.floor(672 * s), t = [], zeichnen = [];
    for (let i = 0; i < 200; i++) {
      m._pl_setzen(0, 100 + (i % 50));
      const a = performance.now();
      const z = m._pl_zeichnen(826, 672, s);
      zeichnen.push(performance.now() - a);
      ctx.putImageData(new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, z, w * h * 4), w, h), 0, 0);
      t.push(performance.now() - a);
    }
    zeichnen.sort((x, y) => x - y);
    return { alles: t.sort((x, y) => x - y), zeichnen: zeichnen[100] };
  }, skala);
  // A drag: the slider's value changes every frame for two seconds, as a hand moves it.
  const luecken = await page.evaluate(() => new Promise((fertig) => {
    const r = document.querySelector('.regler[data-p="0"] input');
    let letztes = performance.now(), n = 0, ueber20 = 0;
    const beginn = letztes;
    function schritt(jetzt) {
      if (jetzt - letztes > 20) ueber20++;
      letztes = jetzt;
      r.value = 100 + (n++ % 400);
      r.dispatchEvent(new Event("input"));
      if (jetzt - beginn < 2000) requestAnimationFrame(schritt);
      else fertig({ bilder: n, ueber20 });
    }
    requestAnimationFrame(schritt);
  }));
  const median = zeiten.alles[100], p95 = zeiten.alles[190];
  console.log(`${skala * 100} %: first picture ${erstes.toFixed(0)} ms after navigation; ` +
              `redraw median ${median.toFixed(2)} ms (of which drawing ${zeiten.zeichnen.toFixed(2)} ms), ` +
              `p95 ${p95.toFixed(2)} ms; ` +
              `drag: ${luecken.bilder} frames in 2 s, ${luecken.ueber20} gaps over 20 ms`);
  await context.close();
}
const gz = (d) => (gzipSync(readFileSync(join(seite, d)), { level: 9 }).length / 1024).toFixed(0);
console.log(`size gzipped: phasenlauf.wasm ${gz("phasenlauf.wasm")} KB, phasenlauf.js ${gz("phasenlauf.js")} KB, ` +
            `seite.js ${gz("seite.js")} KB`);
await browser.close();
server.close();
