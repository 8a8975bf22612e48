// The web page in Debian's Chromium: for a table of states set through the page's
// controls, the canvas equals the desktop's export of the same state, pixel for pixel, at
// 100 %, 150 % and 200 %, and at other screens' sizes; so do lessons and their tasks, the
// address, the cursor and the downloads, a saved lesson among them; a link carries a
// teacher's own lesson; a broken lesson leaves the page; the help's links hold; it works
// from file:// and offline; the sweep at 1 ms makes about a thousand steps a second.
// Usage: node seite.mjs SEITE_ORDNER PHASENLAUF
import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";
import { spawnSync, execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { deflateRawSync } from "node:zlib";
import { join } from "node:path";

const [seite, desktop] = process.argv.slice(2);
// The window's design size: the drawing area of 826 × 672 beside the panel, under the header.
const ENTWURF = { width: 826 + 175, height: 672 + 27 };
const arbeit = mkdtempSync(join(tmpdir(), "seite-"));
let fehler = 0;
const pruefe = (name, gut, zusatz = "") => {
  console.log(`${gut ? "ok" : "FAILED"}: ${name}${zusatz ? " (" + zusatz + ")" : ""}`);
  if (!gut) fehler++;
};

const { server, adresse } = await bedienen(seite);

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });

// Sets a state through the controls as a learner would: range inputs, boxes, buttons.
async function stellen(page, zustand) {
  for (const [p, wert] of Object.entries(zustand.werte || {}))
    await page.locator(`.regler[data-p="${p}"] input`).fill(String(wert));
  for (const [k, an] of Object.entries(zustand.kaesten || {}))
    await page.locator(`#bauteile input[data-k="${k}"]`).setChecked(an);
  if (zustand.parallel) await page.getByLabel("Parallelschaltung").check();
  for (const knopf of zustand.knoepfe || []) await page.getByRole("button", { name: knopf, exact: true }).click();
}

async function canvasPng(page, datei) {
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
  const url = await page.evaluate(() => document.getElementById("diagramm").toDataURL("image/png"));
  writeFileSync(datei, Buffer.from(url.split(",")[1], "base64"));
}

// ImageMagick says on stderr how many pixels differ, whatever its exit status.
function unterschied(a, b) {
  return spawnSync("compare", ["-metric", "AE", a, b, "null:"]).stderr.toString().trim();
}

const zustaende = [
  { name: "start values", args: [] },
  { name: "parallel", parallel: true, args: ["--circuit", "parallel"] },
  { name: "near resonance, resonance view", werte: { 0: 5, 1: 10, 2: 300, 3: 92 }, knoepfe: ["Resonanzkurve"],
    args: ["--R", "5", "--C", "10", "--L", "300", "--f", "92", "--view", "resonanz"] },
  { name: "power view, effective values", knoepfe: ["Leistung", "Effektivwerte"], args: ["--view", "leistung", "--values", "eff"] },
  { name: "capacitor alone with scales", kaesten: { 0: false, 2: false }, knoepfe: ["Achsen beschriften"],
    args: ["--components", "C", "--axes"] },
  { name: "parallel resonance, power", parallel: true, werte: { 0: 100, 1: 10, 2: 300, 3: 92 }, knoepfe: ["Leistung"],
    args: ["--circuit", "parallel", "--R", "100", "--C", "10", "--L", "300", "--f", "92", "--view", "leistung"] },
];

