// The page's life: its storage and pictures before the game starts, the end of the game with a
// way to start again and to export or import Data.ini, the end of the session when the page is
// hidden or closed, and the one tab of the origin that plays.
"use strict";

(() => {
  const page = setsunaPage;

  // The end of the game: every window gone, a note in their place with a way to start again.
  function showEnded(message) {
    page.removeAllWindows();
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

  // The six pictures from the page's own folder; a picture the server lacks stays missing. Of a
  // picture larger than the game reads (largest bytes), one byte more is kept and the rest never
  // fetched: the game then refuses it as too large.
  async function fetchPictures(FS, folder, names, largest) {
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(name, { cache: "no-cache" });
        if (!response.ok) return;
        FS.writeFile(folder + name, await firstBytes(response, largest + 1));
      } catch (_) {
        // Unreachable: the picture stays missing, and the game says so.
      }
    }));
  }

  async function firstBytes(response, count) {
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    while (length < count) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
    }
    reader.cancel();
    const bytes = new Uint8Array(Math.min(length, count));
    let at = 0;
    for (const chunk of chunks) {
      const part = chunk.subarray(0, bytes.length - at);
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // The page hidden or closed ends the session with its save: a hidden page may be discarded
  // at any moment without another word, and its timers no longer keep time.
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") page.post(page.EVENT.hidden);
  });
  window.addEventListener("pagehide", () => page.post(page.EVENT.hidden));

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


  Object.assign(page, { showEnded, notice, attach, mountStorage, syncStorage, fetchPictures,
    holdTheGame });
})();
