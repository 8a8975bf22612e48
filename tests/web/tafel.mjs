// The page's panel in Debian's Chromium: for lessons of every panel tag and of groups too
// low for their controls, the page shows the controls the window shows (as the window lists
// them itself); the track bars' keys, a press beside the thumb and the −/+ buttons move them
// as the window's do; and the panel fits every screen from a phone to 4K, with the task's
// description in sight on a whiteboard.
// Usage: node tafel.mjs SEITE_ORDNER TAFELLISTE
import { chromium } from "playwright-core";
import { bedienen } from "./server.mjs";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [seite, tafelliste] = process.argv.slice(2);
const wurzel = join(new URL(".", import.meta.url).pathname, "..", "..");
const arbeit = mkdtempSync(join(tmpdir(), "tafel-"));
let fehler = 0;
const pruefe = (name, gut, zusatz = "") => {
  console.log(`${gut ? "ok" : "FAILED"}: ${name}${zusatz ? " (" + zusatz + ")" : ""}`);
  if (!gut) fehler++;
};

// A lesson of one task: its flags, its tags after the four track bars, its description.
const regler = (tag, caption, min = "1") => [tag, "1000", min, "100", "50", caption];
function lektion(titel, flaggen, frequenzZeilen, tags) {
  return ["[", titel, "[1", flaggen, ...regler("#1", "R (Ohm) =", "0"), ...regler("#2", "C (µF) ="),
          ...regler("#3", "L (mH) ="), "#4", String(frequenzZeilen), ...regler("", "f (Hz) =", "0").slice(1),
          ...tags, "[", "Die Aufgabe.", "[#]", ""].join("\n");
}
const lektionen = [
  { name: "every box, every radio button, both frequency rows",
    text: lektion("Alles", "0100000011110", 3, [
      "#5", "Widerstand", "117", "#6", "Kondensator", "#7", "Spule",
      "#8", "Ersatz eins", "#8b", "Ersatz zwei", "#8c", "Ersatz drei", "#C4a", "#C5", "#C6a",
      "#RX", "122", "R ändern", "C ändern", "L ändern", "f ändern", "nichts ändern", "#R6", "auch nichts", "#R2",
      "#L5", "Zeile eins", "#L6", "Zeile zwei"]) },
  { name: "groups too low: one box, no radio button, no frequency row",
    text: lektion("Knapp", "0110010011110", 1, [
      "#5", "Widerstand", "20", "#6", "Kondensator", "#7", "Spule", "#8", "Ersatz",
      "#RX", "24", "R ändern", "C ändern", "L ändern", "f ändern", "fünf", "#L5", "nicht zu sehen"]) },
  { name: "the fixed radio group, two frequency rows, the rest of the tags",
    text: lektion("Fest", "0110010011110", 2, [
      "#H", "861", "#1S", "7", "#5", "Widerstand", "40", "#C1", "#C2a", "#C3a", "#C4",
      "#R", "a", "b", "c", "d", "e", "#R6", "f", "#R4", "#L5", "oben", "#12S", "unten",
      "#L1", "1", "#L2", "2", "#L3", "3", "#L4", "4", "#Parallel", "#Resonanzkurve",
      "#Effektivwerte", "#Achsen", "#Logarithmisch", "#AusschnittF0", "#U", "#Sb"]) },
  { name: "the sweep's group hidden, the power view", text: lektion("Ohne Simulation", "0110000011110", 1, ["#Leistung", "#Drehen"]) },
];
lektionen.forEach((l, i) => writeFileSync((l.datei = join(arbeit, `tafel${i}.lektion`)), l.text));
for (const datei of ["rc-glied.lektion", "reihenschwingkreis-resonanz-suchen.lektion", "kondensator-und-spule-einzeln.lektion"])
  lektionen.push({ name: datei, datei: join(wurzel, "lektionen", datei) });

const { server, adresse } = await bedienen(seite);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const geladen = (page) => page.waitForFunction(() => window.phasenlauf !== undefined);
async function bild(page) {
  await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
}

// The panel's controls the page shows, by the window's names: a control counts where some
// of it has a box on the screen; a checked box or radio button says so.
const gezeigt = (page) => page.evaluate(() => {
  const zuSehen = (e) => {
    const r = e.getBoundingClientRect();
    return (e.checkVisibility() && r.width > 0 && r.height > 0) || [...e.children].some(zuSehen);
  };
  return [...document.querySelectorAll("#tafel [data-teil]")].filter(zuSehen)
    .map((e) => e.dataset.teil + (e.querySelector("input:checked") ? " an" : ""));
});

