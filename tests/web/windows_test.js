// The windows beside the main one, from their tables: the statistics, the story (which blocks
// the rest while the round goes on), the note and the version information.
"use strict";

const assert = require("node:assert/strict");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, openGame, game, waitFor } = require("./browser.js");

const site = process.argv[2];
let server, browser, page;
const shot = (name) => page.screenshot({ path: `${process.env.SHOTS || "."}/web-${name}.png` });
const caption = (form) => page.$eval(`[data-form="${form}"] .caption-text`, (e) => e.textContent);
const open = (form) => page.$(`[data-form="${form}"]`).then((e) => e !== null);

before(async () => {
  server = await serve(site, { heldClock: true });
  ({ browser } = await launch());
  page = await openGame(browser, urlOf(server));
});

after(async () => {
  await browser?.close();
  server?.close();
});

test("the statistics window shows the stored values and its OK closes it", async () => {
  await game.menu(page, "d");
  await page.waitForSelector('[data-form="frmData"]');
  assert.equal(await caption("frmData"), "いろいろデータ");
  assert.equal(await game.text(page, "Label1", "frmData"), "今まで遊んだ回数：");
  assert.equal(await game.text(page, "lblAsondakazu", "frmData"), "0");
  assert.equal(await game.text(page, "lblHitokoto", "frmData"), "もっとあそんでほしいなぁ～"); // the greeting for no plays yet
  await shot("statistics");
  await game.click(page, "Command1", "frmData");
  assert.equal(await open("frmData"), false);
});

test("the story blocks the main window while the round's clock goes on", async () => {
  const before = await game.drawn(page);
  await page.keyboard.press("Enter"); // a round starts
  await game.roundStarted(page);
  await game.menu(page, "s");
  await page.waitForSelector('[data-form="Form2"]');
  assert.equal(await caption("Form2"), "ストーリー");
  assert.match(await game.text(page, "Label1", "Form2"), /^安蜜三年､日本は/);
  await shot("story");
  // The main window's close box takes no click while the story is up.
  await game.click(page, "caption-close");
  assert.equal(await game.notice(page), "");
  // The signal's big tick runs its ten ticks behind the story.
  await game.toTheSignal(page);
  await game.moveClock(page, 10 * 55);
  await waitFor(page, "the ten signal pictures of the big tick", (n) => setsunaPage.trace.pictures
    .slice(n).filter((p) => p.file === "syoubu.BMP").length === 10, before);
  await page.keyboard.press("Enter"); // the story's OK has the keyboard
  assert.equal(await open("Form2"), false);
  // The enemy was not kept waiting by the story: the strike now comes too late.
  await page.keyboard.press("Enter");
  const box = await game.box(page);
  assert.deepEqual([box.title, box.text], ["敗れたり…", "敵「おそいわぁっ！」"]);
  await game.answer(page, "Enter");
});

test("the note and the version information open beside the main window, once each", async () => {
  await game.menu(page, "l");
  await page.waitForSelector('[data-form="frmKakusi"]');
  assert.equal(await caption("frmKakusi"), "隠し要素(？）について");
  await shot("note");
  await game.menu(page, "v");
  await page.waitForSelector('[data-form="frmAbout"]');
  assert.equal(await caption("frmAbout"), "ﾊﾞｰｼﾞｮﾝ情報");
  assert.equal(await game.text(page, "lblVersion", "frmAbout"), "ﾊﾞｰｼﾞｮﾝ：0.6");
  await shot("about");
  await game.menu(page, "l");
  assert.equal(await page.$$eval('[data-form="frmKakusi"]', (w) => w.length), 1);
  // The main window stays usable beside them.
  await game.click(page, "cmdStart");
  await game.waitText(page, "lblKakegoe", "いざ､勝負!");
});

test("the version information answers Escape; the note's OK answers Enter only with the focus",
  async () => {
    await game.menu(page, "v");
    await page.keyboard.press("Escape");
    assert.equal(await open("frmAbout"), false);
    await game.menu(page, "l");
    await page.keyboard.press("Escape");
    assert.equal(await open("frmKakusi"), true);
    await page.keyboard.press("Enter");
    assert.equal(await open("frmKakusi"), false);
  });

test("the menu opens and chooses by the mouse, its submenu on the way", async () => {
  await page.click(".menu-title");
  await page.hover('[data-name="mnuHenkou"]');
  assert.equal(await page.$eval('[data-name="mnuHenkou"]', (e) => e.classList.contains("open")),
    true, "the submenu opens under the pointer");
  await page.click('[data-name="mnuVer"]');
  await page.waitForSelector('[data-form="frmAbout"]');
  assert.equal(await page.$(".menu-title.open"), null);
  await page.keyboard.press("Escape");
  assert.equal(await open("frmAbout"), false);
});

test("the statistics chosen again while open come to the front, one window with the keyboard",
  async () => {
    await game.menu(page, "d");
    await page.waitForSelector('[data-form="frmData"]');
    await game.menu(page, "l");
    await page.waitForSelector('[data-form="frmKakusi"]');
    const inFront = () => page.evaluate(() => {
      const layer = (form) => Number(getComputedStyle(
        document.querySelector(`[data-form="${form}"]`)).zIndex);
      return layer("frmData") > layer("frmKakusi");
    });
    assert.equal(await inFront(), false, "the note opened in front of the statistics");
    await game.menu(page, "d");
    await page.waitForFunction(() => document.activeElement?.closest("[data-form]")?.dataset.form ===
      "frmData", { timeout: 10000 });
    assert.equal(await page.$$eval('[data-form="frmData"]', (w) => w.length), 1);
    assert.equal(await inFront(), true, "the statistics stayed behind the note");
    assert.equal(await game.focused(page), "Command1");
    await page.keyboard.press("Enter");
    assert.equal(await open("frmData"), false);
    await game.click(page, "Command1", "frmKakusi");
    assert.equal(await open("frmKakusi"), false);
  });
