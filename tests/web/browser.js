// What every browser test shares: the site served on 127.0.0.1 and one of Debian's browsers,
// named by SETSUNA_ENGINE: chromium (the default) and Firefox ESR headless through puppeteer-core,
// WebKitGTK's MiniBrowser through WebKitWebDriver (webkit.js).
"use strict";

const assert = require("node:assert/strict");
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const webkit = require("./webkit.js");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".png": "image/png", ".webp": "image/webp",
};

// How long a wait may take before it counts as a hang: what the page does in well under a second
// here, a machine many times slower still does within it.
const hangMs = 120000;

// Serves the site folder as any static host would, on a port the system gives, so tests of
// several checkouts run side by side; `hide` names files that answer 404, `fail` files that
// answer 500, `replace` gives files other contents, and `large` gives files a length in bytes (of
// zeros), sent only as fast as the page takes them, and only the first bytes that a request's
// range asks for unless `ranges` is false; `server.sent` counts what was sent of each.
// `heldClock` holds the page's clock still (holdClock), and `early` gives scripts (their text)
// that run before the page's own (see withEarlyScripts). Each server is an origin, and so a
// storage, of its own.
function serve(siteDir, {
  hide = [], fail = [], replace = {}, large = {}, ranges = true, heldClock = false, early = [],
} = {}) {
  const sent = {};
  const plain = (name) => {
    const file = path.join(siteDir, path.basename(name));
    if (hide.includes(name)) return null;
    return replace[name] || (fs.existsSync(file) ? fs.readFileSync(file) : null);
  };
  const scripts = [...(heldClock ? [`(${holdClock})();`] : []), ...early];
  const contents = scripts.length ? withEarlyScripts(plain, scripts) : plain;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname.slice(1)) ||
      "index.html";
    if (large[name]) {
      const range = ranges && /^bytes=0-(\d+)$/.exec(request.headers.range || "");
      const length = range ? Math.min(large[name], Number(range[1]) + 1) : large[name];
      response.writeHead(range ? 206 : 200, {
        "Content-Type": types[path.extname(name)], "Content-Length": length,
        ...(range ? { "Content-Range": `bytes 0-${length - 1}/${large[name]}` } : {}),
      });
      sendZeros(response, length, (count) => { sent[name] = (sent[name] || 0) + count; });
      return;
    }
    if (fail.includes(name)) {
      response.writeHead(500);
      response.end();
      return;
    }
    const bytes = contents(name);
    if (!bytes) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream" });
    response.end(bytes);
  });
  server.sent = sent;
  server.contents = contents;
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

// The page's clock held still: performance.now() and the events' time stamps, the only clock the
// game reads, stand at one instant until the test moves them (game.toTheSignal). A step then
// comes before or after the signal as the test says, however busy the machine is. The page's
// code is the one shipped: its rules count ticks of whatever instants it reads, and its wake-ups
// still come from the browser's timers.
function holdClock() {
  let now = 3600000;
  Object.defineProperty(performance, "now", { value: () => now, configurable: true });
  Object.defineProperty(Event.prototype, "timeStamp", { get: () => now, configurable: true });
  window.heldClock = { now: () => now, set: (instant) => { now = instant; } };
}

// The site as the test server sends it with scripts of the test's own: first in the page's head,
// before any script of the page's own, which every engine runs alike (WebKit's driver runs
// nothing of its own before the page), and the service worker's entry for the page matched to
// it, so that the page it keeps for offline play is this one. The shipped site has no such hook.
function withEarlyScripts(plain, scripts) {
  const withScripts = (bytes) => {
    const text = bytes.toString("utf8");
    if (!text.includes("<head>")) throw new Error("index.html has no <head> to put scripts in");
    const tags = scripts.map((script) => `<script>${script}</script>`).join("\n");
    return Buffer.from(text.replace("<head>", `<head>\n${tags}`));
  };
  // The worker starts with the line `const site = {version, files: {name: {size, sha256}}};`.
  const matchedWorker = (bytes, page) => {
    const text = bytes.toString("utf8");
    const end = text.indexOf(";\n");
    const site = JSON.parse(text.slice("const site = ".length, end));
    const sha256 = crypto.createHash("sha256").update(page).digest("hex").slice(0, 16);
    site.files["index.html"] = { size: page.length, sha256 };
    return Buffer.from(`const site = ${JSON.stringify(site)}` + text.slice(end));
  };
  return (name) => {
    const bytes = plain(name);
    if (!bytes) return bytes;
    if (name === "index.html") return withScripts(bytes);
    const page = plain("index.html");
    if (name === "service-worker.js" && page) return matchedWorker(bytes, withScripts(page));
    return bytes;
  };
}

