// The page on a school's server, in Debian's Chromium: a new build copied into the folder
// reaches the class at the next reload and offline after it; the service worker keeps only
// its own page's files and answers nothing else of the site; under a strict
// Content-Security-Policy the page works with no violation; over plain http it says what it
// cannot do and copies the table all the same, and says so where the browser refuses; every
// shortcut a tooltip names does what its control does.
// Usage: node schule.mjs SEITE_ORDNER PHASENLAUF [CMAKE]
import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";
import { spawnSync, execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, readFileSync, appendFileSync, cpSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [seite, desktop, cmake = "cmake"] = process.argv.slice(2);
const wurzel = join(new URL(".", import.meta.url).pathname, "..", "..");
const ENTWURF = { width: 826 + 175, height: 672 + 27 };
const arbeit = mkdtempSync(join(tmpdir(), "schule-"));
let fehler = 0;
const pruefe = (name, gut, zusatz = "") => {
  console.log(`${gut ? "ok" : "FAILED"}: ${name}${zusatz ? " (" + zusatz + ")" : ""}`);
  if (!gut) fehler++;
};
const chromiumPfad = "/usr/bin/chromium";
const browser = await chromium.launch({ executablePath: chromiumPfad, args: ["--no-sandbox"] });

// Whether the page comes to that state (the condition may be async): asked again each frame,
// and given up after some 600 frames, which only ends a wait for what never comes.
async function bisZu(page, bedingung, arg) {
  for (let i = 0; i < 600; i++) {
    if (await page.evaluate(bedingung, arg)) return true;
    await page.evaluate(() => new Promise((weiter) => requestAnimationFrame(() => weiter())));
  }
  return false;
}
const geladen = (page) => page.waitForFunction(() => window.phasenlauf !== undefined);
const meldungVon = async (page) => (await page.locator("#meldung").isVisible()) ? await page.locator("#meldung").textContent() : "";

async function gleichDemExport(page, name, args = []) {
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
  const url = await page.evaluate(() => document.getElementById("diagramm").toDataURL("image/png"));
  const web = join(arbeit, "web.png"), export_ = join(arbeit, "export.png");
  writeFileSync(web, Buffer.from(url.split(",")[1], "base64"));
  execFileSync(desktop, ["--export", export_, ...args], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  const n = spawnSync("compare", ["-metric", "AE", web, export_, "null:"]).stderr.toString().trim();
  pruefe(name, n === "0", `${n} pixels differ`);
}

// A build of the page as a school gets it, told apart by its title and a line of its script,
// its worker marked by the build's own step. Returns the mark and the files the worker keeps.
function fassung(ziel, n) {
  cpSync(seite, ziel, { recursive: true });
  const html = join(ziel, "index.html"), text = readFileSync(html, "utf8");
  if (!text.includes("<title>Phasenlauf</title>")) throw new Error("index.html has no title to mark");
  writeFileSync(html, text.replace("<title>Phasenlauf</title>", `<title>Phasenlauf ${n}</title>`));
  appendFileSync(join(ziel, "seite.js"), `\ndocument.documentElement.dataset.fassung = "${n}";\n`);
  execFileSync(cmake, [`-DORDNER=${ziel}`, `-DVORLAGE=${join(wurzel, "web", "sw.js")}`, "-P", join(wurzel, "web", "sw.cmake")]);
  const sw = readFileSync(join(ziel, "sw.js"), "utf8");
  return { marke: /const FASSUNG = "([^"]*)"/.exec(sw)?.[1], dateien: /const DATEIEN = "([^"]*)"/.exec(sw)?.[1].split(" ") || [] };
}

// A new build: copied over the old one, the next reload and the one after show it (not the
// old page with the new script), and offline, whatever the query, it is the one kept. Its
// worker answers only its page's files: another page of the site, beside it at the root or
// outside its folder, goes to the server, is not kept, and offline is not there.
for (const [lage, pfad] of [["at the site's root", ""], ["in a folder of its own", "phasenlauf/"]]) {
  const site = join(arbeit, "site" + pfad.length), ordner = join(site, pfad), zwei = join(arbeit, "zwei" + pfad.length);
  const eins = fassung(ordner, 1), neu = fassung(zwei, 2);
  writeFileSync(join(site, "andere.html"), "<!DOCTYPE html><title>Stundenplan</title><p>Montag</p>");
  pruefe(`${lage}: each build marks its worker anew`, eins.marke && neu.marke && eins.marke !== neu.marke, `${eins.marke} ${neu.marke}`);
  const { server, adresse } = await bedienen(site);
  const seitenadresse = adresse + pfad;
  const ctx = await browser.newContext({ viewport: ENTWURF });
  const page = await ctx.newPage();
  const seitenfehler = [];
  page.on("pageerror", (e) => seitenfehler.push(String(e)));
  await page.goto(seitenadresse + "?R=50");
  await geladen(page);
  const bereich = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  pruefe(`${lage}: the worker's scope is the page's folder`, bereich === seitenadresse, bereich);

  cpSync(zwei, ordner, { recursive: true, force: true });
  const gezeigt = [];
  for (let i = 0; i < 2; i++) {
    await page.reload();
    await geladen(page);
    gezeigt.push(await page.evaluate(() => `${document.title}, ${document.documentElement.dataset.fassung}, R = ${window.phasenlauf._pl_wert(0)}`));
  }
  pruefe(`${lage}: after a new build, two reloads show it`, gezeigt.every((g) => g === "Phasenlauf 2, 2, R = 50"), gezeigt.join(" | "));

  const cache = `phasenlauf ${seitenadresse} ${neu.marke}`;
  const nurNeu = await bisZu(page, async (c) => (await caches.keys()).join(" | ") === c, cache);
  pruefe(`${lage}: the new build's worker takes over with its own cache, the old one's gone`, nurNeu,
         (await page.evaluate(() => caches.keys())).join(" | "));
  const andere = await page.goto(adresse + "andere.html");
  pruefe(`${lage}: another page of the site comes from the server, not the worker`, andere.ok() && !andere.fromServiceWorker());
  const gehalten = await page.evaluate(async () =>
    (await Promise.all((await caches.keys()).map(async (n) => (await (await caches.open(n)).keys()).map((r) => r.url)))).flat().sort());
  const erwartet = neu.dateien.map((d) => seitenadresse + d).sort();
  pruefe(`${lage}: kept are the page's own files, nothing else`, JSON.stringify(gehalten) === JSON.stringify(erwartet),
         gehalten.join(" "));

  await ctx.setOffline(true);
  await page.goto(seitenadresse + "?R=70&view=resonanz");
  await geladen(page);
  const offline = await page.evaluate(() => `${document.title}, ${document.documentElement.dataset.fassung}, R = ${window.phasenlauf._pl_wert(0)}, ${window.phasenlauf._pl_ansicht()}`);
  pruefe(`${lage}: offline, with another query, the page is the new build`, offline === "Phasenlauf 2, 2, R = 70, 1", offline);
  const offlineAndere = await page.goto(adresse + "andere.html").then(() => "answered", () => "not there");
  pruefe(`${lage}: and the site's other page is not there`, offlineAndere === "not there", offlineAndere);
  pruefe(`${lage}: with no error on the page`, seitenfehler.length === 0, seitenfehler.join("; "));
  await ctx.close();
  server.close();
}

// A school's strict Content-Security-Policy: the page draws, and its controls, its help with
// its pictures, a download and the clipboard work, with not one violation; its icon is a
// picture of its own.
const CSP = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' blob:; " +
            "connect-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
{
  const { server, adresse } = await bedienen(seite, { kopf: { "Content-Security-Policy": CSP } });
  const ctx = await browser.newContext({ viewport: ENTWURF });
  await ctx.grantPermissions(["clipboard-read", "clipboard-write"], { origin: adresse.slice(0, -1) });
  await ctx.addInitScript(() => document.addEventListener("securitypolicyviolation", (e) =>
    (window.verstoesse = window.verstoesse || []).push(`${e.effectiveDirective} ${e.blockedURI}`)));
  const page = await ctx.newPage();
  const meldungen = [];
  page.on("console", (m) => m.type() === "error" && meldungen.push(m.text()));
  page.on("pageerror", (e) => meldungen.push(String(e)));
  const antwort = await page.goto(adresse);
  pruefe("the server sends the policy", antwort.headers()["content-security-policy"] === CSP);
  await geladen(page);
  await gleichDemExport(page, "under the policy the page draws the start picture");
  await page.locator("#schritt").press("Enter");  // the panel is a form: Enter must send nothing
  await page.getByRole("button", { name: "Resonanzkurve" }).click();
  await gleichDemExport(page, "and follows its controls", ["--view", "resonanz"]);
  await page.keyboard.press("F1");
  await page.locator('#hilfe nav [data-teil="anleitung.md"]').click();
  const bild = page.locator("#hilfe article img").first();
  await bild.scrollIntoViewIfNeeded();
  pruefe("the help shows its pictures", await bisZu(page, () => {
    const b = document.querySelector("#hilfe article img");
    return b && b.complete && b.naturalWidth > 0;
  }));
  await page.keyboard.press("Escape");
  const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Bild als PNG" }).click()]);
  pruefe("a picture downloads", download.suggestedFilename().endsWith(".png"), download.suggestedFilename());
  await page.getByRole("button", { name: "Tabelle kopieren" }).click();
  const tabelle = await page.evaluate(() => window.phasenlauf.UTF8ToString(window.phasenlauf._pl_tabelle(826, 672)));
  pruefe("the table is copied", await bisZu(page, async (t) => (await navigator.clipboard.readText()) === t, tabelle));
  const symbol = await page.evaluate(async () => {
    const link = document.querySelector("link[rel=icon]");
    try {
      const r = await fetch(link.href), b = await createImageBitmap(await r.blob());
      return `${r.status} ${r.headers.get("content-type")} ${b.width}×${b.height}`;
    } catch (e) {
      return `${link.href}: ${e}`;
    }
  });
  pruefe("the icon is a picture file of the page's", /^200 image\/png \d+×\d+$/.test(symbol), symbol);
  const verstoesse = await page.evaluate(() => window.verstoesse || []);
  pruefe("with no violation of the policy and no error", verstoesse.length === 0 && meldungen.length === 0,
         [...verstoesse, ...meldungen].join("; "));
  await ctx.close();
  server.close();
}

// Plain http from a school's host name (localhost would count as secure): no offline use,
// and the page says so; "Tabelle kopieren" copies all the same. Where the browser refuses the
// clipboard or the worker, the page says so.
{
  const { server, adresse, port } = await bedienen(seite);
  const fremd = await chromium.launch({ executablePath: chromiumPfad,
                                        args: ["--no-sandbox", "--host-resolver-rules=MAP schule.test 127.0.0.1"] });
  const ctx = await fremd.newContext({ viewport: ENTWURF });
  await ctx.grantPermissions(["clipboard-read", "clipboard-write"], { origin: adresse.slice(0, -1) });
  const page = await ctx.newPage();
  const seitenfehler = [];
  page.on("pageerror", (e) => seitenfehler.push(String(e)));
  await page.goto(`http://schule.test:${port}/`);
  await geladen(page);
  pruefe("over http the page is no secure context", !(await page.evaluate(() => window.isSecureContext)));
  const meldung = await meldungVon(page);
  pruefe("and says it is not kept for offline use, and why", /^Ohne Netz lässt sich diese Seite nicht öffnen: .*https/.test(meldung), meldung);
  await page.getByRole("button", { name: "Tabelle kopieren" }).click();
  const tabelle = await page.evaluate(() => window.phasenlauf.UTF8ToString(window.phasenlauf._pl_tabelle(826, 672)));
  const leser = await ctx.newPage();  // reads the clipboard where a page may
  await leser.goto(adresse + "favicon.png");
  pruefe("\"Tabelle kopieren\" copies the table over http", await bisZu(leser, async (t) => (await navigator.clipboard.readText()) === t, tabelle));
  pruefe("with no error on the page", seitenfehler.length === 0, seitenfehler.join("; "));
  await fremd.close();

  const verweigert = [
    { name: "the clipboard", knopf: "Tabelle kopieren", meldung: /^Der Browser lässt die Seite nicht in die Zwischenablage schreiben/,
      skript: () => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException("verweigert", "NotAllowedError"));
        document.execCommand = () => false;
      } },
    { name: "the service worker", meldung: /^Ohne Netz lässt sich diese Seite nicht öffnen: Der Browser hat es abgelehnt/,
      skript: () => {
        navigator.serviceWorker.register = () => Promise.reject(new DOMException("verweigert", "SecurityError"));
      } },
  ];
  for (const v of verweigert) {
    const ctx = await browser.newContext({ viewport: ENTWURF });
    await ctx.addInitScript(v.skript);
    const page = await ctx.newPage();
    const seitenfehler = [];
    page.on("pageerror", (e) => seitenfehler.push(String(e)));
    await page.goto(adresse);
    await geladen(page);
    if (v.knopf) await page.getByRole("button", { name: v.knopf }).click();
    const gesagt = await bisZu(page, (muster) => new RegExp(muster).test(document.getElementById("meldung").hidden ? "" :
                                                                       document.getElementById("meldung").textContent), v.meldung.source);
    pruefe(`where the browser refuses ${v.name}, the page says so`, gesagt && seitenfehler.length === 0,
           `${await meldungVon(page)} ${seitenfehler.join("; ")}`);
    await ctx.close();
  }
  server.close();
}