// The same controls as the window's, lesson by lesson, each opened on a fresh start as the
// window's list opens it (a group's height a task does not give stays the one before); and
// the comparison sees a difference.
for (const l of lektionen) {
  const page = await browser.newPage({ viewport: { width: 1001, height: 699 } });
  await page.goto(adresse);
  await geladen(page);
  {
    const vorher = await page.locator("#kopf").textContent();
    await page.setInputFiles("#datei", l.datei);
    await page.waitForFunction((titel) => document.getElementById("kopf").textContent !== titel, vorher);
    await bild(page);
    const meldung = await page.locator("#meldung").isVisible() ? await page.locator("#meldung").textContent() : "";
    const fenster = execFileSync(tafelliste, [l.datei], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } })
      .toString().split("\n").filter(Boolean).sort();
    const web = (await gezeigt(page)).sort();
    pruefe(`${l.name}: the page shows the window's controls`, !meldung && web.join() === fenster.join(),
           meldung || `window ${fenster.join(" ")}; page ${web.join(" ")}`);
    if (l === lektionen[0])
      pruefe("the spare boxes and radio buttons show their captions",
             (await page.getByLabel("Ersatz drei").isVisible()) && (await page.getByLabel("auch nichts").isVisible()) &&
             (await page.locator("#tafel").getByText("Zeile zwei").isVisible()));
    if (l === lektionen[1]) {
      const fenster0 = execFileSync(tafelliste, [lektionen[0].datei], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } })
        .toString().split("\n").filter(Boolean).sort();
      pruefe("the comparison tells two lessons' panels apart", web.join() !== fenster0.join());
    }
  }
  await page.close();
}

// The track bar's keys, a press beside its thumb, and the −/+ buttons, as on the desktop:
// the arrows a unit, the page keys five (its page step), Home and End the ends; R from 0
// to 1000 at 50.
{
  const page = await browser.newPage({ viewport: { width: 1001, height: 699 } });
  await page.goto(adresse);
  await geladen(page);
  // At the start, the sweep's fields: −/+ a unit within their bounds, shown as the model took it.
  const lauf = async (teil, s) => {
    await page.locator(`[data-teil="${teil}"] button[data-schritt="${s}"]`).click();
    return page.locator(`[data-teil="${teil}"] input`).inputValue();
  };
  const feldwerte = [await lauf("rx2", 1), await lauf("rx2", 1), await lauf("Rx1", -1), await lauf("Rx1", 1),
                     await page.evaluate(() => [window.phasenlauf._pl_schritt(), window.phasenlauf._pl_intervall()].join())];
  pruefe("the sweep's −/+ step its delay and step within their bounds", feldwerte.join(";") === "2;3;1;2;3,2", feldwerte.join(";"));

  await page.setInputFiles("#datei", lektionen[0].datei);
  await page.waitForFunction(() => document.getElementById("kopf").textContent === "Alles");
  const wert = () => page.evaluate(() => window.phasenlauf._pl_wert(0));
  const schieber = page.locator('[data-teil="TB1"]');
  const abweichend = [];
  for (const [taste, soll] of [["ArrowRight", 51], ["ArrowUp", 52], ["ArrowLeft", 51], ["ArrowDown", 50],
                               ["PageUp", 55], ["PageDown", 50], ["End", 1000], ["PageUp", 1000], ["Home", 0],
                               ["ArrowLeft", 0], ["PageDown", 0]]) {
    await schieber.press(taste);
    const ist = await wert();
    if (ist !== soll) abweichend.push(`${taste}: ${ist}, not ${soll}`);
  }
  pruefe("the track bar's keys move it as the desktop's", abweichend.length === 0, abweichend.join("; "));

  const knopf = (s) => page.locator(`[data-teil="s13"] button[data-schritt="${s}"]`);
  await knopf(1).click();
  await knopf(1).click();
  await knopf(-1).click();
  pruefe("a click on + or − is one unit", (await wert()) === 1, String(await wert()));
  const kasten = await knopf(1).boundingBox();
  pruefe("the −/+ buttons are at least 24 px a side", kasten.width >= 24 && kasten.height >= 24,
         `${kasten.width} × ${kasten.height}`);
  // Held, + repeats one unit at a time; let go, it stops.
  await knopf(1).hover();
  await page.mouse.down();
  const gesehen = await page.evaluate(() => new Promise((fertig) => {
    const werte = [];
    (function schauen() {
      const w = window.phasenlauf._pl_wert(0);
      if (werte[werte.length - 1] !== w) werte.push(w);
      if (w >= 5) fertig(werte);
      else requestAnimationFrame(schauen);
    })();
  }));
  await page.mouse.up();
  const losgelassen = await wert();
  await bild(page);
  await bild(page);
  pruefe("held, + repeats unit by unit and stops when let go",
         gesehen.join() === "2,3,4,5" && (await wert()) === losgelassen, `${gesehen.join()} then ${await wert()}`);

  // A press beside the thumb: five towards it at once, then on until the thumb is under it.
  await page.evaluate(() => window.phasenlauf._pl_setzen(0, 600));
  await bild(page);
  const r = await schieber.boundingBox();
  const x = r.x + r.width * 0.75, daumen = 18;
  const unter = Math.round(Math.max(0, Math.min(1, (x - r.x - daumen / 2) / (r.width - daumen))) * 1000);
  await page.mouse.move(x, r.y + r.height / 2);
  await page.mouse.down();
  const zuerst = await wert();
  await page.waitForFunction((u) => window.phasenlauf._pl_wert(0) === u, unter, { timeout: 20000 }).catch(() => {});
  await page.mouse.up();
  pruefe("a press beside the thumb steps five towards it, held until the thumb is under it",
         zuerst === 605 && (await wert()) === unter, `first ${zuerst}, then ${await wert()}, under the pointer ${unter}`);

  // The help says what the page's controls do, in the guide's place for the desktop's.
  await page.keyboard.press("F1");
  await page.locator('#hilfe nav [data-teil="anleitung.md"]').click();
  const abschnitt = await page.locator("#hilfe article").evaluate((a) => {
    const h = a.querySelector("#die-bedienelemente-rechts");
    return h ? h.nextElementSibling.textContent : "";
  });
  pruefe("the help tells the page's −/+ and keys, not the desktop's spin button",
         abschnitt.includes("−") && abschnitt.includes("Pos1") && !abschnitt.includes("kleinen Knopf"), abschnitt.slice(0, 120));
  await page.close();
}

