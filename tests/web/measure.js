// Measures the page in headless chromium (not a test; it judges nothing): the site's size, the
// load time to the main window's first frame, how late the wake-ups of a round come, and how
// soon each signal picture reaches a frame after its tick fell due.
// Usage: NODE_PATH=build-web/tests/web/driver/node_modules node tests/web/measure.js SITE [ROUNDS]
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, launch, openGame, game } = require("./browser.js");

const site = process.argv[2];
const rounds = Number(process.argv[3] || 10);
const port = 18290;

function sizes() {
  const size = (names) => names.reduce((sum, n) => sum + fs.statSync(path.join(site, n)).size, 0);
  const all = fs.readdirSync(site);
  return {
    module: size(["setsuna.js", "setsuna.wasm"]),
    page: size(["index.html", "page.js", "style.css"]),
    pictures: size(all.filter((n) => n.endsWith(".BMP"))),
    icon: size(["icon.png"]),
  };
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `n=${sorted.length} median ${at(0.5).toFixed(1)} ms, p90 ${at(0.9).toFixed(1)} ms, ` +
    `max ${sorted[sorted.length - 1].toFixed(1)} ms`;
}

(async () => {
  const server = await serve(site, port);
  const { browser } = await launch();
  try {
    console.log("site bytes:", sizes());
    const loads = [];
    for (let i = 0; i < 5; ++i) {
      const page = await openGame(browser, `http://127.0.0.1:${port}/`);
      loads.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame((frame) =>
        resolve(frame - performance.getEntriesByType("navigation")[0].startTime)))));
      await page.close();
    }
    console.log("load to the main window's first frame:", summary(loads));

    const page = await openGame(browser, `http://127.0.0.1:${port}/`);
    for (let i = 0; i < rounds; ++i) {
      const before = await game.drawn(page);
      await page.keyboard.press("Enter");
      await game.signal(page, before);
      await page.keyboard.press("Enter");
      await game.box(page);
      await game.answer(page, "Enter");
    }
    const pictures = await page.evaluate(() => setsunaPage.trace.pictures.filter((p) => p.due >= 0));
    console.log("tick due -> drawn:", summary(pictures.map((p) => p.drawnAt - p.due)));
    console.log("tick due -> next animation frame:", summary(pictures.map((p) => p.frame - p.due)));
  } finally {
    await browser.close();
    server.close();
  }
})();
