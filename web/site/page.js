// The page side of the browser front end: DOM primitives that the module's window code calls,
// and one queue of the page's events that the module drains. The module decides everything of
// the game; the page only draws what it is told and reports what the player did. This file
// holds the windows, their controls and the boxes; menu.js the menu bar; life.js the page's
// start and end, its storage and the tab that plays.
"use strict";

const setsunaPage = (() => {
  document.documentElement.style.fontFamily = setsunaFaces;
  const desktop = () => document.getElementById("desktop");
  const windows = new Map(); // handle -> {element, client, form, modal, controls}
  let nextHandle = 1;
  let mainHandle = 0;
  let mainFocus = null; // the main window's button that has the keyboard
  const modalStack = []; // open boxes and the story, the top one takes the input
  const frames = setsunaFrames;

  // The page's events, in the order they happened, for the module's loop.
  const queue = [];
  let waiting = null; // resolves the module's wait
  let current = { kind: 0, arg: 0, box: 0, time: 0 };
  // Each event's number, by its name: the module gives them as it starts (nameEvents).
  const EVENT = {};
  function nameEvents(numbers) {
    Object.assign(EVENT, numbers);
  }

  function post(kind, arg = 0, box = 0, time = performance.now()) {
    if (!Number.isInteger(kind)) throw new Error("an event that the module has not named");
    queue.push({ kind, arg, box, time });
    if (waiting) {
      const resolve = waiting;
      waiting = null;
      resolve();
    }
  }

  // Resolves with the next event's kind; the timeout's delay is rounded up by the module.
  function nextEvent(timeoutMs) {
    const take = () => {
      current = queue.shift();
      return current.kind;
    };
    if (queue.length > 0) return Promise.resolve(take());
    return new Promise((resolve) => {
      let timer = 0;
      if (timeoutMs >= 0) {
        timer = setTimeout(() => {
          waiting = null;
          current = { kind: EVENT.timeout, arg: 0, box: 0, time: performance.now() };
          resolve(EVENT.timeout);
        }, timeoutMs);
      }
      waiting = () => {
        clearTimeout(timer);
        resolve(take());
      };
    });
  }

  // "いろいろめにゅ～(&M)" -> the caption with its mnemonic underlined, and the mnemonic's key.
  function captionWithMnemonic(caption) {
    const span = document.createElement("span");
    const at = caption.indexOf("&");
    if (at < 0 || at + 1 >= caption.length) {
      span.textContent = caption;
      return { span, key: "" };
    }
    span.append(caption.slice(0, at));
    const u = document.createElement("u");
    u.textContent = caption[at + 1];
    span.append(u, caption.slice(at + 2));
    return { span, key: caption[at + 1].toLowerCase() };
  }

  function titleBar(caption, withIcon, closeEnabled, onClose) {
    const bar = document.createElement("div");
    bar.className = "caption";
    if (withIcon) {
      const icon = document.createElement("img");
      icon.src = "icon.png";
      icon.alt = "";
      icon.className = "caption-icon";
      bar.append(icon);
    }
    const title = document.createElement("span");
    title.className = "caption-text";
    title.textContent = caption;
    bar.append(title);
    const buttons = document.createElement("span");
    buttons.className = "caption-buttons";
    const close = document.createElement("button");
    close.className = "caption-button close";
    close.dataset.name = "caption-close";
    close.textContent = "×";
    close.tabIndex = -1;
    close.setAttribute("aria-label", setsunaTexts.close);
    close.disabled = !closeEnabled;
    close.addEventListener("click", onClose);
    buttons.append(close);
    bar.append(buttons);
    return bar;
  }

  function topModal() {
    return modalStack.length ? modalStack[modalStack.length - 1] : null;
  }

  // The keyboard goes to the top box, else to where the player left it, else the main window
  // unless it is minimized. An open menu keeps it, as the desktop's menus do: every tick of a
  // round names the button with the keyboard again, and would otherwise take the menu's mnemonics.
  function settleFocus() {
    const top = topModal();
    if (top) {
      if (!top.element.contains(document.activeElement)) top.focus.focus();
      return;
    }
    const main = windows.get(mainHandle);
    const active = document.activeElement;
    const inOtherWindow = active && active !== document.body && !main?.element.contains(active);
    const inOpenMenu = active?.closest(".menu-title.open");
    if (main && mainFocus && !inOtherWindow && !inOpenMenu && !main.frame.minimized()) {
      mainFocus.focus();
    }
  }

  // The keyboard of a window the player turned to: the main window's button that can act, else
  // the window's OK button.
  function takeKeyboard(record) {
    if (record.frame.minimized()) return;
    const key = record === windows.get(mainHandle) ? mainFocus : record.controls.get(record.okButton);
    if (key && !record.element.contains(document.activeElement)) key.focus();
  }

  // A window minimized hands the keyboard on; one restored takes it and comes forward.
  function frameChanged(record, { minimized }) {
    if (minimized) {
      if (record.element.contains(document.activeElement)) document.activeElement.blur();
      settleFocus();
    } else {
      raise(record);
      takeKeyboard(record);
    }
  }

  // The keyboard never leaves the top box for a window behind it.
  document.addEventListener("focusin", (e) => {
    const top = topModal();
    if (top && !top.element.contains(e.target)) top.focus.focus();
  });

  function pushModal(element, focus) {
    const veil = document.createElement("div");
    veil.className = "veil";
    // A click beside the box leaves the keyboard in the box, as on the desktop.
    veil.addEventListener("mousedown", (e) => e.preventDefault());
    desktop().append(veil);
    modalStack.push({ element, focus, veil });
    element.style.zIndex = String(100 + modalStack.length * 2);
    veil.style.zIndex = String(99 + modalStack.length * 2);
  }

  function popModal(element) {
    const at = modalStack.findIndex((m) => m.element === element);
    if (at >= 0) {
      modalStack[at].veil.remove();
      modalStack.splice(at, 1);
    }
    element.remove();
    settleFocus();
  }

  // A name the module handed over, which must be one the page draws by: another one means the
  // two halves disagree, and the page stops rather than draw something else.
  function known(name, names, what) {
    if (!names.includes(name)) throw new Error(`${what} "${name}" is none the page draws`);
    return name;
  }

  const TRAITS = ["sizable", "minimize", "maximize", "icon", "modal", "placed", "okEnterEscape",
    "main"];

  // traits: those of the frame and the role that hold, by name ("sizable minimize main").
  function openWindow(name, caption, width, height, traits, placeLeft, placeTop, okButton) {
    const holds = new Set(traits.split(" ").filter(Boolean).map((t) => known(t, TRAITS, "trait")));
    const [sizable, minimize, maximize, icon, modal, placed, okEnterEscape, main] =
      TRAITS.map((t) => holds.has(t));
    const handle = nextHandle++;
    const element = document.createElement("div");
    element.className = "window" + (sizable ? " sizable" : " fixed");
    element.dataset.form = name;
    element.style.visibility = "hidden"; // until the module has filled it
    element.setAttribute("role", main ? "main" : "dialog");
    element.setAttribute("aria-label", caption);
    const closeWindow = () => {
      if (main) post(EVENT.close);
      else closeHandle(handle);
    };
    const bar = titleBar(caption, icon, true, closeWindow);
    element.append(bar);
    const client = document.createElement("div");
    client.className = "client";
    client.style.width = width + "px";
    client.style.height = height + "px";
    element.append(client);
    if (main) element.classList.add("main");
    const record = { element, client, name, modal, controls: new Map(), okButton, okEnterEscape,
      place: placed ? { left: placeLeft, top: placeTop } : null };
    record.frame = frames.frameButtons(element, bar, { minimize, maximize },
      (state) => frameChanged(record, state));
    windows.set(handle, record);
    if (main) mainHandle = handle;
    element.addEventListener("keydown", (e) => windowKey(record, handle, e));
    // A click on a window's face or frame leaves the keyboard on its button, as on the desktop.
    element.addEventListener("mousedown", (e) => {
      if (!e.target.closest("button:not(.caption-button), .menu-item")) e.preventDefault();
    });
    // A press anywhere on a window turns the player to it, as on the desktop.
    element.addEventListener("pointerdown", (e) => {
      if (modal || topModal()) return;
      raise(record);
      if (!e.target.closest("button, .menu-item, .menu-title")) takeKeyboard(record);
    });
    desktop().append(element);
    return handle;
  }

  function raise(record) {
    if (record.modal || topModal()) return;
    let highest = 10;
    for (const w of windows.values()) {
      if (!w.modal) highest = Math.max(highest, Number(w.element.style.zIndex || 10));
    }
    record.element.style.zIndex = String(highest + 1);
  }

  // Shows a window the module made, with the keyboard on its OK button.
  function showWindow(handle) {
    const record = windows.get(handle);
    if (handle !== mainHandle) frames.place(record.element, windows.get(mainHandle)?.element, record.place);
    record.element.style.visibility = "";
    const ok = record.controls.get(record.okButton);
    if (record.modal) pushModal(record.element, ok || record.element);
    else raise(record);
    if (handle === mainHandle) {
      document.getElementById("first-frame")?.remove();
      settleFocus();
      performance.mark("main-window-shown");
    } else if (ok) ok.focus();
  }

  function raiseWindow(name) {
    for (const [handle, record] of windows) {
      if (record.name === name && handle !== mainHandle) {
        record.frame.unminimize();
        raise(record);
        const ok = record.controls.get(record.okButton);
        if (ok) ok.focus();
        return 1;
      }
    }
    return 0;
  }

  // The system ends the game: every open box and the story close at once, each returning to the
  // step that opened it (the core answers those boxes itself).
  function closeBlocking() {
    for (const { element } of [...modalStack].reverse()) {
      if (element.dataset.box) {
        popModal(element);
        post(EVENT.answer, 0, Number(element.dataset.box));
        continue;
      }
      for (const [handle, record] of windows) {
        if (record.element === element) closeHandle(handle);
      }
    }
  }

  function closeHandle(handle) {
    const record = windows.get(handle);
    if (!record) return;
    windows.delete(handle);
    if (handle === mainHandle) mainFocus = null;
    if (record.modal) popModal(record.element);
    else {
      record.element.remove();
      settleFocus();
    }
    post(EVENT.windowClosed, handle);
  }

  // Enter and Escape as the window's table says; a plain button clicks on Enter by itself.
  function windowKey(record, handle, e) {
    if (handle === mainHandle) return;
    if (record.okEnterEscape && (e.key === "Enter" || e.key === "Escape")) {
      e.preventDefault();
      closeHandle(handle);
    }
  }

  const KINDS = ["label", "button", "picture", "line"];
  const ALIGNS = ["left", "center", "right"];

  // kind: one of KINDS; align: CSS's text-align.
  function addControl(handle, name, kind, left, top, width, height, text, fontPx, lineBoxPx, bold,
                      align, colour, sunken, takesClicks) {
    const record = windows.get(handle);
    known(kind, KINDS, "control kind");
    let element;
    if (kind === "button") {
      element = document.createElement("button");
      element.type = "button";
      element.className = "button";
      element.textContent = text;
      if (name === record.okButton && handle !== mainHandle) {
        element.addEventListener("click", () => closeHandle(handle));
      }
    } else if (kind === "picture") {
      element = document.createElement("div");
      element.className = "picture" + (sunken ? " sunken" : "");
    } else if (kind === "line") {
      element = document.createElement("div");
      element.className = "line";
      height = Math.max(height, 1);
    } else {
      element = document.createElement("div");
      element.className = "label";
      element.textContent = text;
      element.style.textAlign = known(align, ALIGNS, "alignment");
      element.style.lineHeight = lineBoxPx + "px";
    }
    element.dataset.name = name;
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    if (kind !== "line") element.style.fontSize = fontPx + "px";
    if (bold) element.style.fontWeight = "bold";
    if (kind === "line") element.style.background = colour || "currentColor";
    else if (colour) element.style.color = colour;
    if (!takesClicks) element.style.pointerEvents = "none";
    record.client.append(element);
    record.controls.set(name, element);
  }

  function control(handle, name) {
    return windows.get(handle).controls.get(name);
  }

  function setText(handle, name, text) {
    control(handle, name).textContent = text;
  }

  // The picture area takes the size of the picture, as the desktop's does. The pixels come as
  // RGBA rows, top row first.
  function drawPicture(handle, name, pixels, width, height) {
    const area = control(handle, name);
    let canvas = area.querySelector("canvas");
    if (!canvas) {
      canvas = document.createElement("canvas");
      area.append(canvas);
    }
    canvas.width = width;
    canvas.height = height;
    if (!area.classList.contains("sunken")) {
      area.style.width = width + "px";
      area.style.height = height + "px";
    }
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    const drawnAt = performance.now();
    const { file, due } = pending;
    requestAnimationFrame((frame) => trace.pictures.push({ file, due, drawnAt, frame }));
  }

  function showIcon(handle, name) {
    const img = document.createElement("img");
    img.src = "icon.png";
    img.alt = "";
    control(handle, name).append(img);
  }

  function setEnabled(handle, name, enabled) {
    control(handle, name).disabled = !enabled;
  }

  function setMainFocus(name) {
    mainFocus = control(mainHandle, name);
    settleFocus();
  }

  // A game button acts when its table says: on its click, or the moment it goes down, by any
  // device: a pointer (mouse button, finger, pen) or Space / Enter without repeat while it has
  // the keyboard. The event names the game button (which).
  function listenButton(name, onPressDown, which) {
    const button = control(mainHandle, name);
    const act = (time) => post(EVENT.button, which, 0, time);
    if (!onPressDown) {
      button.addEventListener("click", (e) => {
        if (!button.disabled && !topModal()) act(e.timeStamp);
      });
      return;
    }
    button.addEventListener("pointerdown", (e) => {
      if (e.button !== 0 || button.disabled || topModal()) return;
      e.preventDefault(); // keeps the focus where the module put it, and no text selection
      act(e.timeStamp);
    });
    button.addEventListener("keydown", (e) => {
      if ((e.key === " " || e.key === "Enter") && !e.repeat && !button.disabled) act(e.timeStamp);
      if (e.key === " " || e.key === "Enter") e.preventDefault();
    });
    button.addEventListener("click", (e) => e.preventDefault());
  }

  // A message box: the kind's buttons from the module, the default one with the keyboard;
  // Escape and the close box give the kind's escape answer, where it has one.
  let nextBox = 1;
  function openBox(text, title, count, caption1, answer1, caption2, answer2, defaultAnswer,
                   escapeAnswer) {
    const box = nextBox++;
    const element = document.createElement("div");
    element.className = "window messagebox";
    element.setAttribute("role", "alertdialog");
    element.setAttribute("aria-label", title);
    element.dataset.box = String(box);
    const answer = (value) => {
      popModal(element);
      post(EVENT.answer, value, box);
    };
    const bar = titleBar(title, false, escapeAnswer >= 0, () => answer(escapeAnswer));
    element.append(bar);
    frames.frameButtons(element, bar, {}, () => {});
    const body = document.createElement("div");
    body.className = "box-text";
    body.textContent = text;
    element.append(body);
    const row = document.createElement("div");
    row.className = "box-buttons";
    const mnemonics = new Map();
    let focus = null;
    const buttons = [[caption1, answer1], [caption2, answer2]].slice(0, count);
    for (const [caption, value] of buttons) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "button";
      const { span, key } = captionWithMnemonic(caption);
      button.append(span);
      if (key) mnemonics.set(key, value);
      button.addEventListener("click", () => answer(value));
      row.append(button);
      if (value === defaultAnswer) focus = button;
    }
    element.append(row);
    element.addEventListener("keydown", (e) => {
      if (e.key === "Escape" && escapeAnswer >= 0) answer(escapeAnswer);
      else if (e.key === "Tab") {
        const all = [...row.querySelectorAll("button")];
        const at = all.indexOf(document.activeElement);
        all[(at + (e.shiftKey ? all.length - 1 : 1)) % all.length].focus();
      } else if (mnemonics.has(e.key.toLowerCase())) answer(mnemonics.get(e.key.toLowerCase()));
      else return;
      e.preventDefault();
      e.stopPropagation();
    });
    desktop().append(element);
    pushModal(element, focus);
    setsunaPage.closeMenus();
    focus.focus();
    return box;
  }

  // The page's scale: the window fits a small screen with its proportions kept.
  function fitViewport() {
    const main = windows.get(mainHandle)?.element || document.getElementById("first-frame");
    if (!main) return;
    const margin = 8;
    const width = main.offsetWidth + 2 * margin, height = main.offsetHeight + 2 * margin;
    const viewport = window.visualViewport || { width: innerWidth, height: innerHeight };
    const small = viewport.width < 600 || viewport.height < 480;
    const scale = small ? Math.min(viewport.width / width, viewport.height / height) : 1;
    desktop().style.transform = scale === 1 ? "" : `scale(${scale})`;
    // The scaled desktop still covers the viewport exactly, so boxes centre on the screen.
    desktop().style.width = desktop().style.height = `${100 / scale}%`;
    desktop().dataset.scale = String(scale);
  }
  window.addEventListener("resize", () => {
    fitViewport();
    frames.keepInside();
  });

  // For the browser tests: the instants the pictures reached the screen, and the instant the
  // running round's signal falls due (-1 while none is awaited).
  const trace = { pictures: [], signalDue: -1 };
  let pending = { file: "", due: -1 };
  function tracePicture(file, due) {
    pending = { file, due };
  }

  // The site's copy of one of the game's pictures: lossless WebP, which is smaller than the BMP
  // the game reads, whatever the host compresses.
  const sitePicture = (file) => file.replace(/\.BMP$/, ".webp");

  // The first frame (first-frame.js, written at build time): the main window as the start-up will
  // leave it, drawn by the module's own drawing calls and the picture the start-up shows, then kept
  // as an inert copy until the module shows its window, so the game is on screen before the module
  // has loaded.
  function drawFirstFrame({ window: call, menu, controls, texts, enabled, picture }) {
    const handle = openWindow(...call);
    for (const entry of menu) setsunaPage.addMenuEntry(...entry);
    for (const args of controls) addControl(handle, ...args);
    for (const [name, text] of texts) setText(handle, name, text);
    for (const [name, on] of enabled) setEnabled(handle, name, on);
    const record = windows.get(handle);
    const frame = record.element.cloneNode(true);
    frame.id = "first-frame";
    delete frame.dataset.form; // a picture of the window, not the window the game plays in
    frame.inert = true;
    frame.style.visibility = "";
    const image = document.createElement("img");
    image.src = sitePicture(picture.file);
    image.alt = "";
    frame.querySelector(`[data-name="${picture.control}"]`).append(image);
    record.element.replaceWith(frame);
    windows.delete(handle);
    mainHandle = 0;
    setsunaPage.forgetMenu();
    fitViewport();
  }

  // Every window and box gone, for the end of the game.
  function removeAllWindows() {
    document.getElementById("first-frame")?.remove();
    for (const record of windows.values()) record.element.remove();
    windows.clear();
    for (const m of modalStack) {
      m.veil.remove();
      m.element.remove();
    }
    modalStack.length = 0;
  }

  return {
    EVENT, nameEvents, post, nextEvent, queued: () => queue.length, event: () => current,
    openWindow, showWindow, raiseWindow, closeHandle, closeBlocking, addControl, setText,
    drawPicture, showIcon, setEnabled, setMainFocus, listenButton, openBox, fitViewport, trace,
    tracePicture, sitePicture, drawFirstFrame, removeAllWindows, captionWithMnemonic, topModal,
    settleFocus,
    mainWindow: () => windows.get(mainHandle), windowCount: () => windows.size,
    raiseMain: () => windows.has(mainHandle) && raise(windows.get(mainHandle)),
  };
})();
