// The shared play script played against the page: each scenario on a fresh page of an origin of
// its own, its clock held still and moved to each signal the scenario waits for (browser.js), so
// a strike that must win never races the enemy; the stall and the ticks that pass move that
// clock on by their length. What the driver needs beside the steps (which are actions, the keys
// of each menu entry, the box buttons' captions) comes with the script, not from the page.
// Usage: node play_script_test.js SITE_FOLDER PLAY_SCRIPT_JSON_PROGRAM
"use strict";

const assert = require("node:assert/strict");
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { test, before, after } = require("node:test");
const { failStorage } = require("./stored_file.js");
const {
  serve, urlOf, launch, openGame, started, game, storedDataIni, plantDataIni, waitFor, hangMs,
  driverLacks,
} = require("./browser.js");

const [site, printer] = process.argv.slice(2);
const { scenarios, actions, menuKeys, boxButtons } =
  JSON.parse(execFileSync(printer, { encoding: "utf8", timeout: hangMs }));
const startingDataIni = fs.readFileSync(path.join(__dirname, "../../assets/Data.ini"), "utf8");
const notAPicture = Buffer.from("BM this is no bitmap");

const keyNames = { space: " ", enter: "Enter", escape: "Escape" };
// A caption as the player sees it: the mnemonic underlined, its "&" not shown.
const shownCaption = (answer) => boxButtons[answer].caption.replace("&", "");

let browser;
const servers = [];

// Hidden pages throttled, as a browser's own are: the page's system end is its hiding.
before(async () => {
  ({ browser } = await launch({ throttleHidden: true }));
});

after(async () => {
  await browser?.close();
  servers.forEach((s) => s.close());
});

// A window's element: the main window when the caption is empty, else the one so captioned.
const windowSelector = (caption) =>
  caption ? `.window[role="dialog"][aria-label="${caption}"]` : '[data-form="Form1"]';
const controlSelector = (name, caption = "") => `${windowSelector(caption)} [data-name="${name}"]`;

