// The page side of the browser front end: DOM primitives that the module's window code calls,
// and one queue of the page's events that the module drains. The module decides everything of
// the game; this file only draws what it is told and reports what the player did.
"use strict";

const setsunaPage = (() => {
  const desktop = () => document.getElementById("desktop");
  const windows = new Map(); // handle -> {element, client, form, modal, controls}
  let nextHandle = 1;
  let mainHandle = 0;
  let mainFocus = null; // the main window's button that has the keyboard
  const modalStack = []; // open boxes and the story, the top one takes the input
  let cascade = 0;

  // The page's events, in the order they happened, for the module's loop.
  const queue = [];
  let waiting = null; // resolves the module's wait
  let current = { kind: 0, arg: 0, box: 0, time: 0 };
  const EVENT = {
    timeout: 0, start: 1, strike: 2, command: 3, close: 4, hidden: 5, answer: 6,
    windowClosed: 7,
  };

  function post(kind, arg = 0, box = 0, time = performance.now()) {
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

  function titleBar(caption, withIcon, closeEnabled, onClose, extraButtons) {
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
    for (const glyph of extraButtons) {
      const b = document.createElement("span");
      b.className = "caption-button inert";
      b.textContent = glyph;
      buttons.append(b);
    }
    const close = document.createElement("button");
    close.className = "caption-button close";
    close.dataset.name = "caption-close";
    close.textContent = "×";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "閉じる");
    close.disabled = !closeEnabled;
    close.addEventListener("click", onClose);
    buttons.append(close);
    bar.append(buttons);
    return bar;
  }

  function topModal() {
    return modalStack.length ? modalStack[modalStack.length - 1] : null;
  }

  // The keyboard goes to the top box, else to where the player left it, else the main window.
  function settleFocus() {
    const top = topModal();
    if (top) {
      if (!top.element.contains(document.activeElement)) top.focus.focus();
      return;
    }
    const active = document.activeElement;
    const inOtherWindow = active && active !== document.body &&
      !windows.get(mainHandle)?.element.contains(active);
    if (mainFocus && !inOtherWindow) mainFocus.focus();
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

  function openWindow(name, caption, width, height, flags, placeLeft, placeTop, okButton) {
    const sizable = flags & 1, minimize = flags & 2, maximize = flags & 4, icon = flags & 8;
    const modal = flags & 16, placed = flags & 32, okEnterEscape = flags & 64, main = flags & 128;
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
    const extra = [];
    if (minimize) extra.push("_");
    if (maximize) extra.push("□");
    element.append(titleBar(caption, icon, true, closeWindow, extra));
    const client = document.createElement("div");
    client.className = "client";
    client.style.width = width + "px";
    client.style.height = height + "px";
    element.append(client);
    if (main) {
      element.classList.add("main");
    } else if (placed) {
      element.style.left = placeLeft + "px";
      element.style.top = placeTop + "px";
    } else {
      const main = windows.get(mainHandle)?.element;
      const origin = main ? main.offsetLeft + 40 : 40;
      element.style.left = origin + 24 * cascade + "px";
      element.style.top = 40 + 24 * cascade + "px";
      cascade = (cascade + 1) % 6;
    }
    const record = { element, client, name, modal, controls: new Map(), okButton, okEnterEscape };
    windows.set(handle, record);
    if (main) mainHandle = handle;
    element.addEventListener("keydown", (e) => windowKey(record, handle, e));
    // A click on a window's face leaves the keyboard on its button, as on the desktop.
    element.addEventListener("mousedown", (e) => {
      if (!e.target.closest("button, .menu-item")) e.preventDefault();
    });
    element.addEventListener("pointerdown", () => {
      if (!modal && !main) raise(record);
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
    record.element.style.visibility = "";
    const ok = record.controls.get(record.okButton);
    if (record.modal) pushModal(record.element, ok || record.element);
    else raise(record);
    if (handle === mainHandle) {
      settleFocus();
      performance.mark("main-window-shown");
    } else if (ok) ok.focus();
  }

  function raiseWindow(name) {
    for (const [handle, record] of windows) {
      if (record.name === name && handle !== mainHandle) {
        raise(record);
        const ok = record.controls.get(record.okButton);
        if (ok) ok.focus();
        return 1;
      }
    }
    return 0;
  }

  function closeHandle(handle) {
    const record = windows.get(handle);
    if (!record) return;
    windows.delete(handle);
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

  const KIND = { label: 0, button: 1, picture: 2, line: 3 };
  const ALIGN = ["left", "center", "right"];

  function addControl(handle, name, kind, left, top, width, height, text, fontPx, bold, align,
                      colour, sunken, hidden, takesClicks) {
    const record = windows.get(handle);
    let element;
    if (kind === KIND.button) {
      element = document.createElement("button");
      element.type = "button";
      element.className = "button";
      element.textContent = text;
      if (name === record.okButton && handle !== mainHandle) {
        element.addEventListener("click", () => closeHandle(handle));
      }
    } else if (kind === KIND.picture) {
      element = document.createElement("div");
      element.className = "picture" + (sunken ? " sunken" : "");
    } else if (kind === KIND.line) {
      element = document.createElement("div");
      element.className = "line";
      height = Math.max(height, 1);
    } else {
      element = document.createElement("div");
      element.className = "label";
      element.textContent = text;
      element.style.textAlign = ALIGN[align];
    }
    element.dataset.name = name;
    element.style.left = left + "px";
    element.style.top = top + "px";
    element.style.width = width + "px";
    element.style.height = height + "px";
    if (kind !== KIND.line) element.style.fontSize = fontPx + "px";
    if (bold) element.style.fontWeight = "bold";
    if (kind === KIND.line) element.style.background = colour || "currentColor";
    else if (colour) element.style.color = colour;
    if (hidden) element.hidden = true;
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

  // The strike counts when the button goes down, by any device: a pointer (mouse button,
  // finger, pen) or Space / Enter without repeat while it has the keyboard.
  function listenStrike(name) {
    const button = control(mainHandle, name);
    button.addEventListener("pointerdown", (e) => {
      if (e.button !== 0 || button.disabled || topModal()) return;
      e.preventDefault(); // keeps the focus where the module put it, and no text selection
      post(EVENT.strike, 0, 0, e.timeStamp);
    });
    button.addEventListener("keydown", (e) => {
      if ((e.key === " " || e.key === "Enter") && !e.repeat && !button.disabled) {
        post(EVENT.strike, 0, 0, e.timeStamp);
      }
      if (e.key === " " || e.key === "Enter") e.preventDefault();
    });
    button.addEventListener("click", (e) => e.preventDefault());
  }

  function listenStart(name) {
    const button = control(mainHandle, name);
    button.addEventListener("click", (e) => {
      if (!button.disabled && !topModal()) post(EVENT.start, 0, 0, e.timeStamp);
    });
  }

  // The menu bar of the main window, built from the module's menu tree.
  const menu = { bar: null, open: null, entries: new Map() };

  function addMenuEntry(parentName, name, caption, command) {
    const main = windows.get(mainHandle);
    const { span, key } = captionWithMnemonic(caption);
    if (!parentName) {
      if (!menu.bar) {
        menu.bar = document.createElement("div");
        menu.bar.className = "menubar";
        menu.bar.setAttribute("role", "menubar");
        main.element.insertBefore(menu.bar, main.client);
      }
      const item = document.createElement("div");
      item.className = "menu-title";
      item.dataset.name = name;
      item.setAttribute("role", "menuitem");
      item.append(span);
      const list = document.createElement("div");
      list.className = "menu-list";
      list.setAttribute("role", "menu");
      item.append(list);
      item.addEventListener("pointerdown", (e) => {
        if (e.target !== item && !item.firstChild.contains(e.target)) return;
        e.preventDefault();
        if (menu.open) closeMenus();
        else openMenu(item);
      });
      menu.bar.append(item);
      menu.entries.set(name, { item, list, key, command: -1, parent: null, top: true });
      return;
    }
    const parent = menu.entries.get(parentName);
    const item = document.createElement("div");
    item.className = "menu-item";
    item.dataset.name = name;
    item.setAttribute("role", "menuitem");
    item.tabIndex = -1;
    item.append(span);
    parent.list.append(item);
    const entry = { item, list: null, key, command, parent, top: false };
    if (command === 0) {
      item.classList.add("has-submenu");
      entry.list = document.createElement("div");
      entry.list.className = "menu-list submenu";
      entry.list.setAttribute("role", "menu");
      item.append(entry.list);
      item.addEventListener("pointerenter", () => openSubmenu(entry));
    } else {
      item.addEventListener("pointerenter", () => {
        closeSubmenusOf(parent);
        item.focus();
      });
    }
    item.addEventListener("click", (e) => {
      e.stopPropagation();
      choose(entry);
    });
    menu.entries.set(name, entry);
  }

  function itemsOf(list) {
    return [...list.children].map((item) => menu.entries.get(item.dataset.name));
  }

  function openMenu(titleItem) {
    if (topModal()) return;
    menu.open = titleItem;
    titleItem.classList.add("open");
    const first = itemsOf(titleItem.querySelector(".menu-list"))[0];
    first?.item.focus();
  }

  function closeSubmenusOf(entry) {
    const list = entry.list;
    for (const child of itemsOf(list)) {
      if (child.list) {
        child.item.classList.remove("open");
        closeSubmenusOf(child);
      }
    }
  }

  function openSubmenu(entry) {
    closeSubmenusOf(entry.parent);
    entry.item.classList.add("open");
    itemsOf(entry.list)[0]?.item.focus();
  }

  function closeMenus() {
    if (!menu.open) return;
    for (const entry of menu.entries.values()) entry.item.classList.remove("open");
    menu.open = null;
    settleFocus();
  }

  function choose(entry) {
    if (entry.command === 0) {
      openSubmenu(entry);
      return;
    }
    closeMenus();
    post(EVENT.command, entry.command);
  }

  // Alt+M opens the menu; inside it the arrows move, Enter chooses, a mnemonic chooses at once
  // and Escape steps back out.
  function menuKey(e) {
    if (topModal()) return false;
    if (!menu.open) {
      if (e.altKey && !e.ctrlKey) {
        for (const entry of menu.entries.values()) {
          if (entry.top && entry.key && e.key.toLowerCase() === entry.key) {
            openMenu(entry.item);
            return true;
          }
        }
      }
      return false;
    }
    const focused = [...menu.entries.values()].find((x) => x.item === document.activeElement);
    const list = focused ? focused.parent.list : menu.open.querySelector(".menu-list");
    const siblings = itemsOf(list);
    const at = focused ? siblings.indexOf(focused) : -1;
    if (e.key === "Escape") {
      if (focused && focused.parent && !focused.parent.top) {
        focused.parent.item.classList.remove("open");
        focused.parent.item.focus();
      } else {
        closeMenus();
      }
    } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      const step = e.key === "ArrowDown" ? 1 : siblings.length - 1;
      siblings[(at + step) % siblings.length].item.focus();
    } else if (e.key === "ArrowRight" && focused?.list) {
      openSubmenu(focused);
    } else if (e.key === "ArrowLeft" && focused && !focused.parent.top) {
      focused.parent.item.classList.remove("open");
      focused.parent.item.focus();
    } else if (e.key === "Enter" || e.key === " ") {
      if (focused) choose(focused);
    } else {
      const hit = siblings.find((x) => x.key && x.key === e.key.toLowerCase());
      if (hit) choose(hit);
      else if (e.altKey) closeMenus();
    }
    return true;
  }

  document.addEventListener("keydown", (e) => {
    if (menuKey(e)) {
      e.preventDefault();
      e.stopPropagation();
    }
  }, true);
  document.addEventListener("pointerdown", (e) => {
    if (menu.open && !menu.open.contains(e.target)) closeMenus();
  }, true);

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
    element.append(titleBar(title, false, escapeAnswer >= 0, () => answer(escapeAnswer), []));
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
    closeMenus();
    focus.focus();
    return box;
  }

  // The end of the game: every window gone, a note in their place with a way to start again.
  function showEnded(message) {
    for (const record of windows.values()) record.element.remove();
    windows.clear();
    for (const m of modalStack) {
      m.veil.remove();
      m.element.remove();
    }
    modalStack.length = 0;
    // The session's save is in the storage now, so the stored file is whole: it may leave the
    // page, or be replaced, without a running game overwriting it at its close.
    notice(message, endedActions());
  }

  function endedActions() {
    return [
      ["again", "もう一度はじめる", () => location.reload()],
      ["export", "Data.iniを書き出す", exportDataIni],
      ["import", "Data.iniを読み込む", importDataIni],
    ];
  }

  function notice(message, actions) {
    const note = document.getElementById("notice");
    note.replaceChildren();
    const text = document.createElement("p");
    text.textContent = message;
    note.append(text);
    for (const [name, caption, onAction] of actions) {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "button";
      button.dataset.name = name;
      button.textContent = caption;
      button.addEventListener("click", onAction);
      note.append(button);
    }
    note.hidden = false;
    document.body.classList.add("ended");
    note.querySelector("button")?.focus();
  }

  // The module's file system, for the export and the import.
  const files = { FS: null, module: null };
  function attach(FS, module) {
    files.FS = FS;
    files.module = module;
  }
  const storedDataIni = "/setsuna/store/Data.ini";

  function exportDataIni() {
    const bytes = files.FS.readFile(storedDataIni);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = "Data.ini";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // An uploaded Data.ini is checked by the game's own load first: a file it would refuse gets
  // the load's report, and the stored file stays as it was.
  function importDataIni() {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".ini";
    input.hidden = true;
    input.addEventListener("change", async () => {
      const file = input.files[0];
      input.remove();
      if (!file) return;
      const bytes = new Uint8Array(await file.arrayBuffer());
      const FS = files.FS;
      FS.mkdirTree("/import");
      FS.writeFile("/import/Data.ini", bytes);
      const loads = files.module._setsuna_import_loads();
      FS.unlink("/import/Data.ini");
      if (!loads) return;
      FS.writeFile(storedDataIni + ".new", bytes);
      FS.rename(storedDataIni + ".new", storedDataIni);
      await syncStorage(FS);
      notice("Data.iniを読み込みました。もう一度はじめると、その記録で遊べます。", endedActions());
    });
    document.body.append(input);
    input.click();
  }

  // Data.ini lives in the browser's storage (IndexedDB) under the program folder's store.
  async function mountStorage(FS, IDBFS, folder) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    await new Promise((resolve) => FS.syncfs(true, () => resolve()));
  }

  async function syncStorage(FS) {
    await new Promise((resolve) => FS.syncfs(false, () => resolve()));
  }

  // The six pictures from the page's own folder; a picture the server lacks stays missing.
  async function fetchPictures(FS, folder, names) {
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(name, { cache: "no-cache" });
        if (!response.ok) return;
        FS.writeFile(folder + name, new Uint8Array(await response.arrayBuffer()));
      } catch (_) {
        // Unreachable: the picture stays missing, and the game says so.
      }
    }));
  }

  // The page hidden or closed ends the session with its save: a hidden page may be discarded
  // at any moment without another word, and its timers no longer keep time.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") post(EVENT.hidden);
  });
  window.addEventListener("pagehide", () => post(EVENT.hidden));

  // Only one tab of this origin plays; another one says so, writes nothing, and starts once
  // the playing tab has gone.
  const lockName = "setsuna-game";
  async function holdTheGame(start) {
    if (!navigator.locks) return start();
    const play = async () => {
      document.getElementById("notice").hidden = true;
      document.body.classList.remove("ended");
      await start();
      await new Promise(() => {}); // held for the page's life
    };
    const free = await navigator.locks.request(lockName, { ifAvailable: true },
      (lock) => (lock ? play() : false));
    if (free === false) {
      notice("この刹那野の夕映えは、別のタブで遊ばれています。そちらのタブを閉じると、ここで始まります。", []);
      await navigator.locks.request(lockName, play);
    }
  }

  // The page's scale: the window fits a small screen with its proportions kept.
  function fitViewport() {
    const main = windows.get(mainHandle)?.element;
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
  window.addEventListener("resize", fitViewport);

  // For the browser tests: the instants the pictures reached the screen.
  const trace = { pictures: [] };
  let pending = { file: "", due: -1 };
  function tracePicture(file, due) {
    pending = { file, due };
  }

  return {
    EVENT, post, nextEvent, queued: () => queue.length, event: () => current, openWindow, showWindow, raiseWindow,
    closeHandle, addControl, setText, drawPicture, showIcon, setEnabled, setMainFocus,
    listenStrike, listenStart, addMenuEntry, openBox, showEnded, notice, mountStorage,
    syncStorage, fetchPictures, holdTheGame, attach, fitViewport, trace, tracePicture,
  };
})();
