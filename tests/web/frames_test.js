// The windows behave as the desktop's do: a press brings a window forward with the keyboard,
// the title bar drags it inside the page, minimize and maximize act where the window's table
// gives them, new windows leave the main window's buttons free, and closing the main window
// leaves the windows opened beside it, the game ending with the last of them.
"use strict";

const assert = require("node:assert/strict");
const { test, before, after } = require("node:test");
const { serve, urlOf, launch, openGame, game, storedDataIni } = require("./browser.js");

const site = process.argv[2];
const viewport = { width: 800, height: 600, hasTouch: true };
let server, browser, page;
const shot = (name) => page.screenshot({ path: `${process.env.SHOTS || "."}/web-${name}.png` });
const isOpen = (form) => page.$(`[data-form="${form}"]`).then((e) => e !== null);

// Opens the window from the menu, waiting until it shows.
async function opened(key, form) {
  await game.menu(page, key);
  await page.waitForFunction((f) => document.querySelector(`[data-form="${f}"]`)?.style.visibility === "",
    { timeout: 10000 }, form);
}

const frameButtons = (form) => page.$$eval(`[data-form="${form}"] .caption-button`,
  (buttons) => buttons.map((b) => b.dataset.name));

const overlap = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width &&
  a.top < b.top + b.height && b.top < a.top + a.height;

before(async () => {
  server = await serve(site);
  ({ browser } = await launch());
  page = await openGame(browser, urlOf(server), { viewport });
});

after(async () => {
  await browser?.close();
  server?.close();
});

test("windows open inside the page and leave the main window's buttons free", async () => {
  const buttons = await page.$$eval('[data-form="Form1"] .client .button', (all) => all.map((b) => {
    const r = b.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  }));
  assert.equal(buttons.length, 2);
  for (const [key, form] of [["d", "frmData"], ["l", "frmKakusi"], ["v", "frmAbout"]]) {
    await opened(key, form);
    const frame = await game.frame(page, form);
    assert.ok(frame.left >= 0 && frame.top >= 0 && frame.left + frame.width <= viewport.width &&
      frame.top + frame.height <= viewport.height, `${form} lies outside the page`);
    assert.ok(!buttons.some((b) => overlap(b, frame)), `${form} covers the main window's buttons`);
  }
  await shot("beside");
});

test("a press on any window brings it forward with the keyboard, the main window's included",
  async () => {
    const cases = [
      { form: "Form1", control: "lblMode", keyboard: "cmdStart" },
      { form: "frmData", control: "Label1", keyboard: "Command1" },
      { form: "frmKakusi", control: "Label1", keyboard: "Command1" },
      { form: "Form1", control: "imgSiai", keyboard: "cmdStart" },
      { form: "frmAbout", control: "lblTitle", keyboard: "cmdOK" },
    ];
    const forms = ["Form1", "frmData", "frmKakusi", "frmAbout"];
    for (const c of cases) {
      await game.click(page, c.control, c.form);
      const frames = await Promise.all(forms.map((f) => game.frame(page, f)));
      const pressed = frames[forms.indexOf(c.form)];
      assert.ok(frames.every((f) => f === pressed || f.z < pressed.z), `${c.form} is not in front`);
      assert.equal(await game.focused(page), c.keyboard, `the keyboard after a press on ${c.form}`);
    }
  });

test("the title bar drags a window by the mouse or a finger, and the page keeps it", async () => {
  for (const touch of [false, true]) {
    const how = touch ? "by a finger" : "by the mouse";
    const start = await game.frame(page, "frmData");
    await game.drag(page, "frmData", 60, 40, { touch });
    const moved = await game.frame(page, "frmData");
    assert.deepEqual([moved.left - start.left, moved.top - start.top], [60, 40], how);
    // The pointer goes to the page's corners, which the window would pass by far.
    const grip = await game.grip(page, "frmData");
    await game.drag(page, "frmData", viewport.width - 1 - grip.x, viewport.height - 1 - grip.y,
      { touch });
    const far = await game.frame(page, "frmData");
    assert.deepEqual([far.left + far.width, far.top + far.height], [viewport.width, viewport.height],
      `${how}: dragged past the corner`);
    const farGrip = await game.grip(page, "frmData");
    await game.drag(page, "frmData", 1 - farGrip.x, 1 - farGrip.y, { touch });
    const back = await game.frame(page, "frmData");
    assert.deepEqual([back.left, back.top], [0, 0], `${how}: dragged past the other corner`);
    await game.drag(page, "frmData", start.left, start.top, { touch });
  }
  // A box can be moved aside too, and keeps the keyboard.
  await game.menu(page, "h", "h");
  await game.box(page);
  const boxAt = () => page.$eval(".messagebox", (e) => e.getBoundingClientRect().top);
  const top = await boxAt();
  await game.drag(page, ".messagebox", 0, -50);
  assert.ok(Math.abs(await boxAt() - (top - 50)) < 1, "the box did not follow");
  await game.answer(page, "Escape");
  await game.waitText(page, "lblMode", "mode: normal");
});

