// A static server for the page's folder on a free port of 127.0.0.1, with the types a
// browser needs (wasm as application/wasm), for the page's tests and measures.
import http from "node:http";
import { readFile } from "node:fs/promises";
import { join } from "node:path";

const typen = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm" };

// Resolves to the server and its address, "http://127.0.0.1:PORT/".
export async function bedienen(ordner) {
  const server = http.createServer(async (anfrage, antwort) => {
    let pfad = decodeURIComponent(new URL(anfrage.url, "http://x").pathname);
    if (pfad.endsWith("/")) pfad += "index.html";
    try {
      const inhalt = await readFile(join(ordner, pfad));
      antwort.writeHead(200, { "Content-Type": typen[pfad.slice(pfad.lastIndexOf("."))] || "application/octet-stream" });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404);
      antwort.end();
    }
  });
  await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
  return { server, adresse: `http://127.0.0.1:${server.address().port}/` };
}
