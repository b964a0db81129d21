// Keeps the whole site in the browser, so the game plays with the network gone. `site` is written
// in front of this file when the site is built: its version, a hash of every file, names the
// cache, so a page and its module always come from one version. A new version is cached beside
// the old one and takes over once the page of the old one has all its files (offline.js); the
// statistics live in IndexedDB, which no version of this worker touches.
"use strict";

const cachePrefix = "setsuna-";
const cacheName = cachePrefix + site.version;

// Every file as this version has it, or none: a file of another size or content (a host
// halfway through an upload, a file gone wrong) fails the install, and the site is kept by a
// later visit. A file is read no further than its size, however large the host's one is.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => Promise.all(
    Object.entries(site.files).map(([name, file]) => keep(cache, name, file))))
    .catch(async (error) => {
      await caches.delete(cacheName);
      throw error;
    }));
});

async function keep(cache, name, { size, sha256 }) {
  // Past the browser's HTTP cache, which could still hold a file of the version before; the
  // request is dropped once the file is known to be too long.
  const request = new AbortController();
  const response = await fetch(name, { cache: "no-cache", signal: request.signal,
    headers: ranged(name) ? { Range: `bytes=0-${size}` } : {} });
  const bytes = response.ok ? await firstBytes(response, size + 1) : new Uint8Array();
  request.abort();
  if (bytes.length !== size || !(await hex(bytes)).startsWith(sha256)) {
    throw new Error(`${name} on the server is not the one of version ${site.version}`);
  }
  const headers = { "Content-Type": response.headers.get("Content-Type") || "" };
  await cache.put(name, new Response(bytes, { headers }));
}

// The pictures are asked for no further than one byte past their size, as the page asks for them:
// WebKit goes on loading a body that is read no further, and a host's picture may be any size.
// The other files keep the host's compression, which a request for a range gives up.
const ranged = (name) => name.endsWith(".webp");

async function firstBytes(response, count) {
  const reader = response.body.getReader();
  const chunks = [];
  let length = 0;
  for (let read = await reader.read(); !read.done && length < count; read = await reader.read()) {
    chunks.push(read.value);
    length += read.value.length;
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

async function hex(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
    .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET") event.respondWith(fromCache(event.request));
});

// The game's page is served only at its own address: any other page of the host goes to the host
// as it would without the worker, so that a page beside the game never starts one and counts a
// play nobody made.
function isTheGamesPage(request) {
  const path = new URL(request.url).pathname;
  const scope = new URL(self.registration.scope).pathname;
  return path === scope || path === scope + "index.html";
}

async function fromCache(request) {
  const cache = await caches.open(cacheName);
  const navigated = request.mode === "navigate";
  const kept = await cache.match(navigated && isTheGamesPage(request) ? "index.html" : request);
  return kept || fetch(request);
}
