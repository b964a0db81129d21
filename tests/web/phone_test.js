// A phone-sized screen: the main window scaled to fit with its proportions kept, and a round
// played by touch alone.
"use strict";

const assert = require("node:assert/strict");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, openGame, game } = require("./browser.js");

const site = process.argv[2];
let server, browser, page;

before(async () => {
  server = await serve(site, { heldClock: true });
  ({ browser } = await launch());
  page = await openGame(browser, urlOf(server), {
    viewport: { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function tap(name) {
  const box = await (await page.$(`[data-form="Form1"] [data-name="${name}"]`)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

test("the main window fills the phone's width with its proportions kept", async () => {
  // MiniBrowser's window keeps a width of its own below about 420 pixels: the viewport that the
  // engine gave is the phone's screen.
  const shape = await page.$eval('[data-form="Form1"]', (e) => {
    const r = e.getBoundingClientRect();
    return { width: r.width, height: r.height, plain: e.offsetWidth / e.offsetHeight,
      screen: [innerWidth, innerHeight] };
  });
  const [screenWidth, screenHeight] = shape.screen;
  assert.ok(screenWidth < 600, `the viewport is ${screenWidth} wide`);
  assert.ok(shape.width > 0.83 * screenWidth && shape.width <= screenWidth, `width ${shape.width}`);
  assert.ok(shape.height <= screenHeight, `height ${shape.height}`);
  assert.ok(Math.abs(shape.width / shape.height - shape.plain) < 0.01, "proportions kept");
  await page.screenshot({ path: `${process.env.SHOTS || "."}/web-phone.png` });
});

test("a round is won by touch alone", async () => {
  await tap("cmdStart");
  await game.waitText(page, "lblKakegoe", "いざ､勝負!");
  await game.toTheSignal(page);
  await tap("cmdKiru");
  const box = await game.box(page);
  assert.equal(box.title, "勝利！");
  const ok = await (await page.$(".messagebox .box-buttons button")).boundingBox();
  await page.touchscreen.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
  await game.waitText(page, "lblIma", "1");
});
