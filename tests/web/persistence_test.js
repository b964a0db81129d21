// The statistics in the browser's storage: a session's save survives a reload, a browser
// restart and a browser killed right after the save; a hidden page saves as a closed one does.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, openGame, started, game, waitFor, driverLacks } = require("./browser.js");

const site = process.argv[2];
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "setsuna-kept-"));
let url, server;

before(async () => {
  server = await serve(site, { heldClock: true });
  url = urlOf(server);
});

after(() => {
  server?.close();
  fs.rmSync(profile, { recursive: true, force: true });
});

// What the statistics window shows: times played and false starts; and the best ever.
async function stored(page) {
  await game.menu(page, "d");
  await waitFor(page, "the statistics window", () => document.querySelector('[data-form="frmData"]'));
  const values = {
    played: await game.text(page, "lblAsondakazu", "frmData"),
    falseStarts: await game.text(page, "lblSikirikazu", "frmData"),
    best: await game.text(page, "lblMax"),
  };
  await page.keyboard.press("Enter"); // its OK has the keyboard
  await waitFor(page, "the statistics window to close",
    () => !document.querySelector('[data-form="frmData"]'));
  return values;
}

// A browser on the kept profile, closed however the steps end.
async function withBrowser(options, steps) {
  const { browser } = await launch({ profile, ...options });
  try {
    await steps(browser);
  } finally {
    await browser.close().catch(() => {});
  }
}

// The browser killed, and the profile handed back by the driver: puppeteer puts back the
// preferences it replaced in a kept Firefox profile only after the browser has gone.
async function killed(browser) {
  const exited = new Promise((resolve) => browser.process().once("exit", resolve));
  browser.process().kill("SIGKILL");
  await exited;
  for (let i = 0; i < 300 && fs.readdirSync(profile).some((f) => f.endsWith(".puppeteer")); ++i) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Each session counts one more play at its save.
test("a session's save comes back after a reload and after a browser restart",
  { skip: driverLacks.keptProfile }, async () => {
    await withBrowser({}, async (browser) => {
      const page = await openGame(browser, url);
      assert.deepEqual(await stored(page), { played: "0", falseStarts: "0", best: "0" });
      await game.falseStart(page);
      await game.close(page);
      assert.match(await game.notice(page), /終了しました/);
      await page.screenshot({ path: `${process.env.SHOTS || "."}/web-ended.png` });

      await page.reload();
      await started(page);
      assert.deepEqual(await stored(page), { played: "1", falseStarts: "1", best: "0" });
      await game.close(page);
    });
    await withBrowser({}, async (browser) => {
      const page = await openGame(browser, url);
      assert.deepEqual(await stored(page), { played: "2", falseStarts: "1", best: "0" });
      await game.close(page);
    });
  });

test("a browser killed right after the save keeps it", { skip: driverLacks.keptProfile }, async () => {
  await withBrowser({}, async (browser) => {
    const page = await openGame(browser, url);
    await game.falseStart(page);
    await game.close(page);
    await killed(browser);
  });
  await withBrowser({}, async (browser) => {
    const page = await openGame(browser, url);
    assert.deepEqual(await stored(page), { played: "4", falseStarts: "2", best: "0" });
    await game.close(page);
  });
});

test("a page hidden during a round saves, stops the round and offers a new start", {
  skip: driverLacks.hiding,
}, async () => {
  await withBrowser({ throttleHidden: true }, async (browser) => {
    const page = await openGame(browser, url);
    await page.keyboard.press("Enter"); // the round runs
    await game.roundStarted(page);
    const other = await browser.newPage();
    await other.bringToFront();
    await waitFor(page, "the hidden page's note that the game has ended",
      () => !document.getElementById("notice").hidden);
    await page.bringToFront();
    // The held clock stands before the signal: only a stopped round awaits no signal.
    await waitFor(page, "the round to stop", () => setsunaPage.trace.signalDue === -1);
    assert.ok(!(await page.evaluate(() => setsunaPage.trace.pictures.some(
      (p) => p.file === "syoubu.BMP"))), "no signal after the page was hidden");
    await page.click("#notice button");
    await started(page);
    // The hidden session counted its play: the save ran when the page was hidden.
    assert.deepEqual(await stored(page), { played: "6", falseStarts: "2", best: "0" });
    await game.close(page);
  });
});
