// The main window's menu bar, built from the module's menu tree: captions with their
// mnemonics, Alt and the mnemonic to open it, the arrows, Enter and Escape inside it.
"use strict";

(() => {
  const page = setsunaPage;

  const menu = { bar: null, open: null, entries: new Map() };

  // submenu: the entry opens the entries below it; command: what choosing it posts.
  function addMenuEntry(parentName, name, caption, submenu, command) {
    const main = page.mainWindow();
    const { span, key } = page.captionWithMnemonic(caption);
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
      menu.entries.set(name, { item, list, key, submenu: true, command, parent: null, top: true });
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
    const entry = { item, list: null, key, submenu, command, parent, top: false };
    if (submenu) {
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
    if (page.topModal()) return;
    page.raiseMain();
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
    page.settleFocus();
  }

  function choose(entry) {
    if (entry.submenu) {
      openSubmenu(entry);
      return;
    }
    closeMenus();
    page.post(page.EVENT.command, entry.command);
  }

  // Alt+M opens the menu; inside it the arrows move, Enter chooses, a mnemonic chooses at once
  // and Escape steps back out.
  function menuKey(e) {
    // A minimized main window has no keyboard, as on the desktop.
    const main = page.mainWindow();
    if (page.topModal() || !main || main.frame.minimized()) return false;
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

  // The first frame's menu bar stays in its copy; the module's window gets one of its own.
  function forgetMenu() {
    menu.bar = null;
    menu.open = null;
    menu.entries.clear();
  }

  page.addMenuEntry = addMenuEntry;
  page.closeMenus = closeMenus;
  page.forgetMenu = forgetMenu;
})();
