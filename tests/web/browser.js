// What every browser test shares: the site served on 127.0.0.1 and Debian's chromium, headless,
// driven through puppeteer-core.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".png": "image/png", ".BMP": "image/bmp",
};

// Serves the site folder as any static host would; `hide` names files that answer 404, and
// `replace` gives files other contents.
function serve(siteDir, port, { hide = [], replace = {} } = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname.slice(1)) ||
      "index.html";
    const file = path.join(siteDir, path.basename(name));
    if (hide.includes(name) || (!replace[name] && !fs.existsSync(file))) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
    response.end(replace[name] || fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

// A fresh profile folder unless one is given, so a test that restarts the browser finds its
// storage again.
async function launch({ profile, throttleHidden = false } = {}) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "setsuna-profile-"));
  const args = [
    "--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
  ];
  // Chromium refuses its sandbox to root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const ignoreDefaultArgs = throttleHidden
    ? ["--disable-background-timer-throttling", "--disable-renderer-backgrounding",
       "--disable-backgrounding-occluded-windows"]
    : [];
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true, userDataDir, args, ignoreDefaultArgs, protocolTimeout: 60000,
  });
  return { browser, userDataDir };
}

module.exports = { serve, launch };