// The page's address on a server that serve started.
const urlOf = (server) => `http://127.0.0.1:${server.address().port}/`;

const engine = process.env.SETSUNA_ENGINE || "chromium";

// The skip of a test in the engines that cannot run it, with the reason: { engine: "why" }.
function lacking(reasons) {
  return reasons[engine] ? `${engine}: ${reasons[engine]}` : false;
}

// What a driver cannot do to its browser, as the skip of the tests that need it.
const driverLacks = {
  keptProfile: lacking({ webkit: "MiniBrowser's automation mode keeps no storage beyond its run" }),
  hiding: lacking({ webkit: "WebKitWebDriver hides no page: each page has a window of its own" }),
  files: lacking({
    webkit: "WebKitWebDriver can neither say where a download goes nor answer a file chooser",
  }),
};

// length zero bytes, a chunk at a time, each after the page has taken the one before.
function sendZeros(response, length, counted) {
  const chunk = Buffer.alloc(1 << 20);
  let left = length;
  const more = () => {
    while (left > 0 && !response.destroyed) {
      const part = left < chunk.length ? chunk.subarray(0, left) : chunk;
      left -= part.length;
      counted(part.length);
      if (!response.write(part)) return response.once("drain", more);
    }
    response.end();
  };
  more();
}

// A wait in the page is one call of the driver's protocol: its limit outlasts the wait's own
// (hangMs), so that the wait runs out first and says what it waited for.
const protocolTimeout = 2 * hangMs;

// A fresh profile folder unless one is given, so a test that restarts the browser finds its
// storage again; a fresh one goes with the browser.
async function launch({ profile, throttleHidden = false } = {}) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "setsuna-profile-"));
  if (engine === "webkit") return { browser: await webkit.launch(), userDataDir };
  if (engine === "firefox") {
    const browser = await puppeteer.launch({
      browser: "firefox", executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
      headless: true, userDataDir, timeout: hangMs, protocolTimeout,
    });
    return { browser, userDataDir };
  }
  const args = [
    "--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
  ];
  // Chromium refuses its sandbox to root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const ignoreDefaultArgs = throttleHidden
    ? ["--disable-background-timer-throttling", "--disable-renderer-backgrounding",
       "--disable-backgrounding-occluded-windows"]
    : [];
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true, userDataDir, args, ignoreDefaultArgs, timeout: hangMs, protocolTimeout,
  });
  if (!profile) {
    browser.process().once("exit", () => fs.rmSync(userDataDir, { recursive: true, force: true }));
  }
  return { browser, userDataDir };
}

module.exports = { serve, urlOf, launch, engine, lacking, driverLacks };

// Waits until fn, run in the page with args, gives something true; a wait that outlasts hangMs
// fails saying what it waited for. It polls on a timer, which a hidden page still runs (once a
// second), unlike animation frames.
async function waitFor(page, what, fn, ...args) {
  try {
    return await page.waitForFunction(fn, { timeout: hangMs, polling: 50 }, ...args);
  } catch (error) {
    const seen = `; the page then: ${await pageState(page)}`;
    if (error.name === "TimeoutError") throw new Error(`waited ${hangMs / 1000} s for ${what}${seen}`);
    throw new Error(`while waiting for ${what}: ${error.message}${seen}`, { cause: error });
  }
}

// What the page showed when a wait failed, to tell a key that went nowhere from a page that
// waited for its turn, was hidden or drew nothing more; a page that no longer answers says so.
function pageState(page) {
  const state = page.evaluate(() => {
    const note = document.getElementById("notice");
    const trace = typeof setsunaPage === "undefined" ? undefined : setsunaPage.trace;
    return JSON.stringify({
      visibility: document.visibilityState,
      note: note && !note.hidden ? note.querySelector("p")?.textContent : "",
      boxes: [...document.querySelectorAll(".messagebox .caption-text")].map((e) => e.textContent),
      keyboard: document.activeElement?.dataset.name || document.activeElement?.tagName,
      signalDue: trace?.signalDue,
      clock: window.heldClock?.now(),
      pictures: trace?.pictures.slice(-3).map((p) => p.file),
    });
  }).catch((error) => `unreadable (${error.message})`);
  const silent = new Promise((resolve) => setTimeout(resolve, 10000, "no answer within 10 s"));
  return Promise.race([state, silent]);
}

// The game's page, once it has started (see started).
async function openGame(browser, url, { viewport = { width: 800, height: 600 }, orWaiting } = {}) {
  const page = await browser.newPage();
  page.setDefaultTimeout(hangMs);
  await page.setViewport(viewport);
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(url);
  await started(page, { orWaiting });
  if (!storeFolder) {
    await waitFor(page, "the page's storage folder",
      () => typeof setsunaPage !== "undefined" && !!setsunaPage.folders);
    storeFolder = await page.evaluate(() => setsunaPage.folders.store);
  }
  return page;
}

