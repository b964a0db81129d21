// The page's life: its storage and pictures before the game starts, the end of the game with a
// way to start again and to export or import Data.ini, the end of the session when the page is
// hidden or closed, and the one tab of the origin that plays.
"use strict";

(() => {
  const page = setsunaPage;
  let running = false; // from the module's start to the end of its game

  // The end of the game: every window gone, a note in their place with a way to start again.
  function showEnded(message) {
    running = false;
    page.removeAllWindows();
    // The session's save is in the storage now, so the stored file is whole: it may leave the
    // page, or be replaced, without a running game overwriting it at its close.
    notice(message, endedActions());
  }

  function endedActions() {
    return [
      ["again", setsunaTexts.again, () => location.reload()],
      ["export", setsunaTexts.export, exportDataIni],
      ["import", setsunaTexts.import, importDataIni],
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

  // Where the game's files lie in the module's file system, named here alone: the program folder,
  // and in it the folder that the browser's storage keeps. The module is started with both
  // (index.html); the tests read them here.
  const folders = { program: "/setsuna/", store: "/setsuna/store/" };
  const storedDataIni = folders.store + "Data.ini";

  // The module's file system, for the export and the import.
  const files = { FS: null, module: null };
  function attach(FS, module) {
    files.FS = FS;
    files.module = module;
    running = true;
  }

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
      if (await syncStorage() !== SYNC.kept) {
        notice(setsunaTexts.importNotKept, endedActions());
        return;
      }
      notice(setsunaTexts.imported, endedActions());
    });
    document.body.append(input);
    input.click();
  }

  // Data.ini lives in the browser's storage (IndexedDB), laid out as emscripten's IDBFS lays it
  // out: a database named after the folder, one record per file under its path. The page reads
  // and writes it itself, because the toolchain's sync never answers a failed write, and takes
  // a storage cleared meanwhile for a success.
  const store = { FS: null, name: "" };
  const storeVersion = 21;
  const filesStore = "FILE_DATA";
  // Far beyond any sync seen (a few milliseconds): only a storage that never answers reaches it.
  const storeTimeLimit = 5000;
  // The sync's results by name; the module gives their numbers as it starts.
  const SYNC = {};
  function nameSyncResults(numbers) {
    Object.assign(SYNC, numbers);
  }

  // The files are read into the module's memory; false when the storage could not be read.
  async function mountStorage(FS, MEMFS, folder) {
    FS.mkdirTree(folder);
    FS.mount(MEMFS, {}, folder);
    store.FS = FS;
    store.name = folder.replace(/\/+$/, "");
    try {
      const records = await withinTimeLimit(usingStore(readRecords));
      for (const [path, record] of records) {
        if (!FS.isFile(record.mode)) continue;
        FS.writeFile(path, record.contents, { canOwn: true });
        FS.chmod(path, record.mode);
        FS.utime(path, record.timestamp.getTime(), record.timestamp.getTime());
      }
      return true;
    } catch (_) {
      return false;
    }
  }

  // The folder's files written to the storage and read back: kept, or why not.
  async function syncStorage() {
    try {
      await withinTimeLimit(usingStore(async (db) => {
        const files = folderFiles();
        await writeRecords(db, files);
        const stored = new Map(await readRecords(db));
        for (const [path, record] of files) {
          if (!sameBytes(stored.get(path)?.contents, record.contents)) throw new Error("not kept");
        }
      }));
      return SYNC.kept;
    } catch (error) {
      return error?.name === "QuotaExceededError" ? SYNC.full : SYNC.failed;
    }
  }

  function withinTimeLimit(promise) {
    let timer = 0;
    const limit = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error("the storage did not answer")), storeTimeLimit);
    });
    return Promise.race([promise, limit]).finally(() => clearTimeout(timer));
  }

  // A connection of its own for every read or write: a storage cleared meanwhile is made anew,
  // and a clearing elsewhere never waits for this page.
  async function usingStore(work) {
    const db = await new Promise((resolve, reject) => {
      const opening = indexedDB.open(store.name, storeVersion);
      opening.onupgradeneeded = () => {
        const files = opening.result.objectStoreNames.contains(filesStore)
          ? opening.transaction.objectStore(filesStore)
          : opening.result.createObjectStore(filesStore);
        if (!files.indexNames.contains("timestamp")) {
          files.createIndex("timestamp", "timestamp", { unique: false });
        }
      };
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
    db.onversionchange = () => db.close();
    try {
      return await work(db);
    } finally {
      db.close();
    }
  }

  // Settles once the transaction has committed, or with what stopped it.
  function transaction(db, mode, work) {
    return new Promise((resolve, reject) => {
      const pending = db.transaction(filesStore, mode);
      pending.oncomplete = () => resolve();
      pending.onabort = () => reject(pending.error || new Error("aborted"));
      try {
        work(pending.objectStore(filesStore));
      } catch (error) {
        reject(error);
        try { pending.abort(); } catch (_) { /* already ended */ }
      }
    });
  }

  function folderRange() {
    return IDBKeyRange.bound(store.name + "/", store.name + "/\uffff");
  }

  async function readRecords(db) {
    let paths = [], records = [];
    await transaction(db, "readonly", (files) => {
      files.getAllKeys(folderRange()).onsuccess = (e) => { paths = e.target.result; };
      files.getAll(folderRange()).onsuccess = (e) => { records = e.target.result; };
    });
    return paths.map((path, i) => [path, records[i]]);
  }

  // The folder's files replace what the storage holds for it, in one transaction.
  function writeRecords(db, files) {
    return transaction(db, "readwrite", (stored) => {
      stored.getAllKeys(folderRange()).onsuccess = (e) => {
        for (const path of e.target.result) if (!files.has(path)) stored.delete(path);
      };
      for (const [path, record] of files) stored.put(record, path);
    });
  }

  function folderFiles() {
    const FS = store.FS;
    const files = new Map();
    for (const name of FS.readdir(store.name)) {
      const path = store.name + "/" + name;
      const status = FS.stat(path);
      if (!FS.isFile(status.mode)) continue;
      files.set(path, { timestamp: status.mtime, mode: status.mode, contents: FS.readFile(path) });
    }
    return files;
  }

  function sameBytes(a, b) {
    return a instanceof Uint8Array && a.length === b.length && a.every((byte, i) => byte === b[i]);
  }

  // The six pictures from the page's own folder, where each lies as WebP (page.sitePicture),
  // laid in the module's folder as the server answered, for the game to tell what each shows as
  // by the rule of every front end: nothing where the server has no such file, a file that cannot
  // be opened where it failed to send one (or could not be reached), else the picture as the BMP
  // the game reads where the browser decodes it, or the bytes as they came, which the game finds
  // unreadable. Of a picture larger than the game reads (largest bytes), one byte more is kept
  // and the rest not fetched: the game then refuses it as too large.
  async function fetchPictures(FS, folder, names, largest) {
    await Promise.all(names.map(async (name) => {
      let bytes;
      try {
        // Only the bytes kept are asked for, since WebKit loads a body whole however little of
        // it is read; a host that sends the whole file anyway has its load aborted once they
        // have come.
        const load = new AbortController();
        const response = await fetch(page.sitePicture(name), { cache: "no-cache",
          signal: load.signal, headers: { Range: `bytes=0-${largest}` } });
        if (response.status === 404 || response.status === 410) return;
        if (!response.ok) return unopenable(FS, folder + name);
        bytes = await firstBytes(response, largest + 1);
        load.abort();
      } catch (_) {
        return unopenable(FS, folder + name);
      }
      FS.writeFile(folder + name, (bytes.length <= largest && await asBitmap(bytes)) || bytes);
    }));
  }

  // The picture's pixels as a 32-bit BMP, top row first; none when the browser cannot decode it
  // or it is larger than the game reads.
  async function asBitmap(bytes) {
    let picture;
    try {
      picture = await createImageBitmap(new Blob([bytes], { type: "image/webp" }),
        { premultiplyAlpha: "none", colorSpaceConversion: "none" });
    } catch (_) {
      return null;
    }
    const { width, height } = picture;
    // Larger ones the game refuses (web/bitmap.cpp); their bytes would not fit a page either.
    if (width * height > 4096 * 4096) {
      picture.close();
      return null;
    }
    const canvas = document.createElement("canvas");
    Object.assign(canvas, { width, height });
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    picture.close();
    const rgba = context.getImageData(0, 0, width, height).data;
    const headers = 54;
    const file = new Uint8Array(headers + rgba.length);
    const view = new DataView(file.buffer);
    file.set([0x42, 0x4d]);
    view.setUint32(2, file.length, true);
    view.setUint32(10, headers, true);
    view.setUint32(14, 40, true);
    view.setInt32(18, width, true);
    view.setInt32(22, -height, true);
    view.setUint16(26, 1, true);
    view.setUint16(28, 32, true);
    for (let at = 0; at < rgba.length; at += 4) {
      file[headers + at] = rgba[at + 2];
      file[headers + at + 1] = rgba[at + 1];
      file[headers + at + 2] = rgba[at];
      file[headers + at + 3] = 0xff;
    }
    return file;
  }

  // As a file on a disk that its reader may not open.
  function unopenable(FS, path) {
    FS.writeFile(path, new Uint8Array(0));
    FS.chmod(path, 0);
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
  // at any moment without another word, and its timers no longer keep time. Only a game that
  // runs hears of it: a tab hidden while it waited for its turn has no session to end.
  function endSession() {
    if (running) page.post(page.EVENT.hidden);
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") endSession();
  });
  window.addEventListener("pagehide", endSession);

  // Only one tab of this origin plays; another one says so, writes nothing, and starts once
  // the playing tab has gone and it is itself in view, so that no one's turn starts unseen.
  const lockName = "setsuna-game";
  async function holdTheGame(start) {
    if (!navigator.locks) return start();
    const play = async () => {
      await inView();
      document.getElementById("notice").hidden = true;
      document.body.classList.remove("ended");
      await start();
      await new Promise(() => {}); // held for the page's life
    };
    const free = await navigator.locks.request(lockName, { ifAvailable: true },
      (lock) => (lock ? play() : false));
    if (free === false) {
      notice(setsunaTexts.anotherTab, []);
      await navigator.locks.request(lockName, play);
    }
  }

  function inView() {
    if (document.visibilityState === "visible") return Promise.resolve();
    return new Promise((resolve) => {
      const seen = () => {
        if (document.visibilityState !== "visible") return;
        document.removeEventListener("visibilitychange", seen);
        resolve();
      };
      document.addEventListener("visibilitychange", seen);
    });
  }

  Object.assign(page, { folders, showEnded, notice, attach, nameSyncResults, mountStorage,
    syncStorage, fetchPictures, holdTheGame });
})();
