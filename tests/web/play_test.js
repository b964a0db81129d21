// The page played as a player plays the desktop game: the main window from the tables, a round
// to a win by the mouse and by the keyboard, a false start, the menu by its mnemonics.
"use strict";

const assert = require("node:assert/strict");
const { test, before, after } = require("node:test");
const {
  serve, urlOf, launch, openGame, game, storedDataIni, waitFor,
} = require("./browser.js");
const { startingDataIni } = require("./stored_file.js");

const site = process.argv[2];
let server, browser, page;

before(async () => {
  server = await serve(site, { heldClock: true });
  ({ browser } = await launch());
  page = await openGame(browser, urlOf(server));
});

after(async () => {
  await browser?.close();
  server?.close();
});

test("the main window shows its caption, buttons, menu and the start-up's texts", async () => {
  assert.equal(await page.$eval('[data-form="Form1"] .caption-text', (e) => e.textContent),
    "刹那野の夕映え");
  await game.waitText(page, "cmdStart", "勝負！");
  await game.waitText(page, "cmdKiru", "見切ったぁ！");
  assert.equal(await page.$eval(".menu-title", (e) => e.firstChild.textContent),
    "いろいろめにゅ～(M)");
  assert.equal(await page.$eval(".menu-title u", (e) => e.textContent), "M");
  await game.waitText(page, "lblMode", "mode: normal");
  await game.waitText(page, "lblMiss", "miss: 0");
  // A label one character wide shows one character a line, as the window's table sets it.
  await game.waitText(page, "lblSyougou", "素\n浪\n人");
  await game.waitText(page, "lblKitta", "人\n斬\nり");
  assert.equal(await game.enabled(page, "cmdKiru"), false);
  assert.equal(await game.focused(page), "cmdStart");
  await page.screenshot({ path: `${process.env.SHOTS || "."}/web-main.png` });
});

test("a round is won by the mouse going down on the signal", async () => {
  await game.click(page, "cmdStart");
  await game.waitText(page, "lblKakegoe", "いざ､勝負!");
  assert.equal(await game.focused(page), "cmdKiru");
  await game.toTheSignal(page);
  await game.press(page, "cmdKiru");
  const box = await game.box(page);
  await game.release(page);
  assert.equal(box.title, "勝利！");
  assert.deepEqual(box.buttons, ["OK"]);
  assert.ok(await page.$eval(".messagebox .caption-text", (e) => e.scrollWidth <= e.clientWidth),
    "the box's title is cut");
  await page.screenshot({ path: `${process.env.SHOTS || "."}/web-win.png` });
  await game.answer(page, "Enter");
  await game.waitText(page, "lblIma", "1");
  assert.equal(await game.focused(page), "cmdStart");
});

test("a round is won by Space going down, the keyboard following the button that can act",
  async () => {
    await page.keyboard.press(" ");
    await game.toTheSignal(page);
    await page.keyboard.down(" ");
    const box = await game.box(page);
    await page.keyboard.up(" ");
    assert.equal(box.title, "勝利！");
    await game.answer(page, "Escape");
    await game.waitText(page, "lblIma", "2");
  });

test("Enter before the signal is a false start", async () => {
  await page.keyboard.press("Enter");
  assert.equal(await game.focused(page), "cmdKiru");
  await page.keyboard.press("Enter");
  const box = await game.box(page);
  assert.deepEqual([box.title, box.text], ["ふらいんぐ！", "仕切りなおし！"]);
  await game.answer(page, "Enter");
  await game.waitText(page, "lblMiss", "miss: 1");
  assert.equal(await game.enabled(page, "cmdStart"), true);
});

test("Alt+M opens the menu, and the mnemonics choose its entries", async () => {
  await game.menu(page);
  const captions = await page.$$eval(".menu-title > .menu-list > .menu-item",
    (items) => items.map((i) => i.firstChild.textContent));
  assert.deepEqual(captions, ["モード変更(H)", "いろいろデータ(D)", "ストーリー(S)",
    "隠し要素（？）について(L)", "バージョン情報(V)", "データ消去", "終了(Q)"]);
  await page.screenshot({ path: `${process.env.SHOTS || "."}/web-menu.png` });
  await page.keyboard.press("h");
  await page.keyboard.press("h");
  const box = await game.box(page);
  assert.deepEqual([box.title, box.buttons], ["モード変更の確認", ["OK", "キャンセル"]]);
  await page.screenshot({ path: `${process.env.SHOTS || "."}/web-mode-box.png` });
  await game.answer(page, "Escape");
  await game.waitText(page, "lblMode", "mode: normal");
  await game.menu(page, "h", "h");
  await game.box(page);
  await game.answer(page, "Enter");
  await game.waitText(page, "lblMode", "mode: hard");
  await game.menu(page, "Escape");
  assert.equal(await page.$(".menu-title.open"), null);
});

test("the erase's Yes/No box has no Escape answer and takes its mnemonics", async () => {
  await game.menu(page);
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.press("Enter"); // データ消去 has no mnemonic
  const box = await game.box(page);
  assert.deepEqual([box.title, box.buttons], ["確認", ["はい(Y)", "いいえ(N)"]]);
  assert.equal(await page.$eval(".messagebox .caption-button.close", (b) => b.disabled), true);
  await page.keyboard.press("Escape");
  assert.notEqual(await page.$(".messagebox"), null, "Escape does not answer a Yes/No box");
  await game.answer(page, "n");
  await game.waitText(page, "lblMax", "2");
});

// The session's plays were stored as they came; the end without a save puts back the file the
// start found, the starting one on this fresh profile.
test("終了(Q) ends the game without its save and offers a new start", async () => {
  assert.match(await storedDataIni(page), /asondakazu=1\r\n/);
  await game.menu(page, "q");
  await waitFor(page, "the page's note that the game has ended",
    () => !document.getElementById("notice").hidden);
  assert.equal(await page.$('[data-form="Form1"]'), null);
  assert.equal(await storedDataIni(page), startingDataIni);
});
