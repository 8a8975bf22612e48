// Offline after the first visit: the page's files from the cache at once, and fetched
// anew behind it for the next visit (a new build reaches the class the visit after).
"use strict";
const CACHE = "phasenlauf";
const DATEIEN = ["./", "index.html", "seite.js", "seite.css", "phasenlauf.js", "phasenlauf.wasm", "hilfe.js"];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(DATEIEN)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => e.waitUntil(self.clients.claim()));
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.open(CACHE).then(async (c) => {
    const alt = await c.match(e.request, { ignoreSearch: true });
    const neu = fetch(e.request).then((antwort) => {
      if (antwort.ok && new URL(e.request.url).origin === location.origin)
        c.put(e.request, antwort.clone());
      return antwort;
    });
    if (alt) {
      neu.catch(() => {});  // offline: the cached one is all there is
      return alt;
    }
    return neu;
  }));
});
