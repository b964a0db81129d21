// The first frame: before the module has loaded, the page shows the main window as the module
// will show it after the start-up with the starting Data.ini — the same places, texts, states and
// picture — and it goes once the module's window is up. The picture is the artwork's own, pixel
// for pixel, though the site carries it as WebP.
"use strict";

const assert = require("node:assert/strict");
const fs = require("fs");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, openGame } = require("./browser.js");

const [site, artwork] = process.argv.slice(2); // artwork: the BMP that the artwork program drew
let browser;

before(async () => {
  ({ browser } = await launch());
});

after(async () => {
  await browser?.close();
});

// Every named part of a window (controls, menu titles, the close box) with its place, text and
// state, and the picture's pixels.
function look(page, selector) {
  return page.$eval(selector, (window) => {
    const parts = {};
    for (const e of window.querySelectorAll("[data-name]")) {
      const r = e.getBoundingClientRect();
      parts[e.dataset.name] = { place: [r.x, r.y, r.width, r.height], text: e.textContent,
        disabled: Boolean(e.disabled), hidden: e.hidden };
    }
    const r = window.getBoundingClientRect();
    const picture = window.querySelector(".picture img, .picture canvas");
    const canvas = document.createElement("canvas");
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    const pixels = Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data);
    return { place: [r.x, r.y, r.width, r.height], caption: window.querySelector(".caption").textContent,
      parts, pixels };
  });
}

test("before the module the page shows the window as the module's start-up leaves it", async (t) => {
  // Without its module the page stays at its first frame.
  const withoutModule = await serve(site, { hide: ["setsuna.wasm"] });
  const whole = await serve(site, { replace: { "artwork.BMP": fs.readFileSync(artwork) } });
  t.after(() => {
    withoutModule.close();
    whole.close();
  });
  const waiting = await browser.newPage();
  await waiting.setViewport({ width: 800, height: 600 });
  await waiting.goto(urlOf(withoutModule));
  await waiting.waitForFunction(() => document.querySelector("#first-frame img")?.complete);
  await waiting.screenshot({ path: `${process.env.SHOTS || "."}/web-first-frame.png` });
  const first = await look(waiting, "#first-frame");
  assert.ok(await waiting.$eval("#first-frame", (e) => e.inert), "the first frame takes no input");
  assert.equal(await waiting.$('[data-form="Form1"]'), null, "no window of the game yet");

  const page = await openGame(browser, urlOf(whole));
  const started = await look(page, '[data-form="Form1"]');
  assert.deepEqual({ ...first, pixels: [] }, { ...started, pixels: [] });
  assert.ok(first.pixels.length === 150 * 150 * 4 &&
    first.pixels.every((value, at) => value === started.pixels[at]), "the same picture");
  const drawn = await page.evaluate(async () => {
    const picture = await createImageBitmap(await (await fetch("artwork.BMP")).blob());
    const canvas = Object.assign(document.createElement("canvas"), { width: 150, height: 150 });
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    return Array.from(context.getImageData(0, 0, 150, 150).data);
  });
  assert.ok(drawn.every((value, at) => value === started.pixels[at]), "the artwork's own picture");
  assert.equal(await page.$("#first-frame"), null, "the first frame is gone");
  await waiting.close();
  await page.close();
});
