// The page's benchmark (not a test): Lighthouse 12.2.3, pinned in lighthouse/package-lock.json,
// runs Debian's chromium against the site served as a static host serves it (static_host.js), a
// few times for each of its mobile and desktop presets, and prints the medians beside the goals,
// with the site's size as it is sent. Exit status: 0 every goal met, 1 one not met, 2 no run.
// Usage: NODE_PATH=build-web/bench-web/node_modules node tests/web/bench_web.js SITE [RUNS]
"use strict";

const { execFile } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { host, encodingFor } = require("./static_host.js");

const site = process.argv[2];
const runs = Number(process.argv[3] || 5);
const chromium = process.env.CHROME_PATH || "/usr/bin/chromium";

const goals = [
  { preset: "mobile", figure: "performance", at: (v) => v >= 0.95, goal: "≥ 0.95" },
  { preset: "mobile", figure: "largest contentful paint", at: (v) => v <= 2000, goal: "≤ 2000 ms" },
  { preset: "mobile", figure: "sent", at: (v) => v <= 250000, goal: "≤ 250000 B" },
  { preset: "desktop", figure: "performance", at: (v) => v >= 0.99, goal: "≥ 0.99" },
];

const figures = {
  performance: (r) => r.categories.performance.score,
  "first contentful paint": (r) => r.audits["first-contentful-paint"].numericValue,
  "largest contentful paint": (r) => r.audits["largest-contentful-paint"].numericValue,
  "total blocking time": (r) => r.audits["total-blocking-time"].numericValue,
  "cumulative layout shift": (r) => r.audits["cumulative-layout-shift"].numericValue,
  "speed index": (r) => r.audits["speed-index"].numericValue,
  interactive: (r) => r.audits.interactive.numericValue,
  sent: (r) => r.audits["total-byte-weight"].numericValue,
};

function lighthouse(url, preset) {
  const cli = path.join(path.dirname(require.resolve("lighthouse/package.json")), "cli", "index.js");
  const args = [cli, url, "--output=json", "--output-path=stdout", "--quiet",
    "--only-categories=performance",
    "--chrome-flags=--headless=new --no-sandbox --disable-gpu --no-first-run"];
  if (preset === "desktop") args.push("--preset=desktop");
  return new Promise((resolve, reject) => {
    execFile(process.execPath, args, { env: { ...process.env, CHROME_PATH: chromium },
      maxBuffer: 64 << 20 }, (error, stdout) => (error ? reject(error) : resolve(JSON.parse(stdout))));
  });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Each file as the host sends it to a browser that takes brotli, and to one that takes gzip only.
function siteSize() {
  const served = fs.readdirSync(site).filter((name) => !/\.(br|gz)$/.test(name));
  const sum = (measure) => served.reduce((total, name) => total + measure(path.join(site, name)), 0);
  return {
    files: served.length,
    raw: sum((file) => fs.statSync(file).size),
    br: sum((file) => encodingFor(file, "br, gzip").body.length),
    gzip: sum((file) => encodingFor(file, "gzip").body.length),
  };
}

const shown = (figure, value) => (figure === "performance" || figure === "cumulative layout shift"
  ? value.toFixed(3) : String(Math.round(value)));

(async () => {
  const server = await host(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const results = { mobile: [], desktop: [] };
  try {
    console.log(`load average at the start: ${os.loadavg().map((l) => l.toFixed(2)).join(" ")}`);
    console.log("site bytes:", siteSize());
    for (let i = 0; i < runs; ++i) {
      for (const preset of Object.keys(results)) results[preset].push(await lighthouse(url, preset));
    }
  } catch (error) {
    console.error("The benchmark could not run:", error.message);
    process.exit(2);
  } finally {
    server.close();
  }
  console.log(`load average at the end: ${os.loadavg().map((l) => l.toFixed(2)).join(" ")}`);
  console.log(`Lighthouse medians of ${runs} runs (ms, bytes):`);
  console.log(["figure".padEnd(26), "mobile".padStart(10), "desktop".padStart(10), "  goal"].join(""));
  let met = true;
  for (const [figure, of] of Object.entries(figures)) {
    const row = [figure.padEnd(26)];
    const judged = [];
    for (const preset of Object.keys(results)) {
      const value = median(results[preset].map(of));
      row.push(shown(figure, value).padStart(10));
      for (const goal of goals.filter((g) => g.preset === preset && g.figure === figure)) {
        const ok = goal.at(value);
        met &&= ok;
        judged.push(`${preset} ${goal.goal} ${ok ? "met" : "NOT MET"}`);
      }
    }
    console.log(row.join("") + (judged.length ? `  ${judged.join(", ")}` : ""));
  }
  process.exit(met ? 0 : 1);
})();