test("minimize and maximize act where the window's table gives them, as on the desktop",
  async () => {
    assert.deepEqual(await frameButtons("Form1"), ["caption-minimize", "caption-close"]);
    assert.deepEqual(await frameButtons("frmData"),
      ["caption-minimize", "caption-maximize", "caption-close"]);
    assert.deepEqual(await frameButtons("frmKakusi"),
      ["caption-minimize", "caption-maximize", "caption-close"]);
    assert.deepEqual(await frameButtons("frmAbout"), ["caption-close"]);

    // Maximized, the statistics window fills the page; restored, it is back where it was.
    const place = async () => {
      const { left, top, width, height } = await game.frame(page, "frmData");
      return [left, top, width, height];
    };
    const before = await place();
    await game.click(page, "caption-maximize", "frmData");
    const full = await game.frame(page, "frmData");
    assert.deepEqual([full.left, full.top, full.width, full.height],
      [0, 0, viewport.width, viewport.height]);
    await shot("maximized");
    await game.click(page, "caption-maximize", "frmData");
    assert.deepEqual(await place(), before);

    // Minimized, the main window leaves the keyboard, and its menu is out of reach; a press on
    // its bar brings it back with the keyboard on its button.
    await game.click(page, "lblMode");
    await game.click(page, "caption-minimize");
    const bar = await game.frame(page, "Form1");
    assert.ok(Math.abs(bar.top + bar.height - viewport.height) < 1 && bar.height < 40,
      `the minimized bar lies at ${JSON.stringify(bar)}, not on the page's bottom`);
    assert.notEqual(await game.focused(page), "cmdStart");
    await game.menu(page);
    assert.equal(await page.$(".menu-title.open"), null, "the minimized window's menu opened");
    await shot("minimized");
    await game.click(page, "caption-minimize");
    assert.equal(await game.focused(page), "cmdStart");
    assert.ok((await game.frame(page, "Form1")).height > 300);

    // A minimized window that its menu entry asks for again comes back.
    await game.click(page, "caption-minimize", "frmKakusi");
    assert.ok((await game.frame(page, "frmKakusi")).height < 40);
    await game.menu(page, "l");
    await page.waitForFunction(() => document.querySelector('[data-form="frmKakusi"]').offsetHeight > 200,
      { timeout: 10000 });
  });

test("closing the main window saves and leaves the others open; the last one ends the game",
  async () => {
    const played = async () => /asondakazu=(\d+)/.exec(await storedDataIni(page))?.[1];
    await game.click(page, "caption-close");
    await page.waitForFunction(() => !document.querySelector('[data-form="Form1"]'), { timeout: 10000 });
    assert.equal(await played(), "1", "the close saved the session's one play");
    for (const form of ["frmData", "frmKakusi", "frmAbout"]) {
      assert.ok(await isOpen(form), `${form} closed with the main window`);
    }
    await shot("main-closed");
    await game.click(page, "Command1", "frmData");
    await game.click(page, "caption-close", "frmKakusi");
    assert.equal(await game.notice(page), "", "the version information keeps the game on");
    await game.drag(page, "frmAbout", 30, 30);
    await page.keyboard.press("Escape");
    await page.waitForFunction(() => !document.getElementById("notice").hidden, { timeout: 10000 });
    assert.match(await game.notice(page), /終了しました/);
    assert.equal(await played(), "1", "the end after the main window saved again");
  });
