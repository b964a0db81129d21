// The desktop's reports in the page: a missing or unreadable picture and a damaged stored
// Data.ini, each leaving the stored file as it was. The site keeps each picture as WebP
// ("syoubu.webp"); the reports name the game's own file ("syoubu.BMP"), as the desktop does.
"use strict";

const assert = require("node:assert/strict");
const { test, after } = require("node:test");
const {
  serve, urlOf, launch, openGame, started, game, storedDataIni, plantDataIni, waitFor, lacking,
} = require("./browser.js");
const { startingDataIni } = require("./stored_file.js");

const site = process.argv[2];
const notAPicture = Buffer.from("BM this is no bitmap");
const servers = [];

after(() => servers.forEach((s) => s.close()));

async function gameServed(options) {
  const server = await serve(site, options);
  servers.push(server);
  return urlOf(server);
}

const missingReport = (file) => `画像ファイル${file}が見つかりません。` +
  "画像ファイルはsetsuna.exeと同じフォルダの中に入れてください。";

async function ended(page) {
  await waitFor(page, "the page's note that the game has ended",
    () => !document.getElementById("notice").hidden);
  assert.equal(await page.$('[data-form="Form1"]'), null, "every window is gone");
}

test("a missing or unreadable picture gives the missing-picture report and ends the game",
  async () => {
    const cases = [
      { name: "hajime.webp missing at the start", serve: { hide: ["hajime.webp"] },
        file: "hajime.BMP", round: false },
      { name: "syoubu.webp unreadable at the signal", serve: { replace: { "syoubu.webp": notAPicture } },
        file: "syoubu.BMP", round: true },
    ];
    for (const c of cases) {
      const { browser } = await launch();
      try {
        const page = await openGame(browser, await gameServed(c.serve));
        if (c.round) await page.keyboard.press("Enter");
        const box = await game.box(page);
        assert.deepEqual([box.title, box.text, box.buttons], ["エラー", missingReport(c.file), ["OK"]],
          c.name);
        if (!c.round) {
          assert.equal(await page.$eval('[data-form="Form1"]', (e) => getComputedStyle(e).visibility),
            "hidden", "the main window never shows");
          await page.screenshot({ path: `${process.env.SHOTS || "."}/web-missing-picture.png` });
        }
        await game.answer(page, "Enter");
        await ended(page);
        assert.equal(await storedDataIni(page), startingDataIni, c.name);
      } finally {
        await browser.close();
      }
    }
  });

// A server that fails to send the file is no server without it: the picture is there but cannot
// be read, as a file on a disk that its reader may not open.
test("an unreadable hajime.webp stops the start-up quietly, leaving the built-in picture",
  async () => {
    const cases = [
      { name: "no picture", serve: { replace: { "hajime.webp": notAPicture } } },
      { name: "the server failing to send it", serve: { fail: ["hajime.webp"] } },
    ];
    for (const c of cases) {
      const { browser } = await launch();
      try {
        const page = await openGame(browser, await gameServed(c.serve));
        await game.waitText(page, "lblMode", "もおど:");
        assert.equal(await game.enabled(page, "cmdKiru"), true, c.name);
        assert.equal(await page.$(".messagebox"), null, c.name);
      } finally {
        await browser.close();
      }
    }
  });

// A 3 GiB syoubu.webp is refused as the desktop refuses it, at the signal, with the page having
// taken hardly more of it than the game's limit of 64 MiB, from a host that sends the range the
// page asks for and from one that sends the whole file.
test("a picture far larger than any real one is refused without fetching it whole", async () => {
  const hosts = [
    { name: "a host of ranges", ranges: true },
    { name: "a host of whole files", ranges: false,
      skip: lacking({ webkit: "WebKit loads a body whole however little of it the page reads" }) },
  ];
  for (const host of hosts.filter((h) => !h.skip)) {
    const { browser } = await launch();
    try {
      const server = await serve(site, { large: { "syoubu.webp": 3 * 2 ** 30 }, ranges: host.ranges });
      servers.push(server);
      const page = await openGame(browser, urlOf(server));
      await page.keyboard.press("Enter");
      const box = await game.box(page);
      assert.deepEqual([box.title, box.text, box.buttons],
        ["エラー", missingReport("syoubu.BMP"), ["OK"]], host.name);
      await page.screenshot({ path: `${process.env.SHOTS || "."}/web-too-large-picture.png` });
      const sentMiB = server.sent["syoubu.webp"] / 2 ** 20;
      console.log(`of a 3 GiB syoubu.webp ${host.name} sent ${sentMiB.toFixed(0)} MiB`);
      assert.ok(sentMiB < 128, `${host.name}: the page took ${sentMiB} MiB of it`);
      await game.answer(page, "Enter");
      await ended(page);
      assert.equal(await storedDataIni(page), startingDataIni, host.name);
    } finally {
      await browser.close();
    }
  }
  for (const host of hosts.filter((h) => h.skip)) console.log(`${host.name} left out: ${host.skip}`);
});

test("a damaged stored Data.ini gives the Data.ini report and stays as it was", async () => {
  const damaged = "[Data]\nsaikouti=many\n";
  const { browser } = await launch();
  try {
    const page = await openGame(browser, await gameServed());
    await game.click(page, "caption-close");
    await ended(page);
    await plantDataIni(page, damaged);
    await page.reload();
    const box = await game.box(page);
    assert.deepEqual([box.title, box.text], ["エラー",
      "Data.iniファイルが同じフォルダの中に無い、もしくは内容が不適当に変更されている恐れがあります。"]);
    await game.answer(page, "Enter");
    await ended(page);
    assert.equal(await storedDataIni(page), damaged);
  } finally {
    await browser.close();
  }
});

// The report of a picture that fails at the signal comes over the box the menu opened, and stops
// the round's clocks. Nothing may wait before it shows: the box under it stays answerable during
// a wait, and the report's loop would take its answer for none of its own. So every write of the
// storage is held here until the player has pressed.
test("a picture that fails at the signal is reported over a box the menu opened", async () => {
  const { browser } = await launch();
  try {
    const page = await openGame(browser,
      await gameServed({ replace: { "syoubu.webp": notAPicture }, heldClock: true }));
    await page.keyboard.press("Enter"); // the round runs
    await game.roundStarted(page);
    // The round's ticks go on while the menu is open, and the menu keeps the keyboard: each
    // tick names the strike button again.
    await game.menu(page, "h");
    await waitFor(page, "the menu open", () => document.querySelector(".menu-title.open"));
    await game.ticksBeforeTheSignal(page);
    await page.keyboard.press("e"); // the mode change asks OK or Cancel
    assert.equal((await game.box(page)).title, "モード変更の確認");
    await page.evaluate(() => {
      const sync = setsunaPage.syncStorage;
      const held = [];
      window.heldSyncs = held;
      setsunaPage.syncStorage = () => new Promise((resolve) => held.push(resolve)).then(sync);
      window.releaseSyncs = () => {
        setsunaPage.syncStorage = sync;
        held.forEach((resolve) => resolve());
      };
    });
    await game.clockToTheSignal(page);
    await waitFor(page, "the report over the mode box, or a write before it",
      () => document.querySelectorAll(".messagebox").length === 2 || heldSyncs.length > 0);
    const report = await game.box(page);
    assert.deepEqual([report.title, report.text], ["エラー", missingReport("syoubu.BMP")]);
    await page.keyboard.press("Enter");
    await page.evaluate(() => releaseSyncs());
    await ended(page);
    assert.equal(await storedDataIni(page), startingDataIni);
  } finally {
    await browser.close();
  }
});
