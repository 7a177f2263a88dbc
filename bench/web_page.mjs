// The web page's speed, measured in headless Chromium (a benchmark, not a test): a change of
// one field until its page is laid out and until the frame that shows it; a 100 x 100
// penetration map redrawn after a change of the inputs; the site's size as shipped; and the
// time from opening the page to its first results page, from disk and from a server.
//
//   node bench/web_page.mjs build-web/site [RUNS]
//
// Uses playwright-core from tests/web/node_modules (make test installs it) and the chromium
// on PATH or CHROMIUM. Prints medians and minima of RUNS rounds (default 9).
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = await import(pathToFileURL(path.join(here, "../tests/web/node_modules/playwright-core/index.mjs")).href);
const site = path.resolve(process.argv[2] || "build-web/site");
const rounds = Number(process.argv[3] || 9);

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"])
    for (const dir of (process.env.PATH || "").split(path.delimiter))
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error("no chromium on PATH");
}
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const ms = (x) => x.toFixed(2) + " ms";

const server = http.createServer((req, res) => {
  const file = path.join(site, new URL(req.url, "http://x").pathname);
  if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { "content-type": file.endsWith(".html") ? "text/html" : file.endsWith(".css") ? "text/css" : "text/javascript" });
  res.end(fs.readFileSync(file));
});
await new Promise((r) => server.listen(0, "127.0.0.1", r));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: chromiumPath(), args: ["--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"] });

// The site as shipped: every file, the embedded module counted inside its script.
let bytes = 0;
for (const f of fs.readdirSync(site)) bytes += fs.statSync(path.join(site, f)).size;
console.log(`site as shipped: ${bytes} bytes (${(bytes / 1048576).toFixed(2)} MiB) in ${fs.readdirSync(site).length} files`);

// First page: from the start of navigation to the first results page shown, a fresh
// browser context each time.
for (const [where, url] of [["from disk", pathToFileURL(path.join(site, "index.html")).href], ["from a server", origin + "/index.html"]]) {
  const times = [];
  for (let i = 0; i < rounds; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url + "#diameter=14&weight=1500&cap=3.5&cap-number=1&thickness=13&obliquity=20&velocity=1800");
    await page.waitForFunction(() => window.NblPage && window.NblPage.ready);
    times.push(await page.evaluate(() => window.NblPage.readyAt));
    await context.close();
  }
  console.log(`first page ${where}: median ${ms(median(times))}, min ${ms(Math.min(...times))} of ${rounds}`);
}

const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
await page.goto(origin + "/index.html#diameter=14&weight=1500&cap=3.5&cap-number=1&thickness=13&obliquity=20&velocity=1800");
await page.waitForFunction(() => window.NblPage && window.NblPage.ready);

// One field changed: the velocity (the page alone) and the cap weight (fields shown and
// hidden as well), until laid out and until the next frame has been drawn.
const change = await page.evaluate(async (n) => {
  const out = {};
  for (const [name, values] of [["velocity", (i) => String(1000 + i)], ["cap", (i) => (i % 2 ? "3.5" : "")]]) {
    const input = document.getElementById("in-" + name);
    const laid = [], framed = [];
    for (let i = 0; i < n; i++) {
      const t0 = performance.now();
      input.value = values(i);
      input.dispatchEvent(new Event("input"));
      void document.getElementById("results-page").getBoundingClientRect().height;
      laid.push(performance.now() - t0);
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
      framed.push(performance.now() - t0);
    }
    out[name] = { laid, framed };
  }
  return out;
}, 200);
for (const [name, t] of Object.entries(change))
  console.log(`change of ${name}: laid out in median ${ms(median(t.laid))} (max ${ms(Math.max(...t.laid))}), shown by the next frame in median ${ms(median(t.framed))}`);

// A 100 x 100 map, redrawn when a field changes (the page and the chart).
const map = await page.evaluate(async (n) => {
  const set = (id, v) => { const el = document.getElementById(id); el.value = v; el.dispatchEvent(new Event("change")); };
  document.querySelector("input[name=chart-kind][value=map]").click();
  set("axis-1-name", "obliquity"); set("axis-1-from", "0"); set("axis-1-to", "79.2"); set("axis-1-step", "0.8");
  set("axis-2-name", "velocity"); set("axis-2-from", "20"); set("axis-2-to", "2000"); set("axis-2-step", "20");
  document.getElementById("draw-chart").click();
  const rows = window.NblPage.lastSweep.table.trim().split("\n").length - 1;
  const input = document.getElementById("in-thickness");
  const laid = [], framed = [];
  for (let i = 0; i < n; i++) {
    const t0 = performance.now();
    input.value = String(12 + (i % 5) * 0.5);
    input.dispatchEvent(new Event("input"));
    void document.getElementById("sweep-chart").getBoundingClientRect().height;
    laid.push(performance.now() - t0);
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    framed.push(performance.now() - t0);
  }
  return { rows, laid, framed };
}, 20);
console.log(`100 x 100 map (${map.rows} points) redrawn with its page: laid out in median ${ms(median(map.laid))} (min ${ms(Math.min(...map.laid))}), shown by the next frame in median ${ms(median(map.framed))}`);

await browser.close();
server.close();
