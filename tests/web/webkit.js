// WebKitGTK for the browser tests: Debian's MiniBrowser under WebKitWebDriver (classic W3C
// WebDriver over HTTP) on an X display of its own, behind the small part of puppeteer's browser
// and page interface that the tests use, so one test file drives every engine.
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const net = require("net");

const driverPath = process.env.WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const miniBrowser = process.env.WEBKIT_BROWSER ||
  "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const elementKey = "element-6066-11e4-a52e-4f735466cecf";

// WebDriver's codes for the keys that are no character.
const keyCodes = {
  Enter: "\uE007", Escape: "\uE00C", Alt: "\uE00A", Tab: "\uE004",
  ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015",
};

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The one thing awaited, with a generous limit that only catches a hang.
async function within(ms, what, attempt) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await attempt();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${ms} ms for ${what}`);
    await pause(20);
  }
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A private X display: Xvfb picks a free display number and writes it to the pipe it is given.
function startDisplay() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let text = "";
    xvfb.on("error", reject);
    xvfb.on("exit", (code) => reject(new Error(`Xvfb ended (${code}) before it gave a display`)));
    xvfb.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve({ xvfb, display: `:${text.trim()}` });
    });
  });
}

function request(port, method, path, body) {
  const data = body === undefined ? undefined : JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const call = http.request({
      host: "127.0.0.1", port, method, path,
      headers: data ? { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(data) } : {},
    }, (response) => {
      let text = "";
      response.setEncoding("utf8");
      response.on("data", (chunk) => { text += chunk; });
      response.on("end", () => {
        const { value } = JSON.parse(text || "{}");
        if (response.statusCode >= 400) {
          reject(new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`));
        } else {
          resolve(value);
        }
      });
    });
    call.on("error", reject);
    if (data) call.write(data);
    call.end();
  });
}

// A function and its arguments as a script that WebDriver runs in the page, its promise awaited.
function script(fn, args) {
  return {
    script: `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, [...arguments].slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) + " at " + error?.stack }));`,
    args,
  };
}

class Session {
  constructor(port, id, capabilities) {
    this.port = port;
    this.id = id;
    this.capabilities = capabilities;
    this.current = null; // the window the driver speaks to
    this.home = null; // the session's first window, blank, kept so that the session never ends
  }

  send(method, path, body) {
    return request(this.port, method, `/session/${this.id}${path}`, body);
  }

  async on(handle) {
    if (this.current !== handle) {
      await this.send("POST", "/window", { handle });
      this.current = handle;
    }
  }
}

class ElementHandle {
  constructor(page, ref) {
    this.page = page;
    this.ref = ref;
  }