// Polls until `lack` gives nothing, or fails with what it last gave.
async function until(lack) {
  const end = Date.now() + hangMs;
  for (;;) {
    const why = await lack();
    if (!why) return;
    if (Date.now() > end) throw new Error(why);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A page of its own origin with the scenario's game folder: pictures held back or spoiled by the
// server (each under the site's name for it, "hajime.webp" for the game's "hajime.BMP"), a
// Data.ini planted in the storage before the game that plays.
async function openScenario(scenario) {
  const onSite = (file) => file.replace(/\.BMP$/, ".webp");
  const replace = Object.fromEntries(scenario.setup.unreadable.map((f) => [onSite(f), notAPicture]));
  const server = await serve(site, { hide: scenario.setup.missing.map(onSite), replace, heldClock: true });
  servers.push(server);
  const url = urlOf(server);
  const page = await openGame(browser, url);
  if (!scenario.setup.dataIni) return { page, before: startingDataIni };
  await game.click(page, "caption-close");
  await waitFor(page, "the page's note that the game has ended",
    () => !document.getElementById("notice").hidden);
  await plantDataIni(page, scenario.setup.dataIni);
  await page.reload();
  await started(page);
  return { page, before: scenario.setup.dataIni };
}

// The keys that choose a menu entry: Alt and the menu's mnemonic, then each entry's mnemonic, or
// Down to an entry without one and Enter.
async function chooseFromMenu(page, entry) {
  const keys = menuKeys[entry];
  if (!keys) throw new Error(`no menu entry ${entry}`);
  const [title, ...rest] = keys;
  await page.keyboard.down("Alt");
  await page.keyboard.press(title.mnemonic.toLowerCase());
  await page.keyboard.up("Alt");
  for (const level of rest) {
    if (level.mnemonic) await page.keyboard.press(level.mnemonic.toLowerCase());
    else {
      for (let down = 0; down < level.downs; ++down) await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
    }
  }
}

// The open box on top that came after the last one answered: its number, title, text and
// buttons.
function topBox(page, after) {
  return page.evaluate((after) => {
    const boxes = [...document.querySelectorAll(".messagebox")];
    const e = boxes[boxes.length - 1];
    if (!e || Number(e.dataset.box) <= after) return null;
    return {
      number: Number(e.dataset.box),
      title: e.querySelector(".caption-text").textContent,
      text: e.querySelector(".box-text").textContent,
      buttons: [...e.querySelectorAll(".box-buttons button")].map((b) => b.textContent),
    };
  }, after);
}

function parseIni(text) {
  return Object.fromEntries(text.split(/\r?\n/).filter((l) => l.includes("="))
    .map((l) => [l.slice(0, l.indexOf("=")), l.slice(l.indexOf("=") + 1)]));
}

const hasEnded = (page) => page.evaluate(() =>
  !document.getElementById("notice").hidden && !document.querySelector('[data-form="Form1"]'));

// One scenario's player: what the page shows is read from its elements, what the player does
// goes through puppeteer's keyboard and mouse.
class Player {
  constructor(page, before) {
    this.page = page;
    this.before = before;
    this.answered = 0; // the number of the last box answered
  }

  async act(step) {
    const page = this.page;
    switch (step.act) {
      case "keyDown": return page.keyboard.down(keyNames[step.key]);
      case "keyUp": return page.keyboard.up(keyNames[step.key]);
      case "click": return this.onControl(step, () => page.mouse.up());
      case "mouseDown": return this.onControl(step, () => {});
      case "mouseUp": return page.mouse.up();
      case "menu": return chooseFromMenu(page, step.control);
      case "waitForSignal": return game.toTheSignal(page);
      case "stall": return game.moveClock(page, step.durationMs);
      case "ticksPass": return game.moveClock(page, step.durationMs);
      case "closeMain": return game.click(page, "caption-close");
      case "answerBox": return this.clickAnswer(this.answered, step.answer);
      case "refuseSave":
        if (step.text !== "storageFull") throw new Error(`the page cannot refuse the save so: ${step.text}`);
        return page.evaluate(failStorage, "full");
      case "allowSave": return page.evaluate(() => window.restoreStorage());
      // Another tab in front hides the page.
      case "systemEnd":
        this.other = await browser.newPage();
        return this.other.bringToFront();
      default: throw new Error(`the page cannot do ${step.act}`);
    }
  }

  // The mouse button goes down on the control, and `then` follows.
  async onControl(step, then) {
    const element = await this.page.$(controlSelector(step.control, step.window));
    if (!element) throw new Error(`no control ${step.control} to click`);
    const box = await element.boundingBox();
    await this.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await this.page.mouse.down();
    await then();
  }

  // What must follow, waited for; the box is also answered.
  async follow(step) {
    const page = this.page;
    switch (step.act) {
      case "box": return this.box(step);
      case "picture": return until(async () => {
        const last = await page.evaluate(() => setsunaPage.trace.pictures.at(-1)?.file);
        const seen = last === "" ? "the built-in one" : last;
        return last === step.text ? "" : `the picture shown is ${seen}`;
      });
      case "label": return until(async () => {
        // A label one character wide shows one character a line: the same text, broken.
        const shown = await page.$eval(controlSelector(step.control, step.window),
          (e) => e.textContent.replaceAll("\n", "")).catch(() => "nothing (no such control)");
        return shown === step.text ? "" : `it shows "${shown}"`;
      });
      case "focus": return until(async () => {
        const focused = await game.focused(page);
        return focused === step.control ? "" : `the keyboard is on "${focused}"`;
      });
      case "enabled": return until(async () =>
        (await game.enabled(page, step.control)) === step.on ? "" : "it is not");
      case "window": return until(async () => {
        const open = await page.evaluate((s) => {
          const e = document.querySelector(s);
          return !!e && e.style.visibility !== "hidden";
        }, windowSelector(step.window));
        return open === step.on ? "" : (open ? "it is open" : "it is not open");
      });
      case "rows": return until(() => this.rowsLack(step.pairs));
      case "dataIni": return until(async () => {
        if (!(await hasEnded(page))) return "the game has not ended";
        const stored = parseIni(await storedDataIni(page));
        const wrong = step.pairs.filter(([k, v]) => stored[k] !== v)
          .map(([k]) => `${k}=${stored[k]}`);
        return wrong.length ? `it holds ${wrong.join(", ")}` : "";
      });
      case "dataIniUnchanged": return until(async () => {
        if (!(await hasEnded(page))) return "the game has not ended";
        return (await storedDataIni(page)) === this.before ? "" : "it was changed";
      });
      // The page has no exit code: its end is the note that the game has ended.
      case "ended": return until(async () =>
        ((await hasEnded(page)) ? "" : "the game has not ended"));
      default: throw new Error(`no such step ${step.act}`);
    }
  }

  async box(step) {
    let shown = null;
    const wanted = {
      title: step.title, text: step.text, buttons: step.buttons.map(shownCaption),
    };
    await until(async () => {
      shown = await topBox(this.page, this.answered);
      if (!shown) return "no box is up";
      const { number, ...seen } = shown;
      try {
        assert.deepEqual(seen, wanted);
        return "";
      } catch {
        return `the box up is ${JSON.stringify(seen)}`;
      }
    });
    this.answered = shown.number;
    if (step.byKey) return this.page.keyboard.press(keyNames[step.key]);
    if (step.answer === 0) return; // left open
    await this.clickAnswer(shown.number, step.answer);
  }

  // The button of that answer in the box of that number.
  async clickAnswer(number, answer) {
    const buttons = await this.page.$$(`.messagebox[data-box="${number}"] .box-buttons button`);
    for (const button of buttons) {
      if (await button.evaluate((b) => b.textContent) === shownCaption(answer)) return button.click();
    }
    throw new Error(`the box has no button ${shownCaption(answer)}`);
  }

  // Each value beside its caption, on the caption's line and to its right.
  rowsLack(pairs) {
    return this.page.evaluate((selector, pairs) => {
      const labels = [...document.querySelectorAll(`${selector} .label`)];
      const wrong = [];
      for (const [caption, value] of pairs) {
        const c = labels.find((l) => l.textContent === caption);
        if (!c) {
          wrong.push(`no row ${caption}`);
          continue;
        }
        const v = labels.find((l) => l.offsetTop === c.offsetTop &&
          l.offsetLeft >= c.offsetLeft + c.offsetWidth);
        if (v?.textContent !== value) wrong.push(`${caption} ${v ? v.textContent : "nothing"}`);
      }
      return wrong.length ? `the rows show ${wrong.join("; ")}` : "";
    }, windowSelector("いろいろデータ"), pairs);
  }
}

// A step for the report of where a scenario failed: its kind and the fields it fills.
function described(step) {
  const { act, key, window, control, text, title, pairs } = step;
  const filled = Object.entries({ window, control, text, title, pairs })
    .filter(([, value]) => value.length > 0);
  if (["keyDown", "keyUp"].includes(act) || step.byKey) filled.push(["key", key]);
  return JSON.stringify({ act, ...Object.fromEntries(filled) });
}

scenarios.forEach((scenario) => {
  const hides = scenario.steps.some((step) => step.act === "systemEnd");
  const skip = scenario.leftOut.web || (hides && driverLacks.hiding) || false;
  test(scenario.name, { skip, timeout: 10 * hangMs }, async () => {
    const { page, before } = await openScenario(scenario);
    const player = new Player(page, before);
    try {
      for (const [at, step] of scenario.steps.entries()) {
        try {
          if (actions.includes(step.act)) await player.act(step);
          else await player.follow(step);
        } catch (error) {
          const shot = `${process.env.SHOTS || "."}/web-play-${scenario.name}.png`;
          await page.screenshot({ path: shot }).catch(() => {});
          throw new Error(`step ${at + 1}, ${described(step)}: ${error.message}`);
        }
      }
    } finally {
      await player.other?.close();
      await page.close();
    }
  });
});