// The storage's folder as the game's page names it, for a page beside the game, which has no
// game to ask.
let storeFolder;

// The main window has come up, or a box or the page's end came instead. The note that another tab
// plays counts only `orWaiting`: a tab closed a moment ago may still hold the turn, and keys
// typed while this one waits for it would go nowhere.
function started(page, { orWaiting = false } = {}) {
  return waitFor(page, orWaiting ? "the game's start or its wait for its turn" : "the game's start",
    (orWaiting) => {
      const main = document.querySelector('[data-form="Form1"]');
      const note = document.getElementById("notice");
      const waiting = () => note.querySelector("p")?.textContent === setsunaTexts.anotherTab;
      return (main && main.style.visibility !== "hidden") || document.querySelector(".messagebox") ||
        (!note.hidden && (orWaiting || !waiting()));
    }, orWaiting);
}

const game = {
  // The text of a control of a window that is open.
  text: (page, name, form = "Form1") => page.$eval(
    `[data-form="${form}"] [data-name="${name}"]`, (e) => e.textContent),
  // Waits until the control shows the text (the module takes the page's events in turn).
  async waitText(page, name, text, form = "Form1") {
    await waitFor(page, `${name} to show "${text}"`,
      (selector, wanted) => document.querySelector(selector)?.textContent === wanted,
      `[data-form="${form}"] [data-name="${name}"]`, text)
      .catch(async () => assert.equal(await game.text(page, name, form), text));
  },
  enabled: (page, name) => page.$eval(
    `[data-form="Form1"] [data-name="${name}"]`, (e) => !e.disabled),
  focused: (page) => page.evaluate(() => document.activeElement?.dataset.name || ""),
  // Presses the primary mouse button on a control and keeps it down until release().
  async press(page, name, form = "Form1") {
    const box = await (await page.$(`[data-form="${form}"] [data-name="${name}"]`)).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
  },
  release: (page) => page.mouse.up(),
  // Where the title bar of a window (a form's name, or a selector) is taken to drag it.
  async grip(page, form) {
    const window = /^\w+$/.test(form) ? `[data-form="${form}"]` : form;
    const box = await (await page.$(`${window} .caption-text`)).boundingBox();
    return { x: box.x + 20, y: box.y + box.height / 2 };
  },
  // Drags the window by its title bar, with the mouse or a finger, by dx, dy.
  async drag(page, form, dx, dy, { touch = false } = {}) {
    const { x, y } = await game.grip(page, form);
    if (touch) {
      await page.touchscreen.touchStart(x, y);
      await page.touchscreen.touchMove(x + dx / 2, y + dy / 2);
      await page.touchscreen.touchMove(x + dx, y + dy);
      await page.touchscreen.touchEnd();
      return;
    }
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx / 2, y + dy / 2);
    await page.mouse.move(x + dx, y + dy);
    await page.mouse.up();
  },
  // Where a window is on the page, and whether the keyboard is in it.
  frame: (page, form) => page.$eval(`[data-form="${form}"]`, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height,
      z: Number(getComputedStyle(e).zIndex), keyboard: e.contains(document.activeElement) };
  }),
  async click(page, name, form = "Form1") {
    await game.press(page, name, form);
    await game.release(page);
  },
  // The open message box on top: its title and text, waiting for one to open.
  async box(page) {
    await waitFor(page, "a message box", () => document.querySelector(".messagebox"));
    return page.$$eval(".messagebox", (boxes) => {
      const e = boxes[boxes.length - 1];
      return {
        title: e.querySelector(".caption-text").textContent,
        text: e.querySelector(".box-text").textContent,
        buttons: [...e.querySelectorAll(".box-buttons button")].map((b) => b.textContent),
      };
    });
  },
  async answer(page, key) {
    await page.keyboard.press(key);
    await waitFor(page, `the box to close at ${key}`, () => !document.querySelector(".messagebox"));
  },
  // Waits for the signal picture among the pictures drawn after the first `after`.
  async signal(page, after = 0) {
    await waitFor(page, "the signal picture", (n) => setsunaPage.trace.pictures.slice(n)
      .some((p) => p.file === "syoubu.BMP" || p.file === "kimari.BMP"), after);
  },
  // Waits until the round's start has run: the page takes its events in turn, after the keys
  // have gone in.
  roundStarted: (page) => waitFor(page, "the round to await its signal",
    () => setsunaPage.trace.signalDue > 0),
  // On a held clock: moves it to half a tick past the instant the game says the running round's
  // signal falls due, so that the signal's first tick runs and no other.
  clockToTheSignal: (page) => waitFor(page, "the game to name the instant of a signal still to come",
    () => {
      const due = setsunaPage.trace.signalDue;
      if (!(due > heldClock.now())) return false;
      heldClock.set(due + 27.5);
      return true;
    }),
  // On a held clock: moves it halfway to the running round's signal, at least one of the round's
  // ticks and never the signal's, and waits until the game has handled that wake-up (it names the
  // signal's instant again after each).
  ticksBeforeTheSignal: (page) => page.evaluate(() => {
    const due = setsunaPage.trace.signalDue;
    heldClock.set(heldClock.now() + (due - heldClock.now()) / 2);
    setsunaPage.trace.signalDue = -2;
  }).then(() => waitFor(page, "the game to handle the ticks before the signal",
    () => setsunaPage.trace.signalDue > 0)),
  // That, and the signal picture waited for. A press then comes within the enemy's time however
  // long the test takes, as a player's quick press would.
  // After a stall the signal may be due, or shown, already: the clock never goes back. On the held
  // clock the signal, once shown, stays the last picture drawn until a press.
  toTheSignal: (page) => waitFor(page, "the signal picture, the clock moved to its instant", () => {
    const due = setsunaPage.trace.signalDue;
    if (due > 0 && heldClock.now() < due + 27.5) heldClock.set(due + 27.5);
    return ["syoubu.BMP", "kimari.BMP"].includes(setsunaPage.trace.pictures.at(-1)?.file);
  }),
  // On a held clock: moves it on by ms.
  moveClock: (page, ms) => page.evaluate((ms) => heldClock.set(heldClock.now() + ms), ms),
  drawn: (page) => page.evaluate(() => setsunaPage.trace.pictures.length),
  notice: (page) => page.$eval("#notice", (e) => (e.hidden ? "" : e.textContent)),
  // A round started and struck at once: the false start's box, answered.
  async falseStart(page) {
    await page.keyboard.press("Enter");
    await waitFor(page, "the keyboard on 見切ったぁ！",
      () => document.activeElement?.dataset.name === "cmdKiru");
    await page.keyboard.press("Enter");
    await game.box(page);
    await game.answer(page, "Enter");
  },
  // A round struck on its signal (on a held clock, half a tick after it); the title of the box
  // that followed, answered.
  async win(page) {
    const before = await game.drawn(page);
    await page.keyboard.press("Enter");
    if (await page.evaluate(() => "heldClock" in window)) await game.toTheSignal(page);
    else await game.signal(page, before);
    await page.keyboard.press("Enter");
    const box = await game.box(page);
    await game.answer(page, "Enter");
    return box.title;
  },
  // The close box of the main window: the save, then the page says the game has ended.
  async close(page) {
    await game.click(page, "caption-close");
    await waitFor(page, "the page's note that the game has ended",
      () => !document.getElementById("notice").hidden);
  },
  async menu(page, ...keys) {
    await page.keyboard.down("Alt");
    await page.keyboard.press("m");
    await page.keyboard.up("Alt");
    for (const key of keys) await page.keyboard.press(key);
  },
};