// Every shortcut a tooltip names does what its control does: pressed, on a fresh page.
{
  const { server, adresse } = await bedienen(seite);
  const ctx = await browser.newContext({ viewport: ENTWURF });
  await ctx.grantPermissions(["clipboard-read", "clipboard-write"], { origin: adresse.slice(0, -1) });
  const erste = await ctx.newPage();
  await erste.goto(adresse);
  await geladen(erste);
  const titel = (await erste.$$eval("[title]", (e) => e.map((x) => x.title))).filter((t) => /^Taste /.test(t));
  await erste.close();
  for (const t of titel) {
    const page = await ctx.newPage();
    // Playwright takes over the file chooser once the page has a listener for it: from the
    // start, so that a key pressed at once finds it taken over.
    page.on("filechooser", () => {});
    await page.goto(adresse);
    await geladen(page);
    const knopf = page.locator(`[title="${t}"]`);
    // A letter as the keyboard types it: "Taste T" is a "t", "Taste Umschalt+S" a Shift+S.
    const taste = t.replace(/^Taste /, "").replace("Umschalt+", "Shift+").replace(/^[A-Z]$/, (b) => b.toLowerCase());
    const art = await knopf.evaluate((e) => e.hasAttribute("aria-pressed") ? "gedrückt" :
      ["bildPng", "bildSvg", "csv", "csvPunkt", "lektionSpeichern"].includes(e.dataset.aktion) ? "Download" :
      e.type === "file" ? "Dateiwahl" : e.dataset.aktion === "hilfe" ? "Hilfe" : e.dataset.aktion === "startwerte" ? "Startwerte" :
      e.dataset.aktion === "tabelleKopieren" ? "Zwischenablage" : "unbekannt");
    const ereignis = (name) => page.waitForEvent(name, { timeout: 10000 }).then(() => true, () => false);
    let gut = false;
    if (art === "gedrückt") {
      await page.keyboard.press(taste);
      gut = await bisZu(page, (t) => document.querySelector(`[title="${t}"]`).getAttribute("aria-pressed") === "true", t);
    } else if (art === "Download" || art === "Dateiwahl") {
      [gut] = await Promise.all([ereignis(art === "Download" ? "download" : "filechooser"), page.keyboard.press(taste)]);
    } else if (art === "Hilfe") {
      await page.keyboard.press(taste);
      gut = await bisZu(page, () => document.getElementById("hilfe")?.open === true);
    } else if (art === "Startwerte") {
      const start = await page.evaluate(() => window.phasenlauf._pl_wert(0));
      await page.locator('.regler[data-p="0"] input').fill(String(start + 100));
      await page.locator("body").click({ position: { x: 5, y: 5 } });
      await page.keyboard.press(taste);
      gut = await bisZu(page, (s) => window.phasenlauf._pl_wert(0) === s, start);
    } else if (art === "Zwischenablage") {
      const tabelle = await page.evaluate(() => window.phasenlauf.UTF8ToString(window.phasenlauf._pl_tabelle(826, 672)));
      await page.keyboard.press(taste);
      gut = await bisZu(page, async (t) => (await navigator.clipboard.readText()) === t, tabelle);
    }
    pruefe(`the tooltip's ${t} on "${(await knopf.evaluate((e) => e.closest("label")?.textContent || e.textContent)).trim()}" works (${art})`, gut);
    await page.close();
  }
  pruefe("the tooltips name shortcuts", titel.length > 5, titel.join(" "));
  await ctx.close();
  server.close();
}

await browser.close();
if (!process.env.BEHALTEN) rmSync(arbeit, { recursive: true, force: true });
else console.log(arbeit);
console.log(fehler ? `${fehler} failed` : "all passed");
process.exit(fehler ? 1 : 0);
