// Leaving the page keeps the session: every counted play is in the browser's storage before the
// page can be left, as the close box would have saved it, so a reload, a navigation away and a
// tab's close each leave the same Data.ini as the close box.
"use strict";

const assert = require("node:assert/strict");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, started, game } = require("./browser.js");
const { lookingFile, dataIniWith, storedBy, Sessions } = require("./stored_file.js");

const site = process.argv[2];
let server, browser, url, sessions, counts;

before(async () => {
  server = await serve(site, { replace: lookingFile, heldClock: true });
  url = urlOf(server);
  ({ browser } = await launch());
  sessions = new Sessions(browser, url);
  counts = sessions.counts;
});

after(async () => {
  await browser?.close();
  server?.close();
});

test("a reload, a navigation away and a tab's close keep the session as the close box does",
  async () => {
    const ways = [
      ["the close box", (page) => game.close(page)],
      ["a reload", async (page) => {
        await page.reload();
        await started(page);
        counts.played += 1; // the reloaded page's own session
        await game.close(page);
      }],
      ["a navigation away", (page) => page.goto("about:blank")],
      ["a tab's close", (page) => page.close()],
    ];
    for (const [way, leave] of ways) {
      const page = await sessions.open();
      assert.equal(await game.win(page), "勝利！", way);
      counts.best = 1;
      await game.falseStart(page);
      counts.falseStarts += 1;
      await sessions.stored(page, `the win and the false start before ${way}`);
      await leave(page);
      assert.equal(await storedBy(browser, url), dataIniWith(counts), way);
      if (!page.isClosed()) await page.close();
    }
  });

// A round whose outcome's box is left open: a win that makes a new best streak, struck on its
// signal, or a false start.
const boxesLeftOpen = [
  ["勝利！", async (page) => {
    for (let won = 0; won < counts.best; ++won) await game.win(page);
    await page.keyboard.press("Enter");
    await game.toTheSignal(page);
    await page.keyboard.press("Enter");
    counts.best += 1;
  }],
  ["ふらいんぐ！", async (page) => {
    await page.keyboard.press("Enter");
    await game.roundStarted(page);
    await page.keyboard.press("Enter");
    counts.falseStarts += 1;
  }],
];

test("leaving while the outcome's box is open keeps the outcome", async () => {
  const ways = [
    ["a reload", (page) => page.reload()],
    ["a navigation away", (page) => page.goto("about:blank")],
    ["a tab's close", (page) => page.close()],
  ];
  for (const [title, play] of boxesLeftOpen) {
    for (const [way, leave] of ways) {
      const page = await sessions.open({ heldClock: true });
      await play(page);
      assert.equal((await game.box(page)).title, title, way);
      await leave(page);
      if (!page.isClosed()) {
        if (way === "a reload") {
          await started(page);
          counts.played += 1; // the reloaded page's own session
        }
        await page.close();
      }
      assert.equal(await storedBy(browser, url), dataIniWith(counts), `${way} in ${title}`);
    }
  }
});

test("twenty tabs closed once their play is stored each keep it", async () => {
  for (let close = 1; close <= 20; ++close) {
    const page = await sessions.open();
    await game.falseStart(page);
    counts.falseStarts += 1;
    await sessions.stored(page, `the false start of tab ${close}`);
    await page.close();
    assert.equal(await storedBy(browser, url), dataIniWith(counts), `tab ${close}`);
  }
});
