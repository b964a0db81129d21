// The windows' frames in the page, behaving as the desktop's do: dragged by the title bar
// (mouse, finger or pen) and kept inside the page, minimized to a bar along the page's bottom
// and maximized to fill it where the window's table gives those buttons, and opened where they
// leave the main window's buttons free. page.js makes the windows and keeps their order.
"use strict";

const setsunaFrames = (() => {
  const desktop = () => document.getElementById("desktop");
  const scale = () => Number(desktop().dataset.scale || 1);
  const gap = 8;
  const step = 24;

  // The window's place on the page, in the page's own pixels (before the small screen's scale).
  function rectOf(element) {
    const page = desktop().getBoundingClientRect();
    const r = element.getBoundingClientRect();
    const s = scale();
    return { left: (r.left - page.left) / s, top: (r.top - page.top) / s,
      width: r.width / s, height: r.height / s };
  }

  function moveTo(element, left, top) {
    const room = { width: desktop().offsetWidth, height: desktop().offsetHeight };
    element.style.transform = "none"; // a box centred by the style sheet is placed from now on
    element.style.left = Math.max(0, Math.min(left, room.width - element.offsetWidth)) + "px";
    element.style.top = Math.max(0, Math.min(top, room.height - element.offsetHeight)) + "px";
  }

  // Every window back inside the page, after the page has become smaller.
  function keepInside() {
    for (const element of desktop().querySelectorAll(".window:not(.maximized):not(.minimized)")) {
      const { left, top } = rectOf(element);
      moveTo(element, left, top);
    }
    arrangeMinimized();
  }

  const overlapArea = (a, b) =>
    Math.max(0, Math.min(a.left + a.width, b.left + b.width) - Math.max(a.left, b.left)) *
    Math.max(0, Math.min(a.top + a.height, b.top + b.height) - Math.max(a.top, b.top));
  const overlaps = (a, b) => overlapArea(a, b) > 0;

  // A new window goes where it leaves the main window's buttons free and hides the least of the
  // other windows: its table's place when that does, else beside the main window, else below
  // it, else the first such place on the page.
  function place(element, main, wanted) {
    const size = { width: element.offsetWidth, height: element.offsetHeight };
    const room = { width: desktop().offsetWidth, height: desktop().offsetHeight };
    const others = [...desktop().querySelectorAll(".window:not(.messagebox)")]
      .filter((w) => w !== element && w.style.visibility !== "hidden").map(rectOf);
    const keepFree = main ? [...main.querySelectorAll(".client .button")].map(rectOf) : [];
    const candidates = wanted ? [wanted] : [];
    if (main) {
      const m = rectOf(main);
      candidates.push({ left: m.left + m.width + gap, top: m.top },
        { left: m.left, top: m.top + m.height + gap });
    }
    for (let top = gap; top + size.height <= room.height; top += step) {
      for (let left = gap; left + size.width <= room.width; left += step) {
        candidates.push({ left, top });
      }
    }
    const hidden = (p) => others.reduce((sum, o) => sum + overlapArea(o, { ...p, ...size }), 0);
    const usable = candidates.filter((p) => p.left >= 0 && p.top >= 0 &&
      p.left + size.width <= room.width && p.top + size.height <= room.height &&
      !keepFree.some((b) => overlaps(b, { ...p, ...size })));
    const chosen = usable.reduce((best, p) => (hidden(p) < hidden(best) ? p : best), usable[0]) ||
      wanted || { left: gap, top: gap };
    moveTo(element, chosen.left, chosen.top);
  }

  // The title bar drags its window; a minimized one is restored by a click instead.
  function draggable(element, bar, onRestore) {
    bar.addEventListener("pointerdown", (e) => {
      if (e.button !== 0 || e.target.closest(".caption-button")) return;
      if (element.classList.contains("minimized")) {
        onRestore();
        return;
      }
      if (element.classList.contains("maximized")) return;
      e.preventDefault();
      const start = { x: e.clientX, y: e.clientY, ...rectOf(element) };
      bar.setPointerCapture(e.pointerId);
      const move = (m) => {
        if (m.pointerId !== e.pointerId) return;
        const s = scale();
        moveTo(element, start.left + (m.clientX - start.x) / s, start.top + (m.clientY - start.y) / s);
      };
      const end = (m) => {
        if (m.pointerId !== e.pointerId) return;
        bar.removeEventListener("pointermove", move);
        bar.removeEventListener("pointerup", end);
        bar.removeEventListener("pointercancel", end);
      };
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", end);
      bar.addEventListener("pointercancel", end);
    });
  }

  // Minimized windows line up along the page's bottom edge, as on a task bar.
  function arrangeMinimized() {
    let left = 0;
    const bottom = desktop().offsetHeight;
    for (const element of desktop().querySelectorAll(".window.minimized")) {
      element.style.setProperty("--bar-left", left + "px");
      element.style.setProperty("--bar-top", bottom - element.offsetHeight + "px");
      left += element.offsetWidth + 2;
    }
  }

  function captionButton(name, glyph, label, onClick) {
    const b = document.createElement("button");
    b.className = "caption-button";
    b.dataset.name = name;
    b.textContent = glyph;
    b.tabIndex = -1;
    b.setAttribute("aria-label", label);
    b.addEventListener("click", onClick);
    return b;
  }

  const glyphs = { minimize: "_", maximize: "□", restore: "❐" };

  // The frame's buttons before the close box, as the window's table gives them; `changed` is
  // told after each change of state, so that the keyboard can follow.
  function frameButtons(element, bar, { minimize, maximize }, changed) {
    const buttons = bar.querySelector(".caption-buttons");
    const close = buttons.querySelector(".close");
    const state = { minimized: false, maximized: false };
    const minButton = minimize && captionButton("caption-minimize", glyphs.minimize,
      setsunaTexts.minimize, () => (state.minimized ? restore() : set({ minimized: true })));
    const maxButton = maximize && captionButton("caption-maximize", glyphs.maximize,
      setsunaTexts.maximize,
      () => set({ minimized: false, maximized: !state.maximized || state.minimized }));
    if (minButton) buttons.insertBefore(minButton, close);
    if (maxButton) buttons.insertBefore(maxButton, close);
    // The style sheet places a minimized or maximized window; its own place stays for its return.
    function set(change) {
      Object.assign(state, change);
      const maximized = state.maximized && !state.minimized;
      element.classList.toggle("minimized", state.minimized);
      element.classList.toggle("maximized", maximized);
      if (minButton) {
        minButton.textContent = state.minimized ? glyphs.restore : glyphs.minimize;
        minButton.setAttribute("aria-label", state.minimized ? setsunaTexts.restore : setsunaTexts.minimize);
      }
      if (maxButton) {
        maxButton.textContent = maximized ? glyphs.restore : glyphs.maximize;
        maxButton.setAttribute("aria-label", maximized ? setsunaTexts.restore : setsunaTexts.maximize);
      }
      arrangeMinimized();
      changed(state);
    }
    // Out of the minimized bar to the state before it; else out of the maximized one.
    function restore() {
      set(state.minimized ? { minimized: false } : { maximized: false });
    }
    if (maximize) {
      bar.addEventListener("dblclick", (e) => {
        if (!e.target.closest(".caption-button")) set({ maximized: !state.maximized });
      });
    }
    draggable(element, bar, restore);
    // Brought forward from elsewhere (its menu entry chosen again): a minimized window comes back
    // as it was before.
    return { unminimize: () => state.minimized && restore(), minimized: () => state.minimized };
  }

  return { place, keepInside, frameButtons, arrangeMinimized };
})();
