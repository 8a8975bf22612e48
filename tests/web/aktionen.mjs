// The page's actions in Debian's Chromium: each by a real key press and by its button, on a
// fresh page, seen on the model and on what the browser does (a download, the file chooser,
// the clipboard, the help, full screen); a letter typed into a field or pressed behind the
// help does nothing.
// Usage: node aktionen.mjs SEITE_ORDNER
import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";

const [seite] = process.argv.slice(2);
const ENTWURF = { width: 826 + 175, height: 672 + 27 };
let fehler = 0;
const pruefe = (name, gut, zusatz = "") => {
  console.log(`${gut ? "ok" : "FAILED"}: ${name}${zusatz ? " (" + zusatz + ")" : ""}`);
  if (!gut) fehler++;
};

const { server, adresse } = await bedienen(seite);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const ctx = await browser.newContext({ viewport: ENTWURF, acceptDownloads: true });
await ctx.grantPermissions(["clipboard-read", "clipboard-write"], { origin: adresse.slice(0, -1) });

// Whether the page comes to that state, asked each frame and given up after some 600.
async function bisZu(page, bedingung, arg) {
  for (let i = 0; i < 600; i++) {
    if (await page.evaluate(bedingung, arg)) return true;
    await page.evaluate(() => new Promise((weiter) => requestAnimationFrame(() => weiter())));
  }
  return false;
}
const ereignis = (page, name) => page.waitForEvent(name, { timeout: 10000 }).then((e) => e, () => null);

// A view or switch: off at the start, on after the action.
const modell = (ausdruck) => async (page, tun) => {
  const zustand = () => page.evaluate(ausdruck);
  if (await zustand()) return false;
  await tun();
  return bisZu(page, ausdruck);
};
const download = (endung, nicht = null) => async (page, tun) => {
  const [d] = await Promise.all([ereignis(page, "download"), tun()]);
  return !!d && d.suggestedFilename().endsWith(endung) && !(nicht && d.suggestedFilename().endsWith(nicht));
};

// Each action the page offers: its button's text (none: a key only), its key as Playwright
// presses it, and what shows that it was done.
const faelle = [
  { name: "drehen", knopf: "Zeiger drehen", taste: "t", tut: modell(() => window.phasenlauf._pl_drehen() === 1) },
  { name: "resonanz", knopf: "Resonanzkurve", taste: "k", tut: modell(() => window.phasenlauf._pl_ansicht() === 1) },
  { name: "leistung", knopf: "Leistung", taste: "l", tut: modell(() => window.phasenlauf._pl_ansicht() === 2) },
  { name: "effektiv", knopf: "Effektivwerte", taste: "e", tut: modell(() => window.phasenlauf._pl_schalter(0) === 1) },
  { name: "achsen", knopf: "Achsen beschriften", taste: "a", tut: modell(() => window.phasenlauf._pl_schalter(1) === 1) },
  { name: "fLog", knopf: "Frequenzachse logarithmisch", taste: "d", tut: modell(() => window.phasenlauf._pl_schalter(2) === 1) },
  { name: "umF0", knopf: "Ausschnitt um f0", taste: "f", tut: modell(() => window.phasenlauf._pl_schalter(3) === 1) },
  { name: "parallel", taste: "p", tut: modell(() => window.phasenlauf._pl_parallel() === 1) },
  { name: "startwerte", knopf: "Startwerte", taste: "r", tut: async (page, tun) => {
    const start = await page.evaluate(() => window.phasenlauf._pl_wert(0));
    await page.locator('.regler[data-p="0"] input').fill(String(start + 100));
    await page.locator("#kopf").click();  // away from the slider
    if (await page.evaluate((s) => window.phasenlauf._pl_wert(0) === s, start)) return false;
    await tun();
    return bisZu(page, (s) => window.phasenlauf._pl_wert(0) === s, start);
  } },
  { name: "vollbild", taste: "F11", tut: async (page, tun) => {
    await tun();
    return bisZu(page, () => document.fullscreenElement !== null);
  } },
  { name: "hilfe", knopf: "Hilfe", taste: "F1", tut: async (page, tun) => {
    await tun();
    return bisZu(page, () => document.getElementById("hilfe")?.open === true);
  } },
  { name: "lektionOeffnen", taste: "o", tut: async (page, tun) => {
    const [w] = await Promise.all([ereignis(page, "filechooser"), tun()]);
    return !!w;
  } },
  { name: "lektionSpeichern", knopf: "Als Lektion speichern", taste: "Shift+S", tut: download(".lektion") },
  { name: "bildPng", knopf: "Bild als PNG", taste: "s", tut: download(".png") },
  { name: "bildSvg", knopf: "Bild als SVG", taste: "v", tut: download(".svg") },
  { name: "csv", knopf: "Zahlen als CSV", taste: "z", tut: download(".csv", " Dezimalpunkt.csv") },
  { name: "csvPunkt", knopf: "CSV mit Dezimalpunkt", taste: "Shift+Z", tut: download(" Dezimalpunkt.csv") },
  { name: "tabelleKopieren", knopf: "Tabelle kopieren", taste: "c", tut: async (page, tun) => {
    await page.evaluate(() => navigator.clipboard.writeText(""));
    const tabelle = await page.evaluate(() => window.phasenlauf.UTF8ToString(window.phasenlauf._pl_tabelle(826, 672)));
    await tun();
    return bisZu(page, async (t) => (await navigator.clipboard.readText()) === t, tabelle);
  } },
];

