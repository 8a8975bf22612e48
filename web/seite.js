// The page's face: the panel's controls send intents to the model in the wasm module, and
// once per animation frame the sweep makes its due steps and the diagram is drawn when the
// model changed, at the screen's device pixels, by the same code as on the desktop.
"use strict";

const BREITE = 826, HOEHE = 672;  // the drawing area, as the window lays it out
const SKALEN = [1, 1.5, 2];       // the ratios whose letters are baked

Phasenlauf().then((m) => {
  if (!m._pl_start()) throw new Error("Die Schrift des Diagramms fehlt.");
  const canvas = document.getElementById("diagramm");
  const ctx = canvas.getContext("2d");
  const regler = [...document.querySelectorAll(".regler")];
  let gezeichnet = -1, skala = 0;

  // The baked ratio nearest the screen's; the browser scales the rest of the way.
  function geraeteskala() {
    const dpr = window.devicePixelRatio || 1;
    return SKALEN.reduce((a, b) => (Math.abs(b - dpr) < Math.abs(a - dpr) ? b : a));
  }

  function zeichnen() {
    const s = geraeteskala();
    if (m._pl_stand() === gezeichnet && s === skala) return;
    gezeichnet = m._pl_stand();
    skala = s;
    const w = Math.floor(BREITE * s), h = Math.floor(HOEHE * s);
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
      canvas.style.width = BREITE + "px";
      canvas.style.height = HOEHE + "px";
    }
    const zeiger = m._pl_zeichnen(BREITE, HOEHE, s);
    const pixel = new Uint8ClampedArray(m.HEAPU8.buffer, zeiger, w * h * 4);
    ctx.putImageData(new ImageData(pixel, w, h), 0, 0);
    spiegeln();
  }

  // The controls follow the model, as the desktop's do.
  function spiegeln() {
    regler.forEach((f, p) => {
      const input = f.querySelector("input");
      input.min = m._pl_min(p);
      input.max = m._pl_max(p);
      input.value = m._pl_wert(p);
      f.querySelector("output").textContent = m._pl_wert(p);
    });
    document.querySelectorAll("#bauteile input").forEach((c) => (c.checked = !!m._pl_kasten(+c.dataset.k)));
    document.querySelector(`#schaltart input[value=${m._pl_parallel() ? "parallel" : "reihe"}]`).checked = true;
    document.querySelectorAll("#auswahl input").forEach((r) => (r.checked = +r.value === m._pl_auswahl()));
    document.getElementById("intervall").value = m._pl_intervall();
    document.getElementById("schritt").value = m._pl_schritt();
    document.getElementById("simulation").textContent = m._pl_simlauf() ? "Stopp" : "Simulation";
    const gedrueckt = { drehen: m._pl_drehen(), resonanz: m._pl_ansicht() === 1, leistung: m._pl_ansicht() === 2 };
    document.querySelectorAll("#ansichten [data-aktion]").forEach((b) => {
      if (b.dataset.aktion in gedrueckt) b.setAttribute("aria-pressed", String(!!gedrueckt[b.dataset.aktion]));
    });
    document.querySelectorAll("#ansichten [data-schalter]").forEach((b) =>
      b.setAttribute("aria-pressed", String(!!m._pl_schalter(+b.dataset.schalter))));
    document.getElementById("tabelle").textContent = m.UTF8ToString(m._pl_tabelle(BREITE, HOEHE));
  }

  regler.forEach((f, p) => f.querySelector("input").addEventListener("input", (e) => m._pl_setzen(p, +e.target.value)));
  document.querySelectorAll("#bauteile input").forEach((c) =>
    c.addEventListener("change", () => m._pl_ankreuzen(+c.dataset.k, c.checked ? 1 : 0)));
  document.querySelectorAll("#schaltart input").forEach((r) =>
    r.addEventListener("change", () => m._pl_setParallel(r.value === "parallel" ? 1 : 0)));
  document.querySelectorAll("#auswahl input").forEach((r) => r.addEventListener("change", () => m._pl_waehlen(+r.value)));
  document.getElementById("intervall").addEventListener("change", (e) => m._pl_setIntervall(+e.target.value));
  document.getElementById("schritt").addEventListener("change", (e) => m._pl_setSchritt(+e.target.value));
  document.getElementById("simulation").addEventListener("click", () => m._pl_simulation());

  const aktionen = {
    drehen: () => m._pl_drehenUmschalten(),
    resonanz: () => m._pl_ansichtUmschalten(1),
    leistung: () => m._pl_ansichtUmschalten(2),
    start: () => m._pl_aufStartwerte(),
  };
  document.querySelectorAll("#ansichten [data-aktion]").forEach((b) => b.addEventListener("click", () => aktionen[b.dataset.aktion]()));
  document.querySelectorAll("#ansichten [data-schalter]").forEach((b) => b.addEventListener("click", () => m._pl_umschalten(+b.dataset.schalter)));
  const tasten = { t: "drehen", k: "resonanz", l: "leistung", r: "start" };
  document.addEventListener("keydown", (e) => {
    if (!e.ctrlKey || e.altKey || e.metaKey) return;
    const k = e.key.toLowerCase();
    if (k in tasten) aktionen[tasten[k]]();
    else if (k === "e") m._pl_umschalten(0);
    else return;
    e.preventDefault();
  });

  // The sweep steps by the time passed, however seldom the browser calls; turning
  // phasors redraw every frame.
  function bild() {
    if (m._pl_simlauf()) m._pl_laufen();
    if (m._pl_drehen()) gezeichnet = -1;
    zeichnen();
    requestAnimationFrame(bild);
  }
  window.phasenlauf = m;  // for the page's tests
  bild();
});