module.exports.hangMs = hangMs;
module.exports.waitFor = waitFor;
module.exports.openGame = openGame;
module.exports.started = started;
module.exports.game = game;

// Data.ini as the page's storage keeps it (IndexedDB, the layout of emscripten's IDBFS: a
// database named after the stored folder, which the page names, each file under its path), read
// or replaced from the page; "" when there is none.
function storedDataIni(page) {
  return page.evaluate((folder) => new Promise((resolve, reject) => {
    const store = typeof setsunaPage === "undefined" ? folder : setsunaPage.folders.store;
    const name = store.replace(/\/$/, "");
    const key = name + "/Data.ini";
    const open = indexedDB.open(name);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      // Closed at once, so that it never holds up a clearing of the storage.
      const db = open.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) {
        db.close();
        return resolve("");
      }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(key);
      db.close();
      get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : "");
      get.onerror = () => reject(get.error);
    };
  }), storeFolder);
}

function plantDataIni(page, text) {
  return page.evaluate((text) => new Promise((resolve, reject) => {
    const name = setsunaPage.folders.store.replace(/\/$/, "");
    const key = name + "/Data.ini";
    const open = indexedDB.open(name);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
      open.result.close();
      const put = store.put({ timestamp: new Date(), mode: 0o100644,
        contents: new TextEncoder().encode(text) }, key);
      put.onsuccess = () => resolve();
      put.onerror = () => reject(put.error);
    };
  }), text);
}

module.exports.storedDataIni = storedDataIni;
module.exports.plantDataIni = plantDataIni;