// The panel fits: no sideways scrolling, of the panel or the page, at any screen, a
// lesson's long captions shown; on a whiteboard the description is in sight unscrolled.
{
  const breit = lektionen[0].datei;
  const schirme = [["phone", 360, 740, true], ["whiteboard", 1024, 768], ["Chromebook", 1366, 768],
                   ["full HD", 1920, 1080], ["iPad upright", 810, 1080, true], ["iPad across", 1080, 810, true],
                   ["4K", 3840, 2160]];
  for (const [name, width, height, finger] of schirme) {
    const context = await browser.newContext({ viewport: { width, height }, hasTouch: !!finger, isMobile: false });
    const page = await context.newPage();
    await page.goto(adresse);
    await geladen(page);
    await page.setInputFiles("#datei", breit);
    await page.waitForFunction(() => document.getElementById("kopf").textContent === "Alles");
    await page.evaluate(() => {
      const b = document.getElementById("beispiele");
      b.options[b.options.length - 1].textContent = "Ein recht langer Titel einer Beispiellektion, der nicht passt";
    });
    await bild(page);
    const m = await page.evaluate(() => {
      const t = document.getElementById("tafel"), d = document.documentElement;
      const p = document.querySelector("#beschreibung p").getBoundingClientRect();
      return { tafel: [t.scrollWidth, t.clientWidth], seite: [d.scrollWidth, d.clientWidth],
               beschreibung: p.top + 30 <= Math.min(innerHeight, t.getBoundingClientRect().bottom) };
    });
    pruefe(`${name} ${width} × ${height}: nothing scrolls sideways`,
           m.tafel[0] <= m.tafel[1] && m.seite[0] <= m.seite[1], `panel ${m.tafel.join("/")}, page ${m.seite.join("/")}`);
    if (name === "whiteboard") pruefe("on a whiteboard the description is in sight", m.beschreibung);
    if (finger) {
      const k = await page.locator('[data-teil="s13"] button').first().boundingBox();
      pruefe(`${name}: a finger's −/+ is 44 px high`, k.height >= 44, `${k.width} × ${k.height}`);
      const r = await page.locator('[data-teil="TB1"]').boundingBox();
      await page.touchscreen.tap(r.x + r.width * 0.9, r.y + r.height / 2);
      await bild(page);
      const w = await page.evaluate(() => window.phasenlauf._pl_wert(0));
      pruefe(`${name}: a tap beside the thumb steps five, as a click`, w === 55, String(w));
    }
    await context.close();
  }
}

await browser.close();
server.close();
rmSync(arbeit, { recursive: true, force: true });
process.exit(fehler ? 1 : 0);
