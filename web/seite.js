// The page's face: the panel's controls send intents to the model in the wasm module, and
// once per animation frame the sweep makes its due steps and the diagram is drawn when the
// model changed, at the screen's device pixels, by the same code as on the desktop. The
// address holds the export's options, so a link shows exactly what the class saw.
"use strict";

const GROESSTE = 8192;  // device pixels a side at most, as the module draws them
class Zeichenfehler extends Error {}  // the module's own words why it drew nothing
const GROESSTE_LEKTION = 1 << 20;
// The desktop's track bar: its page step, and how a press beside the thumb repeats [ms];
// its spin buttons' repeat [ms].
const SEITENSCHRITT = 5, ERSTE_SEITENWIEDERHOLUNG = 500, SEITENWIEDERHOLUNG = 50;
const ERSTE_WIEDERHOLUNG = 400, WIEDERHOLUNG = 100;
// Its keys: the arrows a unit, the page keys a page step, Home and End to the ends (the
// browser's own page step is a tenth of the range).
const TASTENSCHRITTE = { ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1,
                         PageUp: SEITENSCHRITT, PageDown: -SEITENSCHRITT, Home: -Infinity, End: Infinity };

// The panel is a form for its labels only: Enter in a field sends nothing anywhere.
document.getElementById("tafel").addEventListener("submit", (e) => e.preventDefault());