for (const skala of [1, 1.5, 2]) {
  const context = await browser.newContext({ deviceScaleFactor: skala, viewport: ENTWURF });
  for (const z of zustaende) {
    const page = await context.newPage();
    await page.goto(adresse);
    await page.waitForFunction(() => window.phasenlauf !== undefined);
    await stellen(page, z);
    const web = join(arbeit, `web_${skala}.png`), export_ = join(arbeit, `export_${skala}.png`);
    await canvasPng(page, web);
    execFileSync(desktop, ["--export", export_, "--scale", String(skala), ...z.args], {
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    const n = unterschied(web, export_);
    pruefe(`${z.name} at ${skala * 100} %: the canvas is the export`, n === "0", `${n} pixels differ`);
    if (z === zustaende[0]) {  // and the comparison sees a difference where there is one
      const anders = join(arbeit, "anders.png");
      execFileSync(desktop, ["--export", anders, "--scale", String(skala), "--circuit", "parallel"], {
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
      });
      const m = Number(unterschied(web, anders));
      pruefe(`the start values are not the parallel circuit's export at ${skala * 100} %`, m > 1000, `${m}`);
    }
    await page.close();
  }
  await context.close();
}

// At another zoom (110 %, 125 %: a Windows laptop's screen) the page draws at the screen's
// own pixels, with the browser's letters where none were baked: one pixel of the picture for
// each of the screen's, and the same picture. Blurred alike, it is as near the export at
// 100 % as a resampling allows, and farther from a state a little different (R = 120); its
// table has its letters (without them it is 0,09 away).
function abstand(a, b, ausschnitt = "826x672+0+0") {
  const weich = (datei) => {
    const aus = datei.replace(/\.png$/, "_weich.png");
    execFileSync("convert", [datei, "-resize", "826x672!", "-crop", ausschnitt, "+repage", "-blur", "0x3", aus]);
    return aus;
  };
  const text = spawnSync("compare", ["-metric", "RMSE", weich(a), weich(b), "null:"]).stderr.toString();
  return Number(/\(([\d.e-]+)\)/.exec(text)[1]);
}
{
  const export_ = join(arbeit, "export_1.png"), anders = join(arbeit, "anders_1.png");
  for (const [datei, args] of [[export_, []], [anders, ["--R", "120"]]])
    execFileSync(desktop, ["--export", datei, ...args], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  for (const skala of [1.1, 1.25]) {
    const context = await browser.newContext({ deviceScaleFactor: skala, viewport: ENTWURF });
    const page = await context.newPage();
    await page.goto(adresse);
    await page.waitForFunction(() => window.phasenlauf !== undefined);
    const web = join(arbeit, `web_${skala}.png`);
    await canvasPng(page, web);
    const g = await page.evaluate(() => {
      const c = document.getElementById("diagramm");
      return { w: c.width, h: c.height, geraet: c.getBoundingClientRect().width * devicePixelRatio };
    });
    pruefe(`at ${Math.round(skala * 100)} % the picture has the screen's pixels`,
           g.w === Math.round(826 * skala) && g.h === Math.round(672 * skala) &&
           Math.abs(g.geraet - g.w) <= skala / 64, JSON.stringify(g));  // within the layout's unit, 1/64 px
    const nah = abstand(web, export_), fern = abstand(web, anders);
    pruefe(`and is the export's picture`, nah < 0.01 && fern > 0.012, `${nah.toFixed(4)}, R = 120: ${fern.toFixed(4)}`);
    const tabelle = abstand(web, export_, "260x160+0+30");
    pruefe(`with the table's letters`, tabelle < 0.03, tabelle.toFixed(4));
    await context.close();
  }
}

async function neueSeite(context, suche = "") {
  const page = await context.newPage();
  await page.goto(adresse + suche);
  await page.waitForFunction(() => window.phasenlauf !== undefined);
  return page;
}

// The canvas against the desktop's export with these options, at 100 %.
async function gleichDemExport(page, name, args) {
  const web = join(arbeit, "web.png"), export_ = join(arbeit, "export.png");
  await canvasPng(page, web);
  execFileSync(desktop, ["--export", export_, ...args], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  const n = unterschied(web, export_);
  pruefe(name, n === "0", `${n} pixels differ`);
}

// Two CSV texts alike but for the last bits of a number: the browser's sine is not the C
// library's to the last bit, so a shortest number may end in another digit.
function gleicheZahlen(a, b) {
  const zeilenA = a.split("\n"), zeilenB = b.split("\n");
  if (zeilenA.length !== zeilenB.length || zeilenA[0] !== zeilenB[0]) return false;
  const trenner = a.includes(";") ? ";" : ",";
  return zeilenA.every((zeile, i) => {
    const x = zeile.split(trenner), y = zeilenB[i].split(trenner);
    return x.length === y.length && x.every((z, k) => {
      if (z === y[k]) return true;
      const u = Number(z.replace(",", ".")), v = Number(y[k].replace(",", "."));
      return Number.isFinite(u) && Math.abs(u - v) <= 1e-12 * Math.max(1, Math.abs(v));
    });
  });
}

const context = await browser.newContext({ viewport: ENTWURF });
const lektionen = join(seite, "lektionen");

// An example with two tasks, the second chosen through "Aufgabe".
{
  const page = await neueSeite(context);
  const titel = await page.locator("#beispiele option").allTextContents();
  pruefe("the examples list every task", titel.length >= 5, titel.join(" | "));
  await page.locator("#beispiele").selectOption({ index: 1 });
  await page.locator("#aufgabe").selectOption({ index: 1 });
  await gleichDemExport(page, "an example's second task is the export with --lesson --task 2",
    ["--lesson", join(lektionen, "kondensator-und-spule-einzeln.lektion"), "--task", "2"]);
  pruefe("the header names the task", (await page.locator("#kopf").textContent()) === (await page.locator("#aufgabe option:checked").textContent()));
  await page.waitForURL(/task=2/);
  pruefe("and the address the lesson", page.url().includes("lesson=kondensator-und-spule-einzeln.lektion"), page.url());
  await page.close();
}

// A broken lesson: the desktop's message, and the page as it was.
{
  const page = await neueSeite(context);
  await page.locator('.regler[data-p="0"] input').fill("300");
  const vorher = join(arbeit, "vorher.png"), nachher = join(arbeit, "nachher.png");
  await canvasPng(page, vorher);
  const kaputt = join(arbeit, "kaputt.lektion");
  writeFileSync(kaputt, "[\nTitel\nkein Abschnitt\n");
  const desktopMeldung = spawnSync(desktop, ["--export", join(arbeit, "x.png"), "--lesson", kaputt],
    { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } }).stderr.toString().trim().replace(/^phasenlauf: /, "");
  await page.locator("#datei").setInputFiles(kaputt);
  await page.locator("#meldung").waitFor({ state: "visible" });
  const meldung = await page.locator("#meldung").textContent();
  pruefe("a broken lesson says what the desktop says", meldung === desktopMeldung, meldung);
  await canvasPng(page, nachher);
  pruefe("and leaves the picture as it was", unterschied(vorher, nachher) === "0");
  await page.close();
}

// The address is a state; a bad value is named and the start values are shown. Its
// switches have no value on the command line ("axes=" there is "--axes").
const SCHALTER = ["axes", "no-axes"];
{
  const suche = "?R=5&C=10&L=300&f=92&components=RCL&circuit=parallel&view=resonanz&f-axis=log";
  const args = ["--R", "5", "--C", "10", "--L", "300", "--f", "92", "--components", "RCL", "--circuit", "parallel",
                "--view", "resonanz", "--f-axis", "log"];
  const page = await neueSeite(context, suche);
  await gleichDemExport(page, "the address' state is the export's", args);
  // and the address the page keeps is one too: with "Ausschnitt um f0" pressed, the export's
  await page.getByRole("button", { name: "Ausschnitt um f0" }).click();
  await page.waitForURL(/f-range=f0/);
  const gehalten = [...new URL(page.url()).searchParams].flatMap(([n, w]) => SCHALTER.includes(n) ? ["--" + n] : ["--" + n, w]);
  await gleichDemExport(page, "the address the page keeps is the export's options", gehalten);
  await page.close();
  const falsch = await neueSeite(context, "?R=4&view=leistung");
  const meldung = await falsch.locator("#meldung").textContent();
  pruefe("a value out of range is named", meldung.includes("R = 4 liegt außerhalb"), meldung);
  await gleichDemExport(falsch, "and the start values are shown", []);
  await falsch.close();
}
// The address takes exactly what the command line takes, with its messages: each value
// alone, in the page's address and as `phasenlauf --export` options. Refused alike with the
// same words, or taken alike and drawn as the export draws it.
{
  const beispiel = "lesson=kondensator-und-spule-einzeln.lektion";
  const faelle = [
    ...["R", "C", "L", "f"].flatMap((n) => [[n, " 5"], [n, "5 "], [n, "0x5"], [n, "1e3"], [n, "5.0"], [n, ""], [n, "５"]]),
    ["R", "+5"], ["R", "-5"], ["R", "4"], ["R", "+-5"], ["R", "99999999999999999999"], ["R", "1000"], ["R", "1001"],
    ["f", "+50"], ["C", "100"], ["L", "1"],
    ["cursor", ""], ["cursor", "0x5"], ["cursor", "inf"], ["cursor", "nan"], ["cursor", "-1"], ["cursor", " 5"],
    ["cursor", "5,5"], ["cursor", "1e11"], ["cursor", "1e-400"], ["cursor", "12.5"], ["cursor", "1e1"], ["cursor", ".5"],
    ["cursor", "5."], ["cursor", "-0"],
    ["task", "2"], ["task", "0"], ["task", "x"], [beispiel + "&task", "2"], [beispiel + "&task", "3"], [beispiel + "&task", "+1"],
    ["components", "RX"], ["components", ""], ["circuit", "reihe"], ["view", "Resonanz"], ["values", "rms"], ["view=resonanz&f-axis", "dB"],
    ["R=5&R", "6"], ["no-axes", ""], ["axes=&no-axes", ""], ["f-range", "all"], ["view=resonanz&f-range", "all"],
    ["view=resonanz&f-axis", "linear"], ["cursor", "12.3"],
  ];
  const abweichend = [];
  let verweigert = 0, genommen = 0;
  for (const [name, wert] of faelle) {
    const suche = "?" + name + "=" + encodeURIComponent(wert);
    const args = [];
    for (const [n, w] of new URLSearchParams(suche))
      args.push("--" + n, ...SCHALTER.includes(n) ? [] : [n === "lesson" ? join(lektionen, w) : w]);
    const lauf = spawnSync(desktop, ["--export", join(arbeit, "adresse.png"), ...args],
                           { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
    const desktopMeldung = lauf.stderr.toString().trim().replace(/^phasenlauf: /, "").replace(/; siehe phasenlauf --help$/, "");
    const page = await neueSeite(context, suche);
    const meldung = (await page.locator("#meldung").isVisible()) ? await page.locator("#meldung").textContent() : "";
    if (lauf.status === 0) {
      genommen++;
      const web = join(arbeit, "adresse_web.png");
      await canvasPng(page, web);
      const n = unterschied(web, join(arbeit, "adresse.png"));
      if (meldung || n !== "0") abweichend.push(`${suche}: the export takes it; the page says "${meldung}", ${n} pixels differ`);
    } else {
      verweigert++;
      const erwartet = `Die Adresse enthält Ungültiges, gezeigt werden die Startwerte: ${desktopMeldung}.`;
      if (meldung !== erwartet) abweichend.push(`${suche}: the export says "${desktopMeldung}", the page "${meldung}"`);
    }
    await page.close();
  }
  pruefe("the address takes what the command line takes, and refuses the rest with its words",
         abweichend.length === 0 && verweigert > 0 && genommen > 0,
         abweichend.join("\n  ") || `${genommen} taken, ${verweigert} refused`);
}
// What the page writes into its address it takes again: a lesson's task, every switch, the
// cursor, no resistor; the same picture, no message.
for (const z of [{ knoepfe: ["Effektivwerte", "Achsen beschriften"], cursor: true },
                 { knoepfe: ["Resonanzkurve", "Frequenzachse logarithmisch", "Ausschnitt um f0"] }]) {
  const page = await neueSeite(context);
  await page.locator("#beispiele").selectOption({ index: 2 });
  await page.locator(`#bauteile input[data-k="0"]`).setChecked(false);
  for (const knopf of z.knoepfe) await page.getByRole("button", { name: knopf, exact: true }).click();
  if (z.cursor) {
    await page.locator("#diagramm").click({ position: { x: 420, y: 500 } });
    await page.waitForFunction(() => new URLSearchParams(location.search).get("cursor") === String(window.phasenlauf._pl_cursor()));
  } else {
    await page.waitForURL(/f-range=f0/);
  }
  const vorher = join(arbeit, "geschrieben.png"), nachher = join(arbeit, "gelesen.png");
  await canvasPng(page, vorher);
  const url = page.url();
  await page.close();
  const wieder = await context.newPage();
  await wieder.goto(url);
  await wieder.waitForFunction(() => window.phasenlauf !== undefined);
  await canvasPng(wieder, nachher);
  const meldung = await wieder.locator("#meldung").isVisible() ? await wieder.locator("#meldung").textContent() : "";
  pruefe("the address the page writes, opened again, is taken whole", !meldung && unterschied(vorher, nachher) === "0",
         `${new URL(url).search} ${meldung}`);
  await wieder.close();
}
// A link is the lesson: a lesson of the test's own, through the file input, at its second
// task with a value of its own and another view. The address the page keeps, opened in a
// fresh browser that never saw the file, is the export of that lesson with those options,
// and shows the same header, description and controls. A fragment cut short, or one that is
// no lesson, is named, and the start values are shown; a lesson too large for a link is said.
{
  const regler = (r, f) => `#1\n5000\n5\n100\n${r}\nR (Ohm) =\n#2\n1000\n1\n100\n50\nC (µF) =\n` +
    `#3\n1000\n1\n100\n60\nL (mH) =\n#4\n1\n${f}\n10\n100\n50\nf (Hz) =\n`;
  const lektion = "[\nEigene Lektion eins\nEigene Lektion zwei\n[1\n1110010111110\n" + regler(3000, 1000) +
    "[\nDie erste Aufgabe.\n[2\n0110010001110\n" + regler(4000, 300) + "#Parallel\n#Effektivwerte\n" +
    "[\nDie zweite Aufgabe,\nin zwei Zeilen.\n[#]\n";
  const datei = join(arbeit, "eigene.lektion");
  writeFileSync(datei, lektion);
  const tafel = (page) => page.evaluate(() => ({
    kopf: document.getElementById("kopf").textContent,
    beschreibung: document.querySelector("#beschreibung p").textContent,
    sichtbar: [...document.querySelectorAll("#tafel label, #tafel button, #tafel fieldset")]
      .map((e) => `${e.textContent.trim()}:${e.checkVisibility()}`),
    regler: [...document.querySelectorAll(".regler input")].map((e) => `${e.min}..${e.max}=${e.value}`),
    gedrueckt: [...document.querySelectorAll("[aria-pressed=true]")].map((e) => e.textContent),
    kaesten: [...document.querySelectorAll("#tafel input:checked")].map((e) => e.parentElement.textContent.trim()),
  }));
  const page = await neueSeite(context);
  await page.locator("#datei").setInputFiles(datei);
  await page.locator("#aufgabe").selectOption({ index: 1 });
  await page.locator('.regler[data-p="0"] input').fill("2500");
  await page.getByRole("button", { name: "Leistung", exact: true }).click();
  await page.waitForFunction(() => location.hash.startsWith("#lesson=") &&
    new URLSearchParams(location.search).get("R") === "2500" && new URLSearchParams(location.search).get("view") === "leistung");
  const args = ["--lesson", datei, "--task", "2", "--R", "2500", "--view", "leistung"];
  await gleichDemExport(page, "an own lesson's second task, changed, is the export of it", args);
  const link = page.url(), vorher = await tafel(page);
  await page.close();
  const frisch = await browser.newContext({ viewport: ENTWURF });
  const wieder = await neueSeite(frisch, link.slice(adresse.length));
  const meldung = await wieder.locator("#meldung").isVisible() ? await wieder.locator("#meldung").textContent() : "";
  pruefe("a link taken after opening an own lesson, in a fresh browser, says nothing", !meldung, meldung);
  await gleichDemExport(wieder, "and is the export of that lesson, task and options", args);
  const nachher = await tafel(wieder);
  pruefe("with the same header, description and controls", JSON.stringify(nachher) === JSON.stringify(vorher),
         JSON.stringify(nachher) === JSON.stringify(vorher) ? "" : JSON.stringify(nachher));
  pruefe("which are the lesson's second task's", nachher.kopf === "Eigene Lektion zwei" &&
         nachher.beschreibung.includes("in zwei Zeilen") && nachher.regler[0] === "5..5000=2500" &&
         nachher.regler[3] === "10..300=50", `${nachher.kopf}, ${nachher.regler.join(", ")}`);
  await wieder.close();

  // Cut short; and deflated in base64url as the page packs it, but no lesson: the desktop's
  // words for that text as a file, named as the link's.
  const kaputt = "kein Abschnitt\n";
  writeFileSync(join(arbeit, "keine.lektion"), kaputt);
  const desktopMeldung = spawnSync(desktop, ["--export", join(arbeit, "x.png"), "--lesson", join(arbeit, "keine.lektion")],
    { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } }).stderr.toString().trim()
    .replace(/^phasenlauf: „[^“]*“/, "„Lektion im Link“");
  const teil = link.slice(link.indexOf("#"));
  for (const [name, fragment, erwartet] of [
    ["cut short", teil.slice(0, teil.length / 2), "Die Lektion im Link lässt sich nicht lesen (ist er ganz kopiert?), gezeigt werden die Startwerte."],
    ["not base64url", "#lesson=%%%", "Die Lektion im Link lässt sich nicht lesen (ist er ganz kopiert?), gezeigt werden die Startwerte."],
    ["no lesson", "#lesson=" + deflateRawSync(kaputt).toString("base64url"),
     `Die Adresse enthält Ungültiges, gezeigt werden die Startwerte: ${desktopMeldung}`],
  ]) {
    const falsch = await neueSeite(frisch, "?R=2500&task=2" + fragment);
    const m = await falsch.locator("#meldung").isVisible() ? await falsch.locator("#meldung").textContent() : "";
    pruefe(`a link's lesson ${name} is named`, m === erwartet, m);
    await gleichDemExport(falsch, "and the start values are shown", []);
    await falsch.close();
  }

  // Some 30 KB that deflate cannot shrink: the page says so, and its address is the page alone.
  const zufall = Array.from({ length: 600 }, () => Array.from({ length: 50 }, () =>
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[Math.floor(Math.random() * 62)]).join(""));
  writeFileSync(datei, lektion.replace("in zwei Zeilen.\n", zufall.join("\n") + "\n"));
  const gross = await neueSeite(frisch);
  await gross.locator("#datei").setInputFiles(datei);
  await gross.locator("#meldung").waitFor({ state: "visible" });
  const zuGross = await gross.locator("#meldung").textContent();
  pruefe("a lesson too large for a link is said", /für einen Link zu groß \(\d+ Zeichen, höchstens 8000\)/.test(zuGross), zuGross);
  const ohne = await gross.evaluate(() => location.search + location.hash);
  pruefe("and the address is the page alone", ohne === "", ohne);
  await gross.close();
  await frisch.close();
}
// A lesson's long header (one word, no blank to break at) never widens the layout: it ends
// in "…" with the whole in its tooltip, the panel stays on the screen, and the page draws
// on (100 000 letters once made a drawing area too large for the memory, 700 000 one whose
// pixels overflowed 32 bits).
{
  const page = await neueSeite(context);
  const fehlerImBild = [];
  page.on("pageerror", (e) => fehlerImBild.push(String(e)));
  const zeilen = (await page.evaluate(() => window.phasenlauf.UTF8ToString(window.phasenlauf._pl_lektionstext()))).split("\n");
  for (const n of [119, 100000, 700000]) {
    const titel = "W".repeat(n), datei = join(arbeit, `lang${n}.lektion`);
    writeFileSync(datei, [zeilen[0], titel, ...zeilen.slice(2)].join("\n"));
    await page.locator("#datei").setInputFiles(datei);
    // the header follows the model; a page that stopped drawing never gets there
    const gezeigt = await page.waitForFunction((n) => document.getElementById("kopf").textContent.length === n, n,
                                               { timeout: 10000 }).then(() => true, () => false);
    if (!gezeigt) {
      pruefe(`a lesson with a header of ${n} letters is shown`, false);
      continue;
    }
    const l = await page.evaluate(() => {
      const kopf = document.getElementById("kopf"), tafel = document.getElementById("tafel").getBoundingClientRect();
      return { tafel: [tafel.left, tafel.right], breite: innerWidth, weit: document.documentElement.scrollWidth,
               ende: getComputedStyle(kopf).textOverflow, gekuerzt: kopf.scrollWidth > kopf.clientWidth,
               ganz: kopf.title === kopf.textContent };
    });
    pruefe(`a header of ${n} letters ends in "…", whole in its tooltip, and the panel stays on the screen`,
           l.ende === "ellipsis" && l.gekuerzt && l.ganz && l.tafel[1] <= l.breite && l.tafel[0] >= l.breite - 175 &&
           l.weit <= l.breite, JSON.stringify(l));
    await gleichDemExport(page, "and the picture is the export's of that lesson", ["--lesson", datei]);
  }
  pruefe("with no error on the page", fehlerImBild.length === 0, fehlerImBild.join("; "));
  await page.close();
}
// The module refuses a picture it cannot hold, says why and draws the next; a frame that
// fails names its error in the message area, and the next frame draws again.
{
  const page = await neueSeite(context);
  const antworten = await page.evaluate(() => {
    const m = window.phasenlauf;
    return [[1233418, 672, 1], [8600000, 672, 1], [826, 672, 1e4], [0, 672, 1]].map(([w, h, s]) => {
      try {
        const zeiger = m._pl_zeichnen(w, h, s), fehler = m.UTF8ToString(m._pl_fehler());
        const danach = m._pl_zeichnen(826, 672, 1) !== 0 && m._pl_bildBreite() === 826 && m._pl_bildHoehe() === 672;
        return { groesse: `${w}x${h}@${s}`, zeiger, fehler, danach };
      } catch (e) {
        return { groesse: `${w}x${h}@${s}`, geworfen: String(e) };
      }
    });
  });
  pruefe("the module refuses a picture too large, in German, and draws the next",
         antworten.every((a) => a.zeiger === 0 && /Bildpunkten/.test(a.fehler) && a.danach), JSON.stringify(antworten));
  await page.evaluate(() => {
    const m = window.phasenlauf, zeichnen = m._pl_zeichnen;
    m._pl_zeichnen = () => {
      m._pl_zeichnen = zeichnen;
      throw new RangeError("Probe");
    };
  });
  await page.locator('.regler[data-p="0"] input').fill("300");
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
  const meldung = await page.locator("#meldung").isVisible() ? await page.locator("#meldung").textContent() : "";
  pruefe("a frame's error is named", meldung === "Das Diagramm ließ sich nicht zeichnen: Probe", meldung);
  await gleichDemExport(page, "and the next frame draws", ["--R", "300"]);
  await page.close();
}
// Downloads: the picture as PNG and SVG and the numbers as CSV are the export's files.
{
  const page = await neueSeite(context, "?R=20&C=10&L=300&f=90&view=leistung");
  const args = ["--R", "20", "--C", "10", "--L", "300", "--f", "90", "--view", "leistung"];
  const faelle = [
    { knopf: "Bild als SVG", endung: "svg", args: [], name: "" },
    { knopf: "Zahlen als CSV", endung: "csv", args: [], name: "" },
    { knopf: "CSV mit Dezimalpunkt", endung: "csv", args: ["--csv", "international"], name: " Dezimalpunkt" },
    { knopf: "Bild als PNG", endung: "png", args: [], name: "" },
  ];
  for (const f of faelle) {
    const [download] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: f.knopf }).click()]);
    const geladen = join(arbeit, "geladen." + f.endung), export_ = join(arbeit, "export." + f.endung);
    await download.saveAs(geladen);
    execFileSync(desktop, ["--export", export_, ...args, ...f.args], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
    const gleich = f.endung === "png" ? unterschied(geladen, export_) === "0"
                 : f.endung === "csv" ? gleicheZahlen(readFileSync(geladen, "utf8"), readFileSync(export_, "utf8"))
                 : readFileSync(geladen).equals(readFileSync(export_));
    pruefe(`"${f.knopf}" gives the export's file`, gleich, download.suggestedFilename());
    // As the desktop proposes; the CSV for programs apart from the other.
    pruefe(`and names it as the desktop does`,
           download.suggestedFilename() === "Leistung Reihenschaltung R20 C10 L300 f90" + f.name + "." + f.endung,
           download.suggestedFilename());
  }
  await page.close();
}
// "Als Lektion speichern": the file, opened by the desktop, shows what the page showed.
{
  const page = await neueSeite(context, "?R=20&C=10&L=300&f=90&circuit=parallel&view=leistung&values=eff");
  const [download] = await Promise.all([page.waitForEvent("download"),
    page.getByRole("button", { name: "Als Lektion speichern" }).click()]);
  const lektion = join(arbeit, "gespeichert.lektion");
  await download.saveAs(lektion);
  await gleichDemExport(page, "a lesson saved in the page is, on the desktop, the page's picture", ["--lesson", lektion]);
  const kopf = await page.locator("#kopf").textContent();
  pruefe("and is named after the header", download.suggestedFilename() === kopf + ".lektion", download.suggestedFilename());
  await page.close();
}
// The measuring cursor by a click in the curves: the address has its time, and the
// picture is the export's with --cursor at that time; → moves it on, Esc takes it away.
{
  const page = await neueSeite(context);
  await page.locator("#diagramm").click({ position: { x: 420, y: 500 } });
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => new URLSearchParams(location.search).get("cursor") === String(window.phasenlauf._pl_cursor()));
  const t = new URL(page.url()).searchParams.get("cursor");
  pruefe("a click sets the cursor, in the address", t !== null && Number(t) > 0, t);
  await gleichDemExport(page, "the cursor's picture is the export's with --cursor", ["--cursor", String(t)]);
  await page.keyboard.press("Escape");
  await gleichDemExport(page, "Esc takes it away", []);
  await page.close();
}
// Other screens: a whiteboard's 1024 × 768 draws on the area it leaves beside the panel,
// the page without scrolling; a phone's narrow one shows the least area scaled down; an
// odd height at 150 % has the export's rows (569 × 1.5 rounds up to 854 there).
for (const [w, h, flaeche, skala = 1] of [[1024, 768, [1024 - 175, 768 - 27]], [480, 800, [660, 540]],
                                          [700 + 175, 569 + 27, [700, 569], 1.5]]) {
  const ctx = await browser.newContext({ viewport: { width: w, height: h }, deviceScaleFactor: skala });
  const page = await neueSeite(ctx);
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
  const groesse = await page.evaluate(() => {
    const c = document.getElementById("diagramm"), r = c.getBoundingClientRect();
    return { breite: c.width, hoehe: c.height, gezeigt: r.width, hoch: document.documentElement.scrollHeight,
             weit: document.documentElement.scrollWidth };
  });
  const geraet = flaeche.map((n) => Math.round(n * skala));
  pruefe(`at ${w} × ${h}, ${skala * 100} %, the picture is ${flaeche.join(" × ")}, ${geraet.join(" × ")} pixels`,
         groesse.breite === geraet[0] && groesse.hoehe === geraet[1], JSON.stringify(groesse));
  await gleichDemExport(page, `and the export of that size`, ["--size", flaeche.join("x"), "--scale", String(skala)]);
  if (w > h) pruefe("and the page needs no scrolling", groesse.hoch <= h && groesse.weit <= w, JSON.stringify(groesse));
  else pruefe("and is shown across the screen's width", groesse.gezeigt <= w && groesse.gezeigt >= 0.9 * w && groesse.weit <= w,
              JSON.stringify(groesse));
  await ctx.close();
}

