// Offline after the first visit, and the new build as soon as a school's server has it.
// The build writes in the files kept and the build's mark (web/sw.cmake): a new build is a
// new worker with a cache of its own, filled whole at its install, and the old build's cache
// goes when it takes over. Online every file comes from the server, so a page never mixes
// two builds; offline from the cache, one build's files together. The worker answers only
// its own page's files in its own folder: a site's other pages are none of its business.
"use strict";
const FASSUNG = "@FASSUNG@";
const DATEIEN = "@DATEIEN@".split(" ");
const ORDNER = self.registration.scope;  // the page's folder, where sw.js sits
const PREFIX = `phasenlauf ${ORDNER} `;  // the caches of this folder's page, of any build
const CACHE = PREFIX + FASSUNG;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(DATEIEN.map((d) => new Request(ORDNER + d, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => {
  // Earlier builds' caches, and the one cache of the builds before them.
  e.waitUntil(caches.keys()
    .then((namen) => Promise.all(namen.filter((n) => n === "phasenlauf" || (n.startsWith(PREFIX) && n !== CACHE))
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});
self.addEventListener("fetch", (e) => {
  const anfrage = e.request;
  if (anfrage.method !== "GET") return;
  const adresse = new URL(anfrage.url);
  if (adresse.origin !== location.origin || !adresse.pathname.startsWith(new URL(ORDNER).pathname)) return;
  const datei = adresse.pathname.slice(new URL(ORDNER).pathname.length);
  if (anfrage.mode === "navigate") {
    // The page itself, whatever its query: from the server, offline the build kept.
    if (datei !== "" && datei !== "index.html") return;
    e.respondWith(fetch(anfrage).catch(() => aus("index.html", anfrage)));
  } else if (DATEIEN.includes(datei) && !adresse.search) {
    // Revalidated, whatever the server says of caching: a script must fit its page.
    e.respondWith(fetch(anfrage, { cache: "no-cache" }).catch(() => aus(datei, anfrage)));
  }
});

// A file of this build from its cache; without it the network's failure stands.
async function aus(datei, anfrage) {
  const antwort = await caches.open(CACHE).then((c) => c.match(ORDNER + datei));
  return antwort || fetch(anfrage);
}
