// The page installed and kept for offline play: its manifest and icons, a reload with the server
// gone that still plays a round, and a new version of the site that replaces the old one on the
// next visit without touching the statistics. An engine without service workers here is skipped,
// and named.
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { test, before, after } = require("node:test");
const {
  serve, urlOf, launch, openGame, started, game, storedDataIni, waitFor,
} = require("./browser.js");

const site = process.argv[2];
const sealScript = path.join(__dirname, "..", "..", "web", "seal_site.js");
const workerSource = path.join(__dirname, "..", "..", "web", "site", "service-worker.js");
const startingDataIni = path.join(__dirname, "..", "..", "assets", "Data.ini");
let browser;

before(async () => {
  ({ browser } = await launch());
});

after(async () => {
  await browser?.close();
});

// The site on a server of its own, so that each test has an origin, and a service worker, of its
// own; `replace` may be filled later to serve another version.
async function origin(replace = {}, options = {}) {
  const server = await serve(site, { replace, ...options });
  const stop = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: urlOf(server), replace, stop, contents: server.contents };
}

async function skipWithoutServiceWorker(t, page) {
  if (await page.evaluate(() => "serviceWorker" in navigator)) return false;
  t.skip(`${await browser.version()} has no service worker here`);
  return true;
}

// The version the page's service worker keeps, once it is active: the name of the one cache.
async function keptVersion(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    await new Promise((resolve) => {
      const active = registration.active;
      if (active.state === "activated") resolve();
      else active.addEventListener("statechange", () => active.state === "activated" && resolve());
    });
    return caches.keys();
  });
}

const versionOf = (folder) =>
  fs.readFileSync(path.join(folder, "service-worker.js"), "utf8").match(/"version":"(\w+)"/)[1];

// Every file of the folder's version kept, byte for byte as the server sends it.
async function assertCacheHolds(page, folder, contents) {
  const kept = await page.evaluate(async (name) => {
    const cache = await caches.open(name);
    const files = {};
    for (const request of await cache.keys()) {
      const bytes = new Uint8Array(await (await cache.match(request)).arrayBuffer());
      files[new URL(request.url).pathname.slice(1)] = Array.from(bytes);
    }
    return files;
  }, `setsuna-${versionOf(folder)}`);
  const listed = Object.keys(JSON.parse(fs.readFileSync(path.join(folder, "service-worker.js"),
    "utf8").match(/^const site = (.*);$/m)[1]).files).sort();
  assert.deepEqual(Object.keys(kept).sort(), listed);
  for (const name of listed) {
    assert.ok(Buffer.from(kept[name]).equals(contents(name)), name);
  }
}

// On the held clock, so the strike never races the enemy on a busy machine.
async function winRound(page) {
  assert.equal(await game.win(page), "勝利！");
  await game.waitText(page, "lblIma", "1");
}