  boundingBox() {
    return this.page.evaluate((e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, this.ref);
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(fn, this.ref, ...args);
  }

  async click() {
    const box = await this.boundingBox();
    await this.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await this.page.mouse.down();
    await this.page.mouse.up();
  }
}

class Page {
  constructor(session, handle) {
    this.session = session;
    this.handle = handle;
    this.closed = false;
    const actions = (type, id, steps, parameters) =>
      this.command("POST", "/actions", { actions: [{ type, id, parameters, actions: steps }] });
    const mouse = (steps) => actions("pointer", "mouse", steps, { pointerType: "mouse" });
    this.mouse = {
      move: (x, y) => mouse([{ type: "pointerMove", origin: "viewport", duration: 0,
        x: Math.round(x), y: Math.round(y) }]),
      down: () => mouse([{ type: "pointerDown", button: 0 }]),
      up: () => mouse([{ type: "pointerUp", button: 0 }]),
    };
    const key = (type, name) => actions("key", "keyboard", [{ type, value: keyCodes[name] || name }]);
    this.keyboard = {
      down: (name) => key("keyDown", name),
      up: (name) => key("keyUp", name),
      press: async (name) => {
        await key("keyDown", name);
        await key("keyUp", name);
      },
    };
    const touch = (steps) => actions("pointer", "finger", steps, { pointerType: "touch" });
    const to = (x, y) => ({ type: "pointerMove", origin: "viewport", duration: 0,
      x: Math.round(x), y: Math.round(y) });
    this.touchscreen = {
      tap: (x, y) => touch([to(x, y), { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]),
      touchStart: (x, y) => touch([to(x, y), { type: "pointerDown", button: 0 }]),
      touchMove: (x, y) => touch([to(x, y)]),
      touchEnd: () => touch([{ type: "pointerUp", button: 0 }]),
    };
  }

  async command(method, path, body) {
    await this.session.on(this.handle);
    return this.session.send(method, path, body);
  }

  // Nothing of the page's own errors reaches a classic WebDriver client.
  on() {}

  // Every wait here names its own limit.
  setDefaultTimeout() {}

  async goto(url) {
    await this.command("POST", "/url", { url });
  }

  async reload() {
    await this.command("POST", "/refresh", {});
  }

  async bringToFront() {
    await this.session.on(this.handle);
  }

  async evaluate(fn, ...args) {
    const { value, error } = await this.command("POST", "/execute/async", script(fn, args));
    if (error) throw new Error(`in the page: ${error}`);
    return revive(this, value);
  }

  // Only whether the function holds comes back: an element it gives may be gone by then.
  async waitForFunction(fn, options = {}, ...args) {
    const timeout = options.timeout ?? 30000;
    return within(timeout, `the page's ${fn}`,
      () => this.evaluate(`async (...args) => !!(await (${fn})(...args))`, ...args));
  }

  async waitForSelector(selector, { timeout = 30000, visible = false } = {}) {
    await within(timeout, `an element ${selector}`, () => this.evaluate((s, visible) => {
      const e = document.querySelector(s);
      return !!e && (!visible || getComputedStyle(e).visibility !== "hidden");
    }, selector, visible));
    return this.$(selector);
  }

  async $(selector) {
    const found = await this.evaluate((s) => document.querySelector(s), selector);
    return found || null;
  }

  async $$(selector) {
    const count = await this.evaluate((s) => document.querySelectorAll(s).length, selector);
    const all = [];
    for (let i = 0; i < count; ++i) {
      all.push(await this.evaluate((s, i) => document.querySelectorAll(s)[i], selector, i));
    }
    return all;
  }

  // The elements are found in the page itself: WebDriver hands no element back inside an array.
  async $eval(selector, fn, ...args) {
    return this.evaluate(`(s, ...args) => {
      const e = document.querySelector(s);
      if (!e) throw new Error("no element matches " + s);
      return (${fn})(e, ...args);
    }`, selector, ...args);
  }

  async $$eval(selector, fn, ...args) {
    return this.evaluate(`(s, ...args) => (${fn})([...document.querySelectorAll(s)], ...args)`,
      selector, ...args);
  }

  async click(selector) {
    const element = await this.$(selector);
    if (!element) throw new Error(`no element matches ${selector} to click`);
    await element.click();
  }

  async hover(selector) {
    const box = await (await this.$(selector)).boundingBox();
    await this.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  }

  // The window is sized so that its viewport has the size asked for.
  async setViewport({ width, height }) {
    await this.command("POST", "/window/rect", { width, height });
    const inner = await this.evaluate(() => [innerWidth, innerHeight]);
    await this.command("POST", "/window/rect",
      { width: 2 * width - inner[0], height: 2 * height - inner[1] });
  }

  async screenshot({ path }) {
    fs.writeFileSync(path, Buffer.from(await this.command("GET", "/screenshot"), "base64"));
  }

  // The window goes, as a tab's close takes its page.
  async close() {
    this.closed = true;
    await this.command("DELETE", "/window");
    this.session.current = null;
  }

  isClosed() {
    return this.closed;
  }
}

// The page's elements come back as handles; the rest as it is.
function revive(page, value) {
  if (Array.isArray(value)) return value.map((v) => revive(page, v));
  if (value && typeof value === "object") {
    if (value[elementKey]) return new ElementHandle(page, value);
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, revive(page, v)]));
  }
  return value;
}

// The browser: the driver on a free port, the session's first window as the first page.
async function launch() {
  const { xvfb, display } = await startDisplay();
  const port = await freePort();
  const driver = spawn(driverPath, [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display }, stdio: "ignore",
  });
  const stopAll = () => {
    driver.kill();
    xvfb.kill();
  };
  // A test ended from outside (its time limit) takes its display and driver with it.
  process.once("exit", stopAll);
  try {
    await within(20000, "WebKitWebDriver to answer", () =>
      request(port, "GET", "/status").then((s) => s?.ready, () => false));
    const { sessionId, capabilities } = await request(port, "POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": {
        binary: miniBrowser, args: ["--automation"] } } },
    });
    const session = new Session(port, sessionId, capabilities);
    session.home = await session.send("GET", "/window");
    return new Browser(session, stopAll);
  } catch (error) {
    stopAll();
    throw error;
  }
}

class Browser {
  constructor(session, stopAll) {
    this.session = session;
    this.stopAll = stopAll;
  }

  // Each page a window of its own, opened from the blank first one: a window opened from a page
  // of the game may load that page too, and play a session nobody asked for.
  async newPage() {
    await this.session.on(this.session.home);
    const { handle } = await this.session.send("POST", "/window/new", { type: "window" });
    return new Page(this.session, handle);
  }

  async version() {
    const { browserName, browserVersion } = this.session.capabilities;
    return `${browserName}/${browserVersion}`;
  }

  async close() {
    await this.session.send("DELETE", "").catch(() => {});
    this.stopAll();
  }
}

module.exports = { launch };