// The help: F1 opens it; each part shows its guide's headings, with the anchors the links
// use, and every link leads to a part and a heading there; Esc closes it.
{
  const page = await neueSeite(context);
  await page.keyboard.press("F1");
  const dialog = page.getByRole("dialog", { name: "Hilfe" });
  await dialog.waitFor({ state: "visible" });
  const teile = { "seite.md": "docs/seite.md", "anleitung.md": "docs/anleitung.md", "lektionen.md": "docs/lektionen.md" };
  const wurzel = join(new URL(".", import.meta.url).pathname, "..", "..");
  const links = [];
  for (const [teil, datei] of Object.entries(teile)) {
    await page.locator(`#hilfe nav [data-teil="${teil}"]`).click();
    const erwartet = readFileSync(join(wurzel, datei), "utf8").split("\n")
      .filter((z) => /^#{1,3} /.test(z)).map((z) => z.replace(/^#+ /, "").replace(/`/g, ""));
    const gezeigt = await page.locator("#hilfe article :is(h1, h2, h3)").allTextContents();
    pruefe(`the help's part ${teil} shows its guide's headings`, JSON.stringify(gezeigt) === JSON.stringify(erwartet),
           gezeigt.length + " of " + erwartet.length);
    for (const ziel of await page.locator("#hilfe article a[data-ziel]").evaluateAll((a) => a.map((x) => x.dataset.ziel)))
      links.push([teil, ziel]);
  }
  const tot = [];
  for (const [teil, ziel] of links) {
    const [datei, anker] = ziel.split("#");
    await page.evaluate(([d, a]) => window.hilfeZeigen(d, a), [datei || teil, anker || ""]);
    const da = (await page.locator("#hilfe").getAttribute("data-teil")) === (datei || teil) &&
               (!anker || (await page.locator(`#hilfe article [id="${anker}"]`).count()) === 1);
    if (!da) tot.push(`${teil} → ${ziel}`);
  }
  pruefe("every link of the help leads somewhere", links.length > 10 && tot.length === 0, tot.join(", ") || `${links.length} links`);
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "hidden" });
  pruefe("Esc closes the help", !(await dialog.isVisible()));
  await page.close();
}
await context.close();