test("the page is installable with its name, the title bar's colour and the drawn icons", async () => {
  const { url, stop } = await origin();
  const page = await openGame(browser, url);
  try {
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
    assert.equal(manifest.name, "刹那野の夕映え");
    assert.equal(manifest.short_name, "刹那野の夕映え");
    assert.equal(manifest.display, "standalone");
    const caption = await page.$eval(".caption", (e) => getComputedStyle(e).backgroundImage);
    const [r, g, b] = manifest.theme_color.match(/\w\w/g).map((hex) => parseInt(hex, 16));
    assert.ok(caption.includes(`rgb(${r}, ${g}, ${b})`), `${caption} starts with the theme colour`);
    assert.deepEqual(manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`),
      ["192x192 any", "512x512 any", "192x192 maskable", "512x512 maskable"]);
    for (const icon of manifest.icons) {
      const side = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, icon.src);
      assert.equal(side, icon.sizes, icon.src);
    }
    if ((await browser.version()).includes("Chrom")) {
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
    }
  } finally {
    await page.close();
    stop();
  }
});

test("with the server gone a reload plays a round from the kept site", async (t) => {
  const { url, stop, contents } = await origin({}, { heldClock: true });
  const page = await openGame(browser, url);
  try {
    if (await skipWithoutServiceWorker(t, page)) return;
    await keptVersion(page);
    await assertCacheHolds(page, site, contents);
    stop();
    await page.reload();
    await started(page);
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
    assert.equal(await game.text(page, "lblMax"), "0");
    await winRound(page);
    await page.screenshot({ path: `${process.env.SHOTS || "."}/web-offline.png` });
    // Every picture came from the kept site: the win's picture is on show.
    assert.ok(await page.evaluate(() => setsunaPage.trace.pictures.some((p) => p.file === "kati.BMP")));
  } finally {
    await page.close();
    stop();
  }
});

// The second version differs in its page only; sealing it gives it a version of its own.
function secondVersion() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "setsuna-site-"));
  fs.cpSync(site, folder, { recursive: true });
  const page = path.join(folder, "index.html");
  fs.writeFileSync(page, fs.readFileSync(page, "utf8")
    .replace("</body>", "<!-- the second version -->\n</body>"));
  execFileSync(process.execPath, [sealScript, folder, workerSource]);
  return folder;
}

const isSecondVersion = (page) =>
  page.evaluate(() => document.body.innerHTML.includes("the second version"));

test("a new version is played from the next visit on, and the statistics stay as the game stored them",
  async (t) => {
  const { url, replace, stop, contents } = await origin({}, { heldClock: true });
  const second = secondVersion();
  const page = await openGame(browser, url);
  try {
    if (await skipWithoutServiceWorker(t, page)) return;
    assert.deepEqual(await keptVersion(page), [`setsuna-${versionOf(site)}`]);
    // A session's save, so that the statistics are not the starting ones.
    await winRound(page);
    await game.click(page, "caption-close");
    await page.waitForFunction(() => !document.getElementById("notice").hidden);
    const statistics = await storedDataIni(page);
    assert.notEqual(statistics, fs.readFileSync(startingDataIni, "latin1"));

    for (const name of fs.readdirSync(second)) replace[name] = fs.readFileSync(path.join(second, name));
    // This visit still plays the kept version, and finds the new one, which takes over once kept.
    await page.reload();
    await started(page);
    assert.equal(await isSecondVersion(page), false);
    const wanted = `setsuna-${versionOf(second)}`;
    while ((await page.evaluate(() => caches.keys())).join() !== wanted) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }

    await page.reload();
    await started(page);
    assert.equal(await isSecondVersion(page), true);
    await assertCacheHolds(page, second, contents);
    // Each of the two starts since has counted its play; nothing else has changed.
    const counted = statistics.replace(/asondakazu=(\d+)/, (_, n) => `asondakazu=${Number(n) + 2}`);
    while (!(await storedDataIni(page)).includes(counted.match(/asondakazu=\d+/)[0])) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.equal(await storedDataIni(page), counted);
    assert.equal(await game.text(page, "lblMax"), "1");
  } finally {
    await page.close();
    stop();
    fs.rmSync(second, { recursive: true, force: true });
  }
});

test("a server whose files are not all of one version leaves nothing kept", async (t) => {
  // The state the page's worker ends its install in: a failed install may take its registration
  // with it, so the registration alone cannot tell a failed install from one not yet begun.
  const watchInstall = () => {
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...args) {
      const registered = register.apply(this, args);
      registered.then((registration) => {
        const worker = registration.installing || registration.waiting || registration.active;
        const settle = () => {
          if (["redundant", "activated"].includes(worker.state)) window.installEnded = worker.state;
        };
        worker.addEventListener("statechange", settle);
        settle();
      }, (error) => { window.installEnded = `refused: ${error.message}`; });
      return registered;
    };
  };
  const { url, stop } = await origin({ "syoubu.webp": fs.readFileSync(path.join(site, "kati.webp")) },
    { early: [`(${watchInstall})();`] });
  const page = await openGame(browser, url);
  try {
    if (await skipWithoutServiceWorker(t, page)) return;
    await waitFor(page, "the service worker's install to end", () => window.installEnded);
    assert.deepEqual(await page.evaluate(async () => ({
      install: window.installEnded, caches: await caches.keys(),
      active: !!(await navigator.serviceWorker.getRegistration())?.active,
    })), { install: "redundant", caches: [], active: false });
  } finally {
    await page.close();
    stop();
  }
});
