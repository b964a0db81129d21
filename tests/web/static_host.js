// The site served as a static host serves it, for the page's benchmark: the precompressed `.br` or
// `.gz` beside a file to a browser that takes it, else gzip made on the fly for every type that
// is not compressed already; an ETag with 304 answers; and the caching header of README.md,
// `Cache-Control: no-cache`, since no file name carries its version.
"use strict";

const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".png": "image/png", ".webp": "image/webp",
  ".webmanifest": "application/manifest+json",
};
const compressedAlready = [".png", ".webp"];

// The encoding a host picks: the best one the browser takes that lies beside the file, else gzip
// on the fly, as hosts do for files that come without one.
function encodingFor(file, accepted) {
  for (const [encoding, extension] of [["br", ".br"], ["gzip", ".gz"]]) {
    if (accepted.includes(encoding) && fs.existsSync(file + extension)) {
      return { encoding, body: fs.readFileSync(file + extension) };
    }
  }
  const body = fs.readFileSync(file);
  if (!accepted.includes("gzip") || compressedAlready.includes(path.extname(file))) {
    return { encoding: null, body };
  }
  return { encoding: "gzip", body: zlib.gzipSync(body, { level: 6 }) };
}

function host(siteDir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname.slice(1)) ||
      "index.html";
    const file = path.join(siteDir, path.basename(name));
    if (!fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const { encoding, body } = encodingFor(file, request.headers["accept-encoding"] || "");
    const tag = `"${crypto.createHash("sha1").update(body).digest("hex")}"`;
    const headers = {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache", ETag: tag, Vary: "Accept-Encoding",
    };
    if (encoding) headers["Content-Encoding"] = encoding;
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    response.writeHead(200, { ...headers, "Content-Length": body.length });
    response.end(body);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { host, encodingFor };