// Offline: the one-file page from file://, and the served page reloaded without network.
{
  const ctx = await browser.newContext({ viewport: ENTWURF });
  const datei = await ctx.newPage();
  await datei.goto("file://" + join(seite, "phasenlauf.html"));
  await datei.waitForFunction(() => window.phasenlauf !== undefined);
  await gleichDemExport(datei, "the page as one file, from file://, draws the start picture", []);
  await datei.keyboard.press("F1");
  await datei.locator("#hilfe h1").waitFor();
  pruefe("and has its help", (await datei.locator("#hilfe h1").textContent()) === "Phasenlauf im Browser");
  await datei.close();
  const page = await neueSeite(ctx);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // now under the worker's hand
  await page.waitForFunction(() => window.phasenlauf !== undefined);
  await ctx.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.phasenlauf !== undefined);
  await gleichDemExport(page, "reloaded offline, the page draws the start picture", []);
  await ctx.close();
}

// The sweep's delay and step stay within the desktop's bounds, whatever is typed: the
// field shows what the model took.
{
  const page = await browser.newPage();
  await page.goto(adresse);
  await page.waitForFunction(() => window.phasenlauf !== undefined);
  const abweichend = [];
  for (const [feld, eingabe, soll] of [["#intervall", "999", 50], ["#intervall", "0", 1], ["#intervall", "-5", 1],
                                       ["#intervall", "1e10", 50], ["#intervall", "7", 7], ["#schritt", "99", 20],
                                       ["#schritt", "-1", 0], ["#schritt", "3", 3]]) {
    // Typed and left in one go, so that no frame's mirror of the model comes between.
    const [angezeigt, modell] = await page.evaluate(([f, text]) => {
      const e = document.querySelector(f);
      e.value = text;
      e.dispatchEvent(new Event("change"));
      return [e.value, f === "#intervall" ? window.phasenlauf._pl_intervall() : window.phasenlauf._pl_schritt()];
    }, [feld, eingabe]);
    if (+angezeigt !== soll || modell !== soll) abweichend.push(`${feld} ${eingabe}: shows ${angezeigt}, model ${modell}, not ${soll}`);
  }
  pruefe("the sweep's delay and step keep the desktop's bounds", abweichend.length === 0, abweichend.join("; "));
  await page.close();
}
// The sweep at 1 ms: the steps of R over one measured second of the page's own clock.
{
  const page = await browser.newPage();
  await page.goto(adresse);
  await page.waitForFunction(() => window.phasenlauf !== undefined);
  await page.getByLabel("R ändern").check();
  await page.getByRole("button", { name: "Simulation" }).click();
  const schritte = await page.evaluate(
    () => new Promise((fertig) => {
      const m = window.phasenlauf;
      let summe = 0, vorher = m._pl_wert(0);
      const beginn = performance.now();
      function zaehlen() {
        const jetzt = m._pl_wert(0);
        summe += Math.abs(jetzt - vorher);
        vorher = jetzt;
        if (performance.now() - beginn < 1000) requestAnimationFrame(zaehlen);
        else fertig(summe * 1000 / (performance.now() - beginn));
      }
      requestAnimationFrame(zaehlen);
    }));
  console.log(`sweep at 1 ms: ${Math.round(schritte)} steps per second`);
  pruefe("the sweep makes at least 500 steps a second", schritte >= 500, Math.round(schritte) + "");
  await page.close();
}

await browser.close();
server.close();
if (!process.env.BEHALTEN) rmSync(arbeit, { recursive: true, force: true });
else console.log(arbeit);
console.log(fehler ? `${fehler} failed` : "all passed");
process.exit(fehler ? 1 : 0);
