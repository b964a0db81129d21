// The stored Data.ini as the browser tests look at it: read from the game's page while it plays
// (another tab in front would end its session), else from a page of the origin that plays no game
// (so it takes no turn and counts no play); the file a close box would have left; and a storage
// made to fail from the test.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { openGame, storedDataIni } = require("./browser.js");

const startingDataIni = fs.readFileSync(path.join(__dirname, "../../assets/Data.ini"), "utf8");

// The starting file with these values: a save edits each key's line in place.
function dataIniWith({ played = 0, best = 0, falseStarts = 0 }) {
  return startingDataIni.replace("saikouti=0", `saikouti=${best}`)
    .replace("asondakazu=0", `asondakazu=${played}`)
    .replace("sikirikazu=0", `sikirikazu=${falseStarts}`);
}

// A page of the origin that is not the game, for the server to serve beside the site.
const lookingFile = { "looking.html": "<!DOCTYPE html><title>Data.ini</title>" };

async function lookingPage(browser, url) {
  const page = await browser.newPage();
  await page.goto(url + "looking.html");
  return page;
}

async function storedBy(browser, url) {
  const page = await lookingPage(browser, url);
  try {
    return await storedDataIni(page);
  } finally {
    await page.close();
  }
}

// Waits until the storage holds the text; the limit only catches a storage that never gets it.
async function waitStored(page, wanted, awaited) {
  let held = "";
  for (let tries = 0; tries < 300 && held !== wanted; ++tries) {
    if (tries > 0) await new Promise((resolve) => setTimeout(resolve, 100));
    held = await storedDataIni(page);
  }
  assert.equal(held, wanted, `the storage never held ${awaited}`);
}

// Makes the page's IndexedDB fail until restoreStorage: "full" refuses every write for want of
// room, "silent" never answers an open, "lost" takes every file written and keeps none.
function failStorage(how) {
  const original = { open: IDBFactory.prototype.open, put: IDBObjectStore.prototype.put };
  window.restoreStorage = () => {
    IDBFactory.prototype.open = original.open;
    IDBObjectStore.prototype.put = original.put;
  };
  if (how === "full") {
    IDBObjectStore.prototype.put = function () {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  } else if (how === "silent") {
    IDBFactory.prototype.open = function () { return {}; };
  } else if (how === "lost") {
    IDBObjectStore.prototype.put = function (value, key) {
      const request = original.put.call(this, value, key);
      this.delete(key);
      return request;
    };
  }
}

// The game's sessions in one browser, with the counts its storage should hold: a session counts
// its play as soon as it has started.
class Sessions {
  constructor(browser, url) {
    Object.assign(this, { browser, url, counts: { played: 0, best: 0, falseStarts: 0 } });
  }

  async open(options) {
    const page = await openGame(this.browser, this.url, options);
    this.counts.played += 1;
    return page;
  }

  // Read from the game's page.
  stored(page, awaited) {
    return waitStored(page, dataIniWith(this.counts), awaited);
  }
}

module.exports = { startingDataIni, lookingFile, dataIniWith, lookingPage, storedBy, failStorage, Sessions };
