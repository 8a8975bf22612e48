import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";
const { server, adresse } = await bedienen(process.argv[2]);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
for (let i = 0; i < 3; i++) {
const ctx = await browser.newContext({ viewport: { width: 1001, height: 699 } });
const page = await ctx.newPage();
await page.goto(adresse);
await page.waitForFunction(() => performance.getEntriesByName("erstes Bild").length > 0);
console.log(await page.evaluate(() => JSON.stringify({
  dcl: Math.round(performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd),
  res: performance.getEntriesByType("resource").map((r) => [r.name.split("/").pop(), Math.round(r.startTime), Math.round(r.responseEnd)]),
  start: Math.round(performance.getEntriesByName("start")[0]?.startTime ?? -1),
  erstes: Math.round(performance.getEntriesByName("erstes Bild")[0].startTime) })));
await ctx.close();
}
await browser.close(); server.close();
