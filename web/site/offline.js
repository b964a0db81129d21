// Installs the service worker that keeps the site for offline play (service-worker.js). It is
// registered once the main window is up, so that a first visit's bandwidth goes to the game. A new
// version that it finds is told to take over as soon as it is cached, since by then this page has
// fetched every file it needs; the next visit plays the new version.
"use strict";

(() => {
  if (!("serviceWorker" in navigator)) return;
  const takeOver = (worker) => worker.postMessage("take-over");

  async function keepSite() {
    const registration = await navigator.serviceWorker.register("service-worker.js");
    if (registration.waiting) takeOver(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") takeOver(worker);
      });
    });
  }

  new PerformanceObserver((marks, observer) => {
    if (marks.getEntriesByName("main-window-shown").length === 0) return;
    observer.disconnect();
    keepSite().catch((error) => console.warn("The site is not kept for offline play:", error));
  }).observe({ type: "mark", buffered: true });
})();
