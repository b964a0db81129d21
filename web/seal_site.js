// Finishes the built site folder as one version: writes its service worker, which caches every
// file, checked against its size and hash, under a name made from a hash of them all, and beside
// each file the precompressed `.br` and
// `.gz` that static hosts serve in its place to a browser that takes them.
// Usage: node seal_site.js SITE_FOLDER SERVICE_WORKER_SOURCE
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [site, workerSource] = process.argv.slice(2);
if (!site || !workerSource) {
  console.error("usage: node seal_site.js SITE_FOLDER SERVICE_WORKER_SOURCE");
  process.exit(2);
}
const worker = "service-worker.js";
const compressed = [".br", ".gz"];

for (const name of fs.readdirSync(site)) {
  if (compressed.includes(path.extname(name))) fs.unlinkSync(path.join(site, name));
}
const files = fs.readdirSync(site).filter((name) => name !== worker).sort();

// Each file's size and hash, so the service worker keeps no file of another version, and the
// version: a hash of them all.
const listed = {};
const version = crypto.createHash("sha256");
for (const name of files) {
  const bytes = fs.readFileSync(path.join(site, name));
  // 64 bits of the hash tell a file of another version apart; the worker is sent to every visitor.
  const sha256 = crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 16);
  listed[name] = { size: bytes.length, sha256 };
  version.update(`${name}\0${listed[name].sha256}\0`);
}
const sealed = { version: version.digest("hex").slice(0, 16), files: listed };
fs.writeFileSync(path.join(site, worker),
  `const site = ${JSON.stringify(sealed)};\n` + fs.readFileSync(workerSource, "utf8"));

// The strongest settings: this runs once per build, not per request. A file that does not shrink
// is left without its variant.
const encoders = {
  ".br": (bytes) => zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }),
  ".gz": (bytes) => zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION }),
};
for (const name of [...files, worker]) {
  const bytes = fs.readFileSync(path.join(site, name));
  for (const [extension, encode] of Object.entries(encoders)) {
    const packed = encode(bytes);
    if (packed.length < bytes.length) fs.writeFileSync(path.join(site, name + extension), packed);
  }
}
