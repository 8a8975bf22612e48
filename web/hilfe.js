// The help: the program's Markdown guides (HILFE, put before this script by the build), shown
// in a dialog. Only what the guides use is read: headings, paragraphs, lists, tables, code,
// pictures, links, bold and italic. Headings get the anchors the desktop's help gives them.
"use strict";

const HILFETEILE = [
  ["seite.md", "Im Browser"], ["anleitung.md", "Anleitung"],
  ["lektionen.md", "Eigene Lektionen"], ["ueber.md", "Über Phasenlauf"],
];

const hilfeAnker = (ueberschrift) =>
  ueberschrift.toLowerCase().replace(/ /g, "-").replace(/[^\p{L}\p{N}_-]/gu, "");

function hilfeZeile(text) {
  const html = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
  return text.split("`").map((teil, i) => {
    if (i % 2) return `<code>${html(teil)}</code>`;
    return html(teil)
      .replace(/!\[([^\]]*)\]\(([^)]+)\)/g, '<img src="hilfe/$2" alt="$1" loading="lazy">')
      .replace(/\[([^\]]+)\]\(([^)]+)\)/g, (_, name, ziel) =>
        /^[a-z]+:/.test(ziel) ? `<a href="${ziel}" target="_blank" rel="noopener">${name}</a>`
                             : `<a href="#" data-ziel="${ziel}">${name}</a>`)
      .replace(/\*\*(.+?)\*\*/g, "<strong>$1</strong>")
      .replace(/\*(.+?)\*/g, "<em>$1</em>");
  }).join("");
}

function hilfeHtml(md) {
  const aus = [], zeilen = md.split("\n");
  let absatz = [], liste = null;
  const schliessen = () => {
    if (absatz.length) aus.push(`<p>${hilfeZeile(absatz.join(" "))}</p>`);
    if (liste) aus.push(`<ul>${liste.map((p) => `<li>${hilfeZeile(p)}</li>`).join("")}</ul>`);
    absatz = [];
    liste = null;
  };
  const zellen = (z) => z.replace(/^\||\|$/g, "").split("|").map((c) => hilfeZeile(c.trim()));
  for (let i = 0; i < zeilen.length; i++) {
    const z = zeilen[i];
    let treffer;
    if (z.startsWith("```")) {
      schliessen();
      const code = [];
      while (++i < zeilen.length && !zeilen[i].startsWith("```")) code.push(zeilen[i]);
      aus.push(`<pre><code>${code.join("\n").replace(/&/g, "&amp;").replace(/</g, "&lt;")}</code></pre>`);
    } else if ((treffer = /^(#{1,6}) (.*)$/.exec(z))) {
      schliessen();
      const n = treffer[1].length;
      aus.push(`<h${n} id="${hilfeAnker(treffer[2])}">${hilfeZeile(treffer[2])}</h${n}>`);
    } else if (z.startsWith("|")) {
      schliessen();
      const kopf = zellen(z);
      const reihen = [];
      for (i += 2; i < zeilen.length && zeilen[i].startsWith("|"); i++) reihen.push(zellen(zeilen[i]));
      i--;
      aus.push(`<table><tr>${kopf.map((c) => `<th>${c}</th>`).join("")}</tr>` +
               reihen.map((r) => `<tr>${r.map((c) => `<td>${c}</td>`).join("")}</tr>`).join("") + "</table>");
    } else if (z.startsWith("- ")) {
      if (absatz.length) schliessen();
      (liste = liste || []).push(z.slice(2));
    } else if (liste && z.startsWith("  ")) {
      liste[liste.length - 1] += " " + z.trim();
    } else if (!z.trim()) {
      schliessen();
    } else {
      if (liste) schliessen();
      absatz.push(z);
    }
  }
  schliessen();
  return aus.join("\n");
}

// A guide as the page shows it: where the browser's guide has a section of the same
// heading, it stands in the desktop's section's place, for the page's controls are its own.
function seitenfassung(teil) {
  const abschnitte = (md) => md.split(/^(?=## )/m);
  const kopf = (abschnitt) => abschnitt.startsWith("## ") ? abschnitt.slice(0, abschnitt.indexOf("\n")) : "";
  const eigene = new Map(abschnitte(HILFE["seite.md"] || "").map((a) => [kopf(a), a]));
  const md = HILFE[teil] || "";
  return teil === "seite.md" ? md : abschnitte(md).map((a) => (kopf(a) && eigene.get(kopf(a))) || a).join("");
}

// Opens the help at a part ("anleitung.md") and a heading's anchor, if given.
function hilfeZeigen(teil = "seite.md", anker = "") {
  let dialog = document.getElementById("hilfe");
  if (!dialog) {
    dialog = document.createElement("dialog");
    dialog.id = "hilfe";
    dialog.setAttribute("aria-label", "Hilfe");
    dialog.innerHTML = '<nav aria-label="Teile der Hilfe"></nav><article tabindex="-1"></article>' +
                       '<button type="button" class="schliessen">Schließen</button>';
    for (const [datei, name] of HILFETEILE) {
      const b = document.createElement("button");
      b.type = "button";
      b.dataset.teil = datei;
      b.textContent = name;
      b.addEventListener("click", () => hilfeZeigen(datei));
      dialog.querySelector("nav").append(b);
    }
    dialog.querySelector(".schliessen").addEventListener("click", () => dialog.close());
    dialog.querySelector("article").addEventListener("click", (e) => {
      const a = e.target.closest("a[data-ziel]");
      if (!a) return;
      e.preventDefault();
      const [datei, ziel] = a.dataset.ziel.split("#");
      hilfeZeigen(datei || dialog.dataset.teil, ziel || "");
    });
    document.body.append(dialog);
  }
  const artikel = dialog.querySelector("article");
  if (dialog.dataset.teil !== teil) {
    dialog.dataset.teil = teil;
    // The key lists as the page's table of actions has them (seite.js gives it).
    const tasten = window.hilfeTasten || ((md) => md);
    artikel.innerHTML = hilfeHtml(tasten(seitenfassung(teil)));
    dialog.querySelectorAll("nav button").forEach((b) =>
      b.setAttribute("aria-current", String(b.dataset.teil === teil)));
  }
  if (!dialog.open) dialog.showModal();
  const ziel = anker && document.getElementById(anker);
  if (ziel) ziel.scrollIntoView();
  else artikel.scrollTop = 0;
  artikel.focus();
}
