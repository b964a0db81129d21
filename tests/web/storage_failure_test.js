// A save that the browser's storage does not keep says so, as the desktop's failed save does:
// the "could not write" box with its retry, whether the storage refuses the write, never answers
// or loses what it was given. A storage cleared during a game is made anew by the next write; one
// that cannot be read at the start gets the Data.ini report and keeps its file.
"use strict";

const assert = require("node:assert/strict");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, game, storedDataIni } = require("./browser.js");
const { lookingFile, dataIniWith, storedBy, failStorage, Sessions } = require("./stored_file.js");

const site = process.argv[2];
let server, browser, url, sessions;
// A storage that never answers is given up after seconds, more than once in a case.
const slowStorage = { timeout: 60000 };

before(async () => {
  // A page opened at #unreadable-storage finds its storage failing from its first script on.
  server = await serve(site, { replace: lookingFile,
    early: [`if (location.hash === "#unreadable-storage") (${failStorage})("silent");`] });
  url = urlOf(server);
  ({ browser } = await launch());
  sessions = new Sessions(browser, url);
});

after(async () => {
  await browser?.close();
  server?.close();
});

const failedSaveText = (reason) => `データをData.iniファイルに書きこめませんでした。\n${reason}` +
  "\n\nもう一度書きこみますか？\n「いいえ」を選ぶと、今回のデータは書きこまれずに終了します。";

test("a save the storage does not keep asks whether to try again", async () => {
  const cases = [
    { how: "full", reason: "ディスクの空きが足りません。", answer: "y" },
    { how: "silent", reason: "原因はわかりませんでした。", answer: "y" },
    { how: "lost", reason: "原因はわかりませんでした。", answer: "y" },
    { how: "full", reason: "ディスクの空きが足りません。", answer: "n" },
  ];
  for (const c of cases) {
    const name = `storage ${c.how}, answered ${c.answer}`;
    const page = await sessions.open();
    await sessions.stored(page, `the start of the session with the storage ${c.how}`);
    await page.evaluate(failStorage, c.how);
    // The play's own write fails quietly; the close's save says so.
    await game.falseStart(page);
    await game.click(page, "caption-close");
    await page.waitForSelector(".messagebox", slowStorage);
    const box = await game.box(page);
    assert.deepEqual([box.title, box.text, box.buttons],
      ["エラー", failedSaveText(c.reason), ["はい(Y)", "いいえ(N)"]], name);
    if (c.how === "silent") {
      await page.screenshot({ path: `${process.env.SHOTS || "."}/web-save-failed.png` });
    }
    if (c.answer === "y") {
      await page.evaluate(() => window.restoreStorage());
      sessions.counts.falseStarts += 1;
    }
    await page.keyboard.press(c.answer);
    await page.waitForFunction(() => !document.getElementById("notice").hidden, slowStorage);
    assert.equal(await storedBy(browser, url), dataIniWith(sessions.counts), name);
    await page.close();
  }
});

test("a storage cleared during a game is made anew by the next play's write", async () => {
  const page = await sessions.open();
  await game.falseStart(page);
  sessions.counts.falseStarts += 1;
  await sessions.stored(page, "the false start before the clearing");
  await page.evaluate(() => new Promise((resolve, reject) => {
    const deletion = indexedDB.deleteDatabase(setsunaPage.folders.store.replace(/\/$/, ""));
    deletion.onsuccess = () => resolve();
    deletion.onerror = () => reject(deletion.error);
    setTimeout(() => reject(new Error("the clearing still waits for the game's storage")), 20000);
  }));
  assert.equal(await storedDataIni(page), "", "the clearing took the file");
  await game.falseStart(page);
  sessions.counts.falseStarts += 1;
  await sessions.stored(page, "the whole file, written anew after the clearing");
  await game.close(page);
  assert.equal(await storedBy(browser, url), dataIniWith(sessions.counts));
  await page.close();
});

test("a storage that cannot be read at the start gets the Data.ini report and keeps its file",
  async () => {
    const kept = await storedBy(browser, url);
    const page = await browser.newPage();
    await page.goto(`${url}#unreadable-storage`);
    await page.waitForSelector(".messagebox", slowStorage);
    const box = await game.box(page);
    assert.deepEqual([box.title, box.text], ["エラー",
      "Data.iniファイルが同じフォルダの中に無い、もしくは内容が不適当に変更されている恐れがあります。"]);
    await game.answer(page, "Enter");
    await page.close();
    assert.equal(await storedBy(browser, url), kept);
  });
