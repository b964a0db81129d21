// Beyond the desktop: Data.ini exported as a download and imported as an upload, checked by the
// game's own load; and two tabs of one origin, of which only one plays.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { test, before, after } = require("node:test");
const {
  serve, urlOf, launch, openGame, started, game, storedDataIni, waitFor, hangMs, engine, driverLacks,
} = require("./browser.js");

const site = process.argv[2];
const work = fs.mkdtempSync(path.join(os.tmpdir(), "setsuna-files-"));
let url, server, browser;

before(async () => {
  server = await serve(site);
  url = urlOf(server);
  ({ browser } = await launch());
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(work, { recursive: true, force: true });
});

async function endedGame(pages = browser) {
  const page = await openGame(pages, url);
  await game.click(page, "caption-close");
  await page.waitForSelector('#notice [data-name="export"]');
  return page;
}

async function upload(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(),
    page.click('#notice [data-name="import"]')]);
  await chooser.accept([file]);
}

test("the ended game exports the stored Data.ini as a download", { skip: driverLacks.files },
  async () => {
    const downloads = path.join(work, "downloads");
    fs.mkdirSync(downloads);
    const context = await browser.createBrowserContext({
      downloadBehavior: { policy: "allow", downloadPath: downloads },
    });
    const page = await endedGame(context);
    await page.click('#notice [data-name="export"]');
    const exported = path.join(downloads, "Data.ini");
    for (const end = Date.now() + hangMs; !fs.existsSync(exported) && Date.now() < end;) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(fs.existsSync(exported), `no download of Data.ini within ${hangMs / 1000} s`);
    assert.equal(fs.readFileSync(exported, "utf8"), await storedDataIni(page));
    assert.match(fs.readFileSync(exported, "utf8"), /asondakazu=1/);
    await context.close();
  });

test("an imported Data.ini that the game loads replaces the stored one",
  { skip: driverLacks.files }, async () => {
    const page = await endedGame();
    const desktopFile = path.join(work, "from-the-desktop.ini");
    const text = fs.readFileSync(path.join(__dirname, "../../assets/Data.ini"), "utf8")
      .replace("saikouti=0", "saikouti=42").replace("asondakazu=0", "asondakazu=7");
    fs.writeFileSync(desktopFile, text);
    await upload(page, desktopFile);
    await waitFor(page, "the note that the file was read",
      () => /読み込みました/.test(document.getElementById("notice").textContent));
    await Promise.all([page.waitForNavigation(), page.click('#notice [data-name="again"]')]);
    await started(page);
    await game.waitText(page, "lblMax", "42");
    await page.close();
  });

test("a damaged upload gets the Data.ini report and the stored file stays",
  { skip: driverLacks.files }, async () => {
    const page = await endedGame();
    const before = await storedDataIni(page);
    const damaged = path.join(work, "damaged.ini");
    fs.writeFileSync(damaged, "[Data]\nsaikouti=lots\n");
    await upload(page, damaged);
    const box = await game.box(page);
    assert.deepEqual([box.title, box.text], ["エラー",
      "Data.iniファイルが同じフォルダの中に無い、もしくは内容が不適当に変更されている恐れがあります。"]);
    await page.screenshot({ path: `${process.env.SHOTS || "."}/web-import-refused.png` });
    await game.answer(page, "Enter");
    assert.equal(await storedDataIni(page), before);
    await page.close();
  });

test("a second tab says the game is played elsewhere, writes nothing, and plays once alone",
  async () => {
    const first = await openGame(browser, url);
    const second = await openGame(browser, url, { orWaiting: true });
    assert.match(await game.notice(second), /別のタブで遊ばれています/);
    // The first tab, hidden behind the second, has ended its session with its save. WebKit's
    // driver opens the second in a window of its own, which leaves the first one visible: there
    // its player closes it.
    if (engine === "webkit") await game.click(first, "caption-close");
    await waitFor(first, "the first tab's note that the game has ended",
      () => !document.getElementById("notice").hidden);
    const stored = await storedDataIni(first);
    assert.equal(await second.$('[data-form="Form1"]'), null);
    await second.screenshot({ path: `${process.env.SHOTS || "."}/web-second-tab.png` });
    await second.reload();
    await started(second, { orWaiting: true });
    assert.equal(await storedDataIni(first), stored);
    await first.close();
    await second.waitForSelector('[data-form="Form1"] [data-name="cmdStart"]', { visible: true });
    assert.equal(await game.notice(second), "");
    await second.close();
  });

// A tab hidden while it waited heard of it before its game existed: that must not end the game
// it starts at its turn, nor count a play nobody made.
test("a tab hidden while it waited plays once it has its turn, counting its one play",
  { skip: driverLacks.hiding }, async () => {
    const first = await openGame(browser, url);
    const second = await openGame(browser, url, { orWaiting: true });
    assert.match(await game.notice(second), /別のタブで遊ばれています/);
    await first.bringToFront(); // the waiting tab is hidden
    await first.waitForFunction(() => !document.getElementById("notice").hidden);
    const played = Number(/asondakazu=(\d+)/.exec(await storedDataIni(first))[1]);
    await first.close();
    await second.bringToFront();
    await second.waitForSelector('[data-form="Form1"] [data-name="cmdStart"]', { visible: true });
    await game.falseStart(second);
    assert.equal(await game.notice(second), "");
    assert.match(await storedDataIni(second), new RegExp(`asondakazu=${played + 1}\r\n`));
    await second.close();
  });
