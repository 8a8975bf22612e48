// A static server for the page's folder on a free port of 127.0.0.1, with the types a
// browser needs (wasm as application/wasm), for the page's tests and measures. It reads
// each file when asked, so a test may put another build in the folder as a school would;
// `kopf` adds headers to every answer (a school's Content-Security-Policy).
import http from "node:http";
import { readFile } from "node:fs/promises";
import { join } from "node:path";

const typen = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".png": "image/png" };

// Resolves to the server, its address, "http://127.0.0.1:PORT/", and its port.
export async function bedienen(ordner, { kopf = {} } = {}) {
  const server = http.createServer(async (anfrage, antwort) => {
    let pfad = decodeURIComponent(new URL(anfrage.url, "http://x").pathname);
    if (pfad.endsWith("/")) pfad += "index.html";
    try {
      const inhalt = await readFile(join(ordner, pfad));
      antwort.writeHead(200, { ...kopf, "Content-Type": typen[pfad.slice(pfad.lastIndexOf("."))] || "application/octet-stream" });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404, kopf);
      antwort.end();
    }
  });
  await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
  const port = server.address().port;
  return { server, adresse: `http://127.0.0.1:${port}/`, port };
}
