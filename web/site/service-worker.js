// Keeps the whole site in the browser, so the game plays with the network gone. `site` is written
// in front of this file when the site is built: its version, a hash of every file, names the
// cache, so a page and its module always come from one version. A new version is cached beside
// the old one and takes over once the page of the old one has all its files (offline.js); the
// statistics live in IndexedDB, which no version of this worker touches.
"use strict";

const cachePrefix = "setsuna-";
const cacheName = cachePrefix + site.version;

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache, which could still hold a file of the version before.
  const requests = site.files.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith(cachePrefix) && name !== cacheName)
    .map((name) => caches.delete(name)))));
});

// Every page of the site is the game's one page.
self.addEventListener("fetch", (event) => {
  if (event.request.method === "GET") event.respondWith(fromCache(event.request));
});

async function fromCache(request) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(request.mode === "navigate" ? "index.html" : request);
  return kept || fetch(request);
}