async function neueSeite() {
  const page = await ctx.newPage();
  // Playwright takes over the file chooser once the page has a listener for it: from the
  // start, so that a key pressed at once finds it taken over.
  page.on("filechooser", () => {});
  await page.goto(adresse);
  await page.waitForFunction(() => window.phasenlauf !== undefined);
  return page;
}

for (const f of faelle) {
  const wege = [["key " + f.taste, (page) => page.keyboard.press(f.taste)]];
  if (f.knopf) wege.push([`button "${f.knopf}"`, (page) => page.getByRole("button", { name: f.knopf, exact: true }).click()]);
  else if (f.name === "lektionOeffnen")  // the chooser's label
    wege.push(["its label", (page) => page.getByText("Lektion öffnen …").click()]);
  for (const [weg, tun] of wege) {
    const page = await neueSeite();
    pruefe(`${f.name} by ${weg}`, await f.tut(page, () => tun(page)));
    await page.close();
  }
}

// Every action the page's table offers is among them.
{
  const page = await neueSeite();
  const angeboten = await page.evaluate(() => JSON.parse(window.phasenlauf.UTF8ToString(window.phasenlauf._pl_aktionen()))
    .filter((a) => a.knopf || a.taste).map((a) => a.name));
  const fehlt = angeboten.filter((n) => !faelle.some((f) => f.name === n));
  pruefe("every action of the page is tried", fehlt.length === 0 && angeboten.length > 0, fehlt.join(", "));

  // Typed into a number field or pressed behind the help, a letter does nothing.
  await page.locator("#schritt").focus();
  await page.keyboard.press("t");
  await page.keyboard.press("Shift+S");
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
  pruefe("a letter in a number field turns nothing", await page.evaluate(() => window.phasenlauf._pl_drehen() === 0));
  await page.locator("#diagramm").focus();
  await page.keyboard.press("F1");
  await bisZu(page, () => document.getElementById("hilfe")?.open === true);
  await page.keyboard.press("k");
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
  pruefe("nor one behind the help", await page.evaluate(() => window.phasenlauf._pl_ansicht() === 0));
  await page.keyboard.press("Escape");
  await page.locator("#diagramm").focus();
  await page.keyboard.press("k");  // and the diagram focused, it does
  pruefe("with the diagram focused, it does", await bisZu(page, () => window.phasenlauf._pl_ansicht() === 1));
  await page.close();
}

// The page's help lists the page's keys from the table.
{
  const page = await neueSeite();
  await page.keyboard.press("F1");
  await bisZu(page, () => document.getElementById("hilfe")?.open === true);
  const zeilen = await page.$$eval("#hilfe article table tr", (z) => z.map((r) => r.textContent));
  pruefe("the help lists the keys", zeilen.includes("Zeiger drehenTdie drehenden Zeiger") &&
         zeilen.includes("Als Lektion speichernUmschalt+Sden jetzigen Zustand als Lektion"), zeilen.slice(0, 4).join(" / "));
  await page.close();
}

await browser.close();
server.close();
console.log(fehler ? `${fehler} failed` : "all passed");
process.exit(fehler ? 1 : 0);
