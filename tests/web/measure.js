// Measures the page in headless chromium (not a test; it judges nothing): the site's size, the
// load time to the main window's first frame, how late the wake-ups of a round come, and how
// soon each signal picture reaches a frame after its tick fell due.
// Usage: NODE_PATH=build-web/tests/web/driver/node_modules node tests/web/measure.js SITE [ROUNDS]
"use strict";

const fs = require("fs");
const path = require("path");
const { serve, urlOf, launch, openGame, game } = require("./browser.js");

const site = process.argv[2];
const rounds = Number(process.argv[3] || 10);

function sizes() {
  const size = (names) => names.reduce((sum, n) => sum + fs.statSync(path.join(site, n)).size, 0);
  const all = fs.readdirSync(site).filter((n) => !/\.(br|gz)$/.test(n));
  const module = ["setsuna.js", "setsuna.wasm"];
  return {
    module: size(module),
    page: size(all.filter((n) => /\.(html|js|css|webmanifest)$/.test(n) && !module.includes(n))),
    pictures: size(all.filter((n) => n.endsWith(".webp"))),
    icons: size(all.filter((n) => n.endsWith(".png"))),
  };
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `n=${sorted.length} median ${at(0.5).toFixed(1)} ms, p90 ${at(0.9).toFixed(1)} ms, ` +
    `max ${sorted[sorted.length - 1].toFixed(1)} ms`;
}

// Answers every box that follows a strike (titles, bonuses), and strikes again at a clash's
// signal, until "勝負！" can act again.
async function settle(page) {
  for (;;) {
    const state = await page.evaluate(() => ({
      box: document.querySelector(".messagebox") !== null,
      start: !document.querySelector('[data-name="cmdStart"]').disabled,
      drawn: setsunaPage.trace.pictures.length,
    }));
    if (state.box) {
      await page.keyboard.press("Enter");
    } else if (state.start) {
      return;
    } else {
      await page.waitForFunction((n) => setsunaPage.trace.pictures.slice(n)
        .some((p) => p.file === "kimari.BMP") || document.querySelector(".messagebox"),
        { polling: "raf" }, state.drawn);
      if (!(await page.$(".messagebox"))) await page.keyboard.press("Enter");
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

(async () => {
  const server = await serve(site);
  const { browser } = await launch();
  try {
    console.log("site bytes:", sizes());
    const loads = [];
    for (let i = 0; i < 5; ++i) {
      const page = await openGame(browser, urlOf(server));
      loads.push(await page.evaluate(() => new Promise((resolve) => requestAnimationFrame((frame) =>
        resolve(frame - performance.getEntriesByType("navigation")[0].startTime)))));
      await page.close();
    }
    console.log("load to the main window's first frame:", summary(loads));

    const page = await openGame(browser, urlOf(server));
    for (let i = 0; i < rounds; ++i) {
      const before = await game.drawn(page);
      await page.keyboard.press("Enter");
      await game.signal(page, before);
      await page.keyboard.press("Enter");
      await settle(page);
    }
    const pictures = await page.evaluate(() => setsunaPage.trace.pictures.filter((p) => p.due >= 0 &&
      (p.file === "syoubu.BMP" || p.file === "kimari.BMP")));
    console.log("tick due -> drawn:", summary(pictures.map((p) => p.drawnAt - p.due)));
    console.log("tick due -> next animation frame:", summary(pictures.map((p) => p.frame - p.due)));
  } finally {
    await browser.close();
    server.close();
  }
})();