Phasenlauf().then(async (m) => {
  const text = (zeiger) => m.UTF8ToString(zeiger);
  // The core's texts by name; a message's {1}, {2} … are what it names.
  const TEXTE = Object.fromEntries(Array.from({ length: m._pl_texte() }, (_, i) => [text(m._pl_textname(i)), text(m._pl_text(i))]));
  const satz = (name, ...teile) => TEXTE[name].replace(/\{(\d)\}/g, (platz, n) => teile[n - 1] ?? platz);
  if (!m._pl_start()) throw new Error(satz("schriftFehlt"));
  const $ = (sel) => document.querySelector(sel);
  const $$ = (sel) => [...document.querySelectorAll(sel)];
  const canvas = $("#diagramm");
  const ctx = canvas.getContext("2d");
  const regler = $$(".regler");
  const KLEINSTE = [m._pl_kleinste(0), m._pl_kleinste(1)];  // a smaller area shows it scaled down
  // The page's controls by the window's names for them, in the module's order.
  const elemente = Array.from({ length: m._pl_elemente() }, (_, i) => $(`[data-teil="${text(m._pl_elementname(i))}"]`));
  const frequenzzeilen = $$("#tafel .zeile");  // the frequency group's extra rows
  let gezeichnet = -1, gespiegelt = -1, skala = 0;
  // The drawing area in logical pixels: what the page leaves beside the panel, as the
  // window's is, shown smaller where that is less than the least, and no larger than the
  // module draws at the screen's ratio.
  let breite = 0, hoehe = 0, verkleinert = 1, leinwandGroesse = "";
  const flaeche = $("#flaeche");
  function flaecheMessen() {
    const r = flaeche.getBoundingClientRect(), hoechstens = Math.floor(GROESSTE / geraeteskala());
    breite = Math.min(hoechstens, Math.max(KLEINSTE[0], Math.floor(r.width)));
    hoehe = Math.min(hoechstens, Math.max(KLEINSTE[1], Math.floor(r.height)));
    verkleinert = Math.min(1, r.width / breite, r.height / hoehe);
    gezeichnet = -1;
  }
  new ResizeObserver(flaecheMessen).observe(flaeche);

  // Strings into the module's memory for one call.
  function mitText(s, tun) {
    const laenge = m.lengthBytesUTF8(s) + 1, zeiger = m._malloc(laenge);
    m.stringToUTF8(s, zeiger, laenge);
    try { return tun(zeiger); } finally { m._free(zeiger); }
  }

  function melden(meldung) {
    $("#meldung").textContent = meldung;
    $("#meldung").hidden = !meldung;
  }
  // Another message beside one already shown (the address', the offline use').
  const dazumelden = (meldung) => melden($("#meldung").hidden ? meldung : $("#meldung").textContent + "\n" + meldung);
  $("#meldung").addEventListener("click", () => melden(""));
  document.addEventListener("keydown", (e) => e.key === "Escape" && melden(""));

  // The screen's device pixels per CSS pixel, the browser's zoom included: the picture is
  // drawn at exactly these, so it is crisp at every zoom.
  const geraeteskala = () => Math.min(4, Math.max(0.5, window.devicePixelRatio || 1));
  flaecheMessen();

  // Drawn when the model changed, the ratio or the area did, or the phasors turn; the
  // controls follow only a change of the model. Throws where the module cannot draw.
  function zeichnen() {
    const stand = m._pl_stand(), s = geraeteskala();
    if (s !== skala) {  // another screen or zoom: the area's cap changes with it
      skala = s;
      flaecheMessen();
    }
    if (!breite || (stand === gezeichnet && !m._pl_drehen())) return;
    const zeiger = m._pl_zeichnen(breite, hoehe, s);
    if (!zeiger) throw new Zeichenfehler(text(m._pl_fehler()));
    gezeichnet = stand;
    const w = m._pl_bildBreite(), h = m._pl_bildHoehe();
    const groesse = `${w}x${h}/${s}/${verkleinert}`;
    if (groesse !== leinwandGroesse) {
      leinwandGroesse = groesse;
      canvas.width = w;
      canvas.height = h;
      // A picture's pixel on each of the screen's (where the area is not too small).
      canvas.style.width = (w / s) * verkleinert + "px";
      canvas.style.height = (h / s) * verkleinert + "px";
    }
    ctx.putImageData(new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, zeiger, w * h * 4), w, h), 0, 0);
    if (!performance.getEntriesByName("erstes Bild").length) performance.mark("erstes Bild");
    if (stand !== gespiegelt) {
      gespiegelt = stand;
      spiegeln();
    }
  }

  // The controls follow the model, as the desktop's do.
  // A property written only where it differs: a rewritten text or flag makes the browser lay
  // out and paint the panel again, at every step of a sweep.
  const setze = (e, feld, wert) => e[feld] !== wert && (e[feld] = wert);
  const attribut = (e, name, wert) => e.getAttribute(name) !== wert && e.setAttribute(name, wert);
  function spiegeln() {
    const kopf = $("#kopf"), ueberschrift = text(m._pl_ueberschrift()) || satz("programm");
    setze(kopf, "textContent", ueberschrift);
    setze(kopf, "title", ueberschrift);
    regler.forEach((f, p) => {
      const input = f.querySelector("input");
      setze(input, "min", String(m._pl_min(p)));
      setze(input, "max", String(m._pl_max(p)));
      setze(input, "value", String(m._pl_position(p)));
      const beschriftung = text(m._pl_beschriftung(p));
      setze(f.querySelector(".text"), "textContent", beschriftung);
      const name = beschriftung.replace(/\s*=\s*$/, "");
      if (input.getAttribute("aria-label") !== name) {
        input.setAttribute("aria-label", name);
        f.querySelectorAll(".spin button").forEach((b) => b.setAttribute("aria-label", satz(b.dataset.schritt > 0 ? "hoeher" : "niedriger", name)));
      }
      setze(f.querySelector("output"), "textContent", String(m._pl_wert(p)));
    });
    $$("[data-g]").forEach((g) => setze(g, "hidden", !m._pl_sichtbar(+g.dataset.g)));
    // What a group too low for it cuts off, as the window's panel does.
    elemente.forEach((e, i) => setze(e, "hidden", !m._pl_gezeigt(i)));
    frequenzzeilen.forEach((z, i) => setze(z, "textContent", text(m._pl_frequenztext(i))));
    $$("#bauteile input").forEach((c) => {
      setze(c, "checked", !!m._pl_kasten(+c.dataset.k));
      setze(c.parentElement.querySelector(".text"), "textContent", text(m._pl_kastentext(+c.dataset.k)));
    });
    $$("#auswahl input").forEach((r) => {
      setze(r, "checked", +r.value === m._pl_auswahl());
      setze(r.parentElement.querySelector(".text"), "textContent", text(m._pl_knopftext(+r.value)));
    });
    setze($(`#schaltart input[value=${m._pl_parallel() ? "parallel" : "reihe"}]`), "checked", true);
    setze($("#intervall"), "value", String(m._pl_intervall()));
    setze($("#schritt"), "value", String(m._pl_schritt()));
    setze($("#simulation"), "textContent", satz(m._pl_simlauf() ? "stopp" : "simulation"));
    schalterKnoepfe.forEach(([b, a]) => attribut(b, "aria-pressed", String(!!m._pl_aktionAn(a.i))));
    setze($("#beschreibung p"), "textContent", text(m._pl_beschreibung()));
    const aufgaben = m._pl_aufgaben(), auswahl = $("#aufgabe");
    setze($("#aufgabeFeld"), "hidden", aufgaben < 2);
    if (auswahl.options.length !== aufgaben)
      auswahl.replaceChildren(...Array.from({ length: aufgaben }, (_, i) => new Option(text(m._pl_aufgabentitel(i)), i)));
    setze(auswahl, "value", String(m._pl_aufgabe()));
    nachlaufen();
  }

  // The table read aloud and the address follow once the model rests a moment: a screen
  // reader would read every step of a slider's drag or a sweep, and a browser slows a page
  // that rewrites its address every frame.
  let nachlauf = 0;
  function nachlaufen() {
    clearTimeout(nachlauf);
    nachlauf = setTimeout(() => {
      $("#tabelle").textContent = text(m._pl_tabelle(breite, hoehe));
      adresseSchreiben();
    }, 150);
  }

  // --- A lesson from a file (chooser or drop) or from the examples; an error leaves all.
  async function lektionOeffnen(datei) {
    if (datei.size > GROESSTE_LEKTION) {
      melden(satz("lektionZuGross", datei.name));
      return;
    }
    const bytes = new Uint8Array(await datei.arrayBuffer());
    const zeiger = m._malloc(Math.max(1, bytes.length));
    m.HEAPU8.set(bytes, zeiger);
    const fehler = mitText(datei.name, (name) => text(m._pl_lektion(zeiger, bytes.length, name)));
    m._free(zeiger);
    melden(fehler);
  }
  $("#datei").addEventListener("change", (e) => e.target.files[0] && lektionOeffnen(e.target.files[0]));
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    const datei = e.dataTransfer.files[0];
    if (datei) lektionOeffnen(datei);
  });
  for (let i = 0; i < m._pl_beispiele(); i++)
    text(m._pl_beispieltitel(i)).split("\n").filter(Boolean).forEach((titel, aufgabe) =>
      $("#beispiele").add(new Option(titel, `${i}:${aufgabe}`)));
  $("#beispiele").addEventListener("change", (e) => {
    if (!e.target.value) return;
    const [i, aufgabe] = e.target.value.split(":").map(Number);
    beispielOeffnen(i, aufgabe);
    e.target.value = "";
  });
  function beispielOeffnen(i, aufgabe) {
    melden(text(m._pl_beispiel(i)));
    if (aufgabe > 0) m._pl_aufgabeWaehlen(aufgabe);
  }
  $("#aufgabe").addEventListener("change", (e) => m._pl_aufgabeWaehlen(+e.target.value));

  // --- The measuring cursor: a click, a drag or a touch in the curves; with the diagram
  // focused the arrow keys move it a column and Esc takes it away.
  function zeigen(e) {
    const r = canvas.getBoundingClientRect();
    if (m._pl_cursorBei(breite, hoehe, (e.clientX - r.left) * breite / r.width)) canvas.focus();
  }
  canvas.addEventListener("pointerdown", (e) => {
    if (e.button !== 0) return;
    canvas.setPointerCapture(e.pointerId);
    zeigen(e);
  });
  canvas.addEventListener("pointermove", (e) => canvas.hasPointerCapture(e.pointerId) && zeigen(e));
  canvas.style.touchAction = "none";  // a finger's drag moves the cursor, not the page
  canvas.addEventListener("keydown", (e) => {
    if (m._pl_cursor() < 0) return;
    if (e.key === "Escape") m._pl_cursorWeg();
    else if (e.key === "ArrowLeft" || e.key === "ArrowRight")
      m._pl_cursorSchieben(breite, hoehe, e.key === "ArrowRight" ? 1 : -1);
    else return;
    e.preventDefault();
  });

  // --- Pictures and numbers as downloads, named as the desktop proposes; the table as
  // text on the clipboard.
  function herunterladen(inhalt, typ, name) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(inhalt instanceof Blob ? inhalt : new Blob([inhalt], { type: typ }));
    a.download = name;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  }
  const bildname = (endung) => text(m._pl_dateiname(breite, hoehe)) + "." + endung;
  const speichern = {
    bildPng: () => canvas.toBlob((b) => herunterladen(b, "image/png", bildname("png")), "image/png"),
    bildSvg: () => herunterladen(text(m._pl_svg(breite, hoehe)), "image/svg+xml", bildname("svg")),
    // Its byte order mark, which the text decoder takes away, for a German spreadsheet.
    csv: () => herunterladen("\uFEFF" + text(m._pl_csv(breite, hoehe, 0)), "text/csv", bildname("csv")),
    // Both CSVs saved side by side keep apart: the one for programs says so in its name.
    csvPunkt: () => herunterladen(text(m._pl_csv(breite, hoehe, 1)), "text/csv", bildname("csv").replace(/\.csv$/, " Dezimalpunkt.csv")),
    lektionSpeichern: () => herunterladen(text(m._pl_lektionstext()), "text/plain", text(m._pl_lektionsdateiname())),
  };
  // Where the browser keeps the clipboard from the page (plain http, or refused), through a
  // selected text field, as browsers have long let a click copy; else the page says so.
  async function kopieren(inhalt) {
    try {
      await navigator.clipboard.writeText(inhalt);
      return;
    } catch {}
    const feld = document.createElement("textarea"), fokus = document.activeElement;
    feld.value = inhalt;
    feld.readOnly = true;
    feld.className = "nur-vorlesen";
    feld.setAttribute("aria-hidden", "true");
    document.body.append(feld);
    feld.select();
    let kopiert = false;
    try {
      kopiert = document.execCommand("copy");
    } catch {}
    feld.remove();
    if (fokus) fokus.focus();
    if (!kopiert)
      melden(satz("zwischenablageVerweigert"));
  }

  // --- The help comes in a script of its own, loaded the first time it is asked for
  // (the page as one file has it already).
  let hilfeGeladen = null;
  function hilfe() {
    hilfeGeladen = hilfeGeladen || (window.hilfeZeigen ? Promise.resolve() : new Promise((fertig, fehlgeschlagen) => {
      const skript = document.createElement("script");
      skript.src = "hilfe.js";
      skript.onload = fertig;
      skript.onerror = () => {
        hilfeGeladen = null;
        fehlgeschlagen();
      };
      document.body.append(skript);
    }));
    hilfeGeladen.then(() => window.hilfeZeigen(), () => melden(satz("hilfeLaedtNicht")));
  }
  // The guides' key lists from the module's table of actions, as the desktop's help has them.
  window.hilfeTasten = (md) => mitText(md, (zeiger) => text(m._pl_hilfetext(zeiger)));

  // --- The ±1 buttons, as the desktop's spin buttons: a step at the press, again after
  // 400 ms and then every 100 ms while held; off the button the repeat pauses.
  function wiederholend(knopf, schritt) {
    let wecker = 0, drauf = false;
    const los = () => {
      clearTimeout(wecker);
      wecker = 0;
      drauf = false;
    };
    knopf.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();  // no focus taken, no text chosen by a long touch
      drauf = true;
      schritt();
      const weiter = () => {
        if (drauf) schritt();
        wecker = setTimeout(weiter, WIEDERHOLUNG);
      };
      wecker = setTimeout(weiter, ERSTE_WIEDERHOLUNG);
    });
    knopf.addEventListener("pointerleave", () => (drauf = false));
    knopf.addEventListener("pointerenter", () => (drauf = wecker !== 0));
    ["pointerup", "pointercancel"].forEach((t) => window.addEventListener(t, los));
    knopf.addEventListener("contextmenu", (e) => e.preventDefault());  // a long touch repeats
  }
  // A press on the track beside the thumb, as on the desktop's: five units towards it at
  // once, after 500 ms every 50 ms five more, until the thumb stands under the pointer.
  // Whether it was beside the thumb.
  let seitenlauf = null;
  function neben(e, input, p) {
    if (e.button !== 0) return false;
    const r = input.getBoundingClientRect(), daumen = parseFloat(getComputedStyle(input).getPropertyValue("--daumen"));
    const min = m._pl_min(p), max = m._pl_max(p), spanne = r.width - daumen;
    const mitte = r.left + daumen / 2 + (max > min ? (m._pl_position(p) - min) / (max - min) * spanne : 0);
    if (Math.abs(e.clientX - mitte) <= daumen / 2 || spanne <= 0) return false;  // on the thumb: dragged
    e.preventDefault();
    const ziel = min + Math.round(Math.max(0, Math.min(1, (e.clientX - r.left - daumen / 2) / spanne)) * (max - min));
    const richtung = Math.sign(ziel - m._pl_position(p));
    const schritt = (nah) => {
      const w = m._pl_position(p) + richtung * SEITENSCHRITT;
      if (nah && Math.abs(w - ziel) < 2 * SEITENSCHRITT) {
        m._pl_setzen(p, ziel);
        return false;
      }
      m._pl_setzen(p, w);
      return true;
    };
    input.focus();
    schritt(false);
    const halt = () => {
      clearTimeout(seitenlauf);
      window.removeEventListener("pointerup", halt);
      window.removeEventListener("pointercancel", halt);
    };
    const weiter = () => (seitenlauf = schritt(true) ? setTimeout(weiter, SEITENWIEDERHOLUNG) : 0);
    halt();
    seitenlauf = setTimeout(weiter, ERSTE_SEITENWIEDERHOLUNG);
    window.addEventListener("pointerup", halt);
    window.addEventListener("pointercancel", halt);
    return true;
  }

  // --- The panel's intents.
  regler.forEach((f, p) => {
    const input = f.querySelector("input");
    const setzen = (position) => m._pl_setzen(p, position);
    input.addEventListener("input", () => setzen(+input.value));
    input.addEventListener("keydown", (e) => {
      if (!(e.key in TASTENSCHRITTE) || e.altKey || e.ctrlKey || e.metaKey) return;
      e.preventDefault();
      setzen(Math.max(m._pl_min(p), Math.min(m._pl_max(p), m._pl_position(p) + TASTENSCHRITTE[e.key])));
    });
    // A finger's press beside the thumb is taken too: the browser's own would jump there.
    let genommen = false;
    input.addEventListener("pointerdown", (e) => (genommen = neben(e, input, p)));
    input.addEventListener("touchstart", (e) => genommen && e.preventDefault(), { passive: false });
    f.querySelectorAll(".spin button").forEach((b) => wiederholend(b, () => setzen(m._pl_position(p) + +b.dataset.schritt)));
  });
  // The sweep's fields: the model keeps them within its bounds; the field shows what it took.
  [["#intervall", 0, (n) => m._pl_setIntervall(n), () => m._pl_intervall()],
   ["#schritt", 1, (n) => m._pl_setSchritt(n), () => m._pl_schritt()]].forEach(([feld, welche, setzen, wert]) => {
    const nehmen = (n) => {
      setzen(n);
      $(feld).value = wert();
    };
    $(feld).min = m._pl_grenze(welche, 0);
    $(feld).max = m._pl_grenze(welche, 1);
    $(feld).addEventListener("change", (e) => nehmen(+e.target.value));
    $(feld).parentElement.querySelectorAll(".spin button").forEach((b) =>
      wiederholend(b, () => nehmen(wert() + +b.dataset.schritt)));
  });
  $$("#bauteile input").forEach((c) => c.addEventListener("change", () => m._pl_ankreuzen(+c.dataset.k, c.checked ? 1 : 0)));
  $$("#schaltart input").forEach((r) => r.addEventListener("change", () => m._pl_setParallel(r.value === "parallel" ? 1 : 0)));
  $$("#auswahl input").forEach((r) => r.addEventListener("change", () => m._pl_waehlen(+r.value)));
  $("#simulation").addEventListener("click", () => m._pl_simulation());

  // --- The actions, from the module's table: each button's text and tooltip, each key. What
  // the model does the module does; the rest the page does here, by the action's name.
  const aktionen = JSON.parse(text(m._pl_aktionen())).map((a, i) => ({ ...a, i }));
  const aktion = Object.fromEntries(aktionen.map((a) => [a.name, a]));
  const eigene = {
    ...speichern,
    vollbild: () => (document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen()),
    hilfe,
    lektionOeffnen: () => $("#datei").click(),
    tabelleKopieren: () => kopieren(text(m._pl_tabelle(breite, hoehe))),
  };
  const ausfuehren = (a) => m._pl_ausfuehren(a.i) || eigene[a.name]();
  const schalterKnoepfe = [];
  $$("[data-aktion]").forEach((element) => {
    const a = aktion[element.dataset.aktion];
    if (a.tastentext) element.title = satz("taste", a.tastentext);
    if (element.tagName !== "BUTTON") {  // the file chooser, which its label opens
      element.before(a.text + " ");
      return;
    }
    element.textContent = a.text;
    element.addEventListener("click", () => ausfuehren(a));
    if (a.schalter) schalterKnoepfe.push([element, a]);
  });
  // A letter would type into a field: the keys without Ctrl act only where no field that
  // takes typing has the focus, and not behind the help. F1 and F11 act everywhere.
  const tippfeld = (ziel) => ziel.closest && ziel.closest("textarea, select, [contenteditable], " +
    "input:not([type=range], [type=checkbox], [type=radio], [type=button], [type=file])");
  document.addEventListener("keydown", (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey || e.repeat) return;
    const taste = e.key.length === 1 ? e.key.toUpperCase() : e.key;
    const a = aktionen.find((x) => x.taste === taste && x.umschalt === e.shiftKey);
    if (!a || (taste.length === 1 && (tippfeld(e.target) || document.querySelector("dialog[open]")))) return;
    e.preventDefault();
    ausfuehren(a);
  });

  // --- The address: the export's options, read once at the start by the command line's own
  // reader in the module (a bad value is named as `phasenlauf --export` names it, and the
  // start values are shown), written back as the module names the state. A teacher's own
  // lesson goes along in the fragment, which the browser sends to no server: its text
  // deflated, in base64url.
  const LINKLEKTION = "#lesson=";
  // Characters of a whole address at most: what mail programs, messengers and every browser
  // carry whole; a larger lesson goes as its file.
  const GROESSTE_ADRESSE = 8000;
  async function adresseLesen() {
    if (location.hash.startsWith(LINKLEKTION)) {
      const bytes = await entpacken(location.hash.slice(LINKLEKTION.length));
      if (!bytes) return satz("linkUnlesbar");
      const zeiger = m._malloc(Math.max(1, bytes.length));
      m.HEAPU8.set(bytes, zeiger);
      m._pl_linklektion(zeiger, bytes.length);
      m._free(zeiger);
    }
    for (const [name, wert] of new URLSearchParams(location.search))
      mitText(name, (n) => mitText(wert, (w) => m._pl_angabe(n, w)));
    const fehler = text(m._pl_adresseNehmen());
    return fehler && satz("adresseUngueltig", fehler.replace(/\.$/, ""));  // a lesson's message ends in one
  }
  // The bytes of a fragment, or null where it is not base64url of deflated data; no more
  // than a lesson can be and one byte (the module names what is too large).
  async function entpacken(teil) {
    try {
      const roh = Uint8Array.from(atob(teil.replace(/-/g, "+").replace(/_/g, "/")), (c) => c.charCodeAt(0));
      const leser = new Blob([roh]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
      const stuecke = [];
      let laenge = 0;
      for (let s = await leser.read(); !s.done && laenge <= GROESSTE_LEKTION; s = await leser.read()) {
        stuecke.push(s.value);
        laenge += s.value.length;
      }
      leser.cancel().catch(() => {});
      const bytes = new Uint8Array(laenge);
      stuecke.reduce((bei, s) => (bytes.set(s, bei), bei + s.length), 0);
      return bytes.subarray(0, GROESSTE_LEKTION + 1);
    } catch {
      return null;
    }
  }
  async function packen(lektion) {
    const strom = new Blob([lektion]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    const bytes = new Uint8Array(await new Response(strom).arrayBuffer());
    let roh = "";
    for (let i = 0; i < bytes.length; i += 0x8000) roh += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(roh).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  // The own lesson's fragment, made once for each lesson; a newer state's address wins.
  let mitgenommen = { lektion: "", teil: "", gesagt: false }, geschrieben = 0;
  async function adresseSchreiben() {
    const nummer = ++geschrieben;
    const worte = text(m._pl_optionen()).split("\n"), a = new URLSearchParams();
    for (let i = 0; i + 1 < worte.length; i += 2) a.append(worte[i], worte[i + 1]);
    const lektion = text(m._pl_eigeneLektion());
    if (lektion !== mitgenommen.lektion)
      mitgenommen = { lektion, teil: lektion && LINKLEKTION + await packen(lektion), gesagt: false };
    if (nummer !== geschrieben) return;
    let adresse = "?" + a.toString() + mitgenommen.teil;
    const laenge = new URL(adresse, location.href).href.length;
    if (laenge > GROESSTE_ADRESSE) {  // the page alone: its options would not fit the built-in lesson
      adresse = location.pathname;
      if (!mitgenommen.gesagt)
        dazumelden(satz("linkZuLang", laenge, GROESSTE_ADRESSE));
      mitgenommen.gesagt = true;
    }
    history.replaceState(null, "", adresse);
  }

  // The sweep steps by the time passed, however seldom the browser calls; turning
  // phasors redraw every frame. A frame that fails says why, once, and the next one
  // tries again: the page never stops drawing.
  let bildfehler = "";
  function bild() {
    requestAnimationFrame(bild);
    try {
      if (m._pl_simlauf()) m._pl_laufen();
      zeichnen();
      bildfehler = "";
    } catch (e) {
      const meldung = e instanceof Zeichenfehler ? e.message : satz("zeichnenMisslungen", String(e && e.message || e));
      if (meldung !== bildfehler) melden((bildfehler = meldung));
    }
  }
  melden(await adresseLesen());
  // Served, the page keeps itself for offline use (from a file it is whole anyway); where
  // the browser will not, the class should know before the network is gone.
  if (location.protocol.startsWith("http")) {
    if (!window.isSecureContext) dazumelden(satz("ohneHttps"));
    else if (!("serviceWorker" in navigator)) dazumelden(satz("ohneWorker"));
    else navigator.serviceWorker.register("sw.js", { scope: "./" }).catch(() => dazumelden(satz("workerAbgelehnt")));
  }
  window.phasenlauf = m;  // for the page's tests
  bild();
});
