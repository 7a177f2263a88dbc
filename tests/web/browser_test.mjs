// The web page in a real browser: headless Chromium driven by playwright-core against the
// site served on the loopback address (and once opened from disk). The golden answers and
// random sessions, written as the form's inputs by nbl_form_runs, must give in the page
// exactly the results page nblcalc printed; refused values are marked in the tools' words
// while the page keeps the field's last accepted value; the address round-trips; a chart
// and its table are nblsweep's bytes for the command line the page shows, a zone's summary,
// table and chart nblzone's; no request leaves the page's origin; the document never scrolls
// sideways at 360 px; and the form can be filled with the keyboard alone.
//
//   node browser_test.mjs --site DIR --form-runs BIN --golden DIR --random N
//        --sweep BIN --zone BIN --range-table CSV --work DIR
//
// Chromium is the one on PATH (chromium or chromium-browser), or CHROMIUM. Prints one line
// per check and "N passed, M failed"; the status is 1 on any failure.
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = await import(pathToFileURL(path.join(here, "node_modules/playwright-core/index.mjs")).href);

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const key of ["site", "golden", "work", "range-table", "form-runs", "sweep", "zone"]) args[key] = path.resolve(args[key]);
fs.rmSync(args.work, { recursive: true, force: true });
fs.mkdirSync(args.work, { recursive: true });

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    for (const dir of (process.env.PATH || "").split(path.delimiter)) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH (Debian package chromium), and CHROMIUM is not set");
}

// ---- a static server on the loopback address ----

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml" };
const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://localhost");
  const file = path.join(args.site, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ""));
  const target = url.pathname === "/" ? path.join(args.site, "index.html") : file;
  if (!target.startsWith(path.resolve(args.site)) || !fs.existsSync(target) || fs.statSync(target).isDirectory()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { "content-type": TYPES[path.extname(target)] || "application/octet-stream" });
  res.end(fs.readFileSync(target));
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"],
});

// Every request of every page, to check that none leaves the origin.
const requests = [];
const pageErrors = [];
async function newPage(context) {
  const page = await (context || browser).newPage();
  page.on("request", (r) => requests.push(r.url()));
  page.on("pageerror", (e) => pageErrors.push(e.message));
  page.on("console", (m) => { if (m.type() === "error") pageErrors.push(m.text()); });
  return page;
}

async function open(page, hash = "") {
  await page.goto(origin + "/index.html" + hash);
  await page.waitForFunction(() => window.NblPage && window.NblPage.ready);
}

const results = [];
async function check(name, body) {
  try {
    const detail = await body();
    results.push([name, true]);
    console.log(`ok   ${name}${detail ? ": " + detail : ""}`);
  } catch (error) {
    results.push([name, false]);
    console.log(`FAIL ${name}: ${error.message}`);
  }
}
function expectEqual(actual, expected, what) {
  if (actual !== expected) {
    const a = String(actual).split("\n"), e = String(expected).split("\n");
    let i = 0;
    while (i < a.length && a[i] === e[i]) i++;
    throw new Error(`${what}: line ${i + 1} is ${JSON.stringify(a[i])}, expected ${JSON.stringify(e[i])}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

function formRuns(mode) {
  const out = execFileSync(args["form-runs"], mode, { maxBuffer: 1 << 28 }).toString();
  return out.trim().split("\n").map((line) => JSON.parse(line));
}

const resultsPage = (page) => page.textContent("#results-page");

// Empties every field through the address (units=imperial alone names no input).
async function resetForm(page) {
  await showAddress(page, "#units=imperial");
}

// Types the fields in the dialog's order, as a user fills the form.
async function typeFields(page, fields) {
  for (const [name, text] of fields) {
    if (text === "Y") await page.check("#in-" + name);
    else await page.fill("#in-" + name, text);
  }
}

function addressOf(fields, metric) {
  const parts = fields.map(([name, text]) => name + "=" + encodeURIComponent(text));
  if (metric) parts.push("units=metric");
  return "#" + parts.join("&");
}

// Opens an address in the page already open, as a user editing the address does.
async function showAddress(page, hash) {
  const before = await page.evaluate(() => window.NblPage.addressesOpened);
  await page.evaluate((h) => { location.hash = h; }, hash);
  await page.waitForFunction((n) => window.NblPage.addressesOpened > n, before);
}

// nblsweep or nblzone on a command line the page shows, in a folder of its own.
function runTool(tool, line, folder) {
  fs.mkdirSync(folder, { recursive: true });
  const command = line.replace(/^nbl(sweep|zone)/, JSON.stringify(tool));
  const run = spawnSync("sh", ["-c", command], { cwd: folder, maxBuffer: 1 << 28 });
  return { status: run.status, out: run.stdout.toString(), err: run.stderr.toString() };
}

try {
  const page = await newPage();

  await check("the page opened from disk shows its first page", async () => {
    const disk = await newPage();
    await disk.goto(pathToFileURL(path.join(args.site, "index.html")).href + "#velocity=1800");
    await disk.waitForFunction(() => window.NblPage && window.NblPage.ready);
    const text = await resultsPage(disk);
    expect(text.startsWith("BEGIN OUTPUTS:") && text.includes("Striking Velocity (VS) = 1800 ft/sec"), "no page for the address");
    await disk.close();
  });

  await open(page);

  await check("the golden answers typed into the form give nblcalc's pages", async () => {
    const files = fs.readdirSync(args.golden).filter((f) => f.endsWith(".answers")).sort();
    const pairs = files.flatMap((f) => [path.join(args.golden, f), path.join(args.golden, f.replace(/\.answers$/, ".expected"))]);
    const runs = formRuns(["golden", ...pairs]);
    let compared = 0;
    const skipped = runs.filter((r) => r.skipped);
    for (const run of runs) {
      if (run.skipped) continue;
      await resetForm(page);
      await typeFields(page, run.fields);
      expectEqual(await resultsPage(page), run.page, `${run.source} run ${run.run}`);
      ++compared;
    }
    expect(compared > 30, `only ${compared} golden runs compared`);
    return `${compared} runs of ${files.length} files, ${skipped.length} not one run from the start-up values`;
  });

  await check("random sessions' runs by address give nblcalc's pages, imperial and metric", async () => {
    const runs = formRuns(["random", args.random, "2026"]);
    let compared = 0, metric = 0;
    for (const run of runs) {
      if (run.skipped) continue;
      const inMetric = compared % 4 === 3;
      await showAddress(page, addressOf(run.fields, inMetric));
      expectEqual(await resultsPage(page), run.page, `${run.source} run ${run.run}${inMetric ? " in metric" : ""}`);
      ++compared;
      if (inMetric) ++metric;
    }
    const skipped = runs.length - compared;
    expect(compared >= 300, `only ${compared} random runs compared`);
    return `${compared} runs (${metric} shown in metric), ${skipped} not one run from the start-up values`;
  });

  await check("a refused value is marked in the tools' words and the page keeps the last accepted value", async () => {
    // [inputs it needs, name, accepted, refused, inputs after it] at the boundaries of each
    // question.
    const cases = [
      [[], "diameter", "0.0005", "0.0004"],
      [[], "weight", "0.00001", "0"],
      [[], "thickness", "18", "18.002"],
      [[], "thickness", "0.0015", "0.001"],
      [[], "quality", "0.0005", "0"],
      [[], "elongation", "10", "9.9996"],
      [[], "obliquity", "80", "80.0004"],
      [[], "obliquity", "0", "-0.0004"],
      [[], "windscreen", "25.0004", "25.0005"],
      [[["windscreen", "5"]], "windscreen-mult", "0.001", "0"],
      [[], "hood", "50", "50.0004"],
      [[], "cap", "50", "50.0004", [["cap-number", "1"]]],
      [[["cap", "20"]], "cap-number", "2", "3"],
      [[["cap", "20"], ["cap-number", "1"]], "decap", "0.0301", "0.03"],
      [[["cap", "20"], ["cap-number", "1"]], "decap", "0.25", "0.2501"],
      [[["cap", "20"], ["cap-number", "1"]], "shatter-mult", "1.4", "0"],
      [[["cap", "20"], ["cap-number", "1"]], "shatter-thickness", "1", "1.2"],
      [[["cap", "20"], ["cap-number", "1"], ["intact", "Y"]], "intact-mult", "0.001", "0"],
      [[["obliquity", "60"], ["cap", "20"], ["cap-number", "1"], ["edge", "Y"]], "edge-drop", "-0.001", "0"],
      [[["obliquity", "60"], ["cap", "20"], ["cap-number", "1"], ["edge", "Y"]], "edge-mult", "0.101", "0.1"],
      [[["obliquity", "60"], ["cap", "20"], ["cap-number", "1"], ["edge", "Y"]], "edge-mult", "2", "2.001"],
      [[], "user-nbl", "3500", "3501"],
      [[], "user-nbl", "-100", "2500.5"],
      [[], "velocity", "1", "0"],
      [[], "velocity", "3500", "3500.5"],
    ];
    for (const [needs, name, accepted, refused, after = []] of cases) {
      const where = `${name} ${accepted} / ${refused}`;
      await resetForm(page);
      await typeFields(page, [...needs, [name, accepted], ...after]);
      expect(await page.isHidden("#refusal-" + name), `${where}: ${accepted} is marked`);
      const before = await resultsPage(page);
      expect(before.startsWith("BEGIN OUTPUTS:"), `${where}: no page for ${accepted}`);
      await page.fill("#in-" + name, refused);
      expect(await page.isVisible("#refusal-" + name), `${where}: ${refused} is not marked`);
      const mark = await page.textContent("#refusal-" + name);
      const toolArgs = [...needs, ...after].flatMap(([n, v]) => (v === "Y" ? ["--" + n] : ["--" + n, v]));
      const tool = spawnSync(args.sweep, [...toolArgs, "--" + name, refused]);
      const words = tool.stderr.toString().trim().replace(`nblsweep: --${name} ${refused}: `, `${name}=${refused}: `);
      expectEqual(mark, words.replace(/--([a-z-]+)/g, "$1"), `${where}: the mark`);
      expect((await page.getAttribute("#in-" + name, "aria-invalid")) === "true", `${where}: not flagged invalid`);
      expectEqual(await resultsPage(page), before, `${where}: the page with ${refused}`);
      // The address holds the value the page was worked out with.
      const hash = decodeURIComponent(await page.evaluate(() => location.hash));
      expect(hash.includes(`${name}=${accepted}`), `${where}: the address ${hash}`);
    }
    return `${cases.length} boundaries`;
  });

  await check("the address round-trips, and a faulty address shows the rest", async () => {
    await resetForm(page);
    const example = [["diameter", "14"], ["weight", "1500"], ["thickness", "13"], ["obliquity", "20"], ["cap", "3.5"], ["cap-number", "1"], ["velocity", "1800"]];
    await typeFields(page, example);
    const hash = await page.evaluate(() => location.hash);
    expectEqual(hash, "#diameter=14&weight=1500&thickness=13&obliquity=20&cap=3.5&cap-number=1&velocity=1800", "the address");
    const text = await resultsPage(page);
    const other = await newPage();
    await open(other, hash);
    expectEqual(await resultsPage(other), text, "the page of the address");
    expectEqual(await other.inputValue("#in-cap-number"), "1", "the cap number's field");
    // Metric units only change what is shown: the address keeps inches, pounds and ft/sec.
    await other.check("input[name=units][value=metric]");
    expectEqual(await other.inputValue("#in-diameter"), "355.6", "the diameter in mm");
    expectEqual(await other.evaluate(() => location.hash), hash + "&units=metric", "the metric address");
    expectEqual(await resultsPage(other), text, "the page in metric");
    await other.fill("#in-velocity", "548.64");
    expect((await other.evaluate(() => location.hash)).includes("velocity=1800&"), "548.64 m/s is not 1800 ft/sec in the address");
    // An unknown input, a refused value, a flag not Y or N and an input the dialog would not
    // ask: the page of the rest, and each named.
    await open(other, "#diameter=14&colour=red&velocity=0&soft-cap=maybe&windscreen-mult=2");
    const alone = await newPage();
    await open(alone, "#diameter=14");
    expectEqual(await resultsPage(other), await resultsPage(alone), "the page of the legal inputs");
    const faults = await other.textContent("#address-faults");
    for (const part of ["colour", "velocity=0: refused", "soft-cap=maybe", "windscreen-mult has no effect"])
      expect(faults.includes(part), `the address faults do not name ${part}: ${faults}`);
    expect(await other.isVisible("#refusal-velocity"), "the velocity is not marked");
    // A "+" in a value is itself; a value not well encoded is taken as it stands.
    await open(other, "#quality=1e+3&weight=%zz");
    await open(alone, "#quality=1000");
    expectEqual(await resultsPage(other), await resultsPage(alone), "the page of quality=1e+3");
    expect((await other.textContent("#address-faults")).includes("weight=%zz"), "weight=%zz is not named");
    await other.close();
    await alone.close();
  });

  async function drawnSweep(kind, fields, axes, metric = false) {
    await resetForm(page);
    if (metric) await page.check("input[name=units][value=metric]");
    await typeFields(page, fields);
    await page.check(`input[name=chart-kind][value=${kind}]`);
    for (const [n, [name, from, to, step]] of axes.entries()) {
      await page.selectOption(`#axis-${n + 1}-name`, name);
      await page.fill(`#axis-${n + 1}-from`, from);
      await page.fill(`#axis-${n + 1}-to`, to);
      await page.fill(`#axis-${n + 1}-step`, step);
    }
    await page.click("#draw-chart");
    return page.evaluate(() => window.NblPage.lastSweep);
  }

  await check("charts and solves are nblsweep's SVG and table for the command shown", async () => {
    const kinds = [
      ["curve", [["thickness", "0.3"], ["windscreen", "5.1"], ["hood", "5.2"], ["velocity", "1200"]], [["obliquity", "0", "80", "0.5"]]],
      ["map", [["thickness", "0.3"], ["windscreen", "5.1"], ["hood", "5.2"]], [["obliquity", "0", "80", "1"], ["velocity", "25", "2000", "25"]]],
      ["thickness", [["windscreen", "25"], ["hood", "50"]], [["velocity", "1000", "3500", "25"]]],
      ["obliquity", [["thickness", "0.3"], ["windscreen", "25"], ["hood", "50"]], [["velocity", "800", "2400", "10"]]],
      ["curve", [["diameter", "152.4"], ["weight", "58.967"], ["thickness", "38.1"], ["obliquity", "60"]], [["velocity", "300", "500", "5"]], true],
    ];
    for (const [kind, fields, axes, metric] of kinds) {
      const sweep = await drawnSweep(kind, fields, axes, metric);
      expect(!sweep.fault, `${kind}: ${sweep.fault && sweep.fault.message}`);
      const folder = path.join(args.work, "sweep-" + kind + (metric ? "-metric" : ""));
      const tool = runTool(args.sweep, sweep.commandLine + " > table.csv", folder);
      expect(tool.status === 0, `${kind}: ${sweep.commandLine}: ${tool.err}`);
      expectEqual(sweep.svg, fs.readFileSync(path.join(folder, "chart.svg"), "utf8"), `${kind}: the chart of ${sweep.commandLine}`);
      expectEqual(sweep.table, fs.readFileSync(path.join(folder, "table.csv"), "utf8"), `${kind}: the table`);
      expect(await page.isVisible("#sweep-chart svg"), `${kind}: no chart drawn`);
      expectEqual(await page.textContent("#sweep-command"), sweep.commandLine + " > table.csv", `${kind}: the command line shown`);
    }
    // The downloads: the same table as CSV and as JSON Lines.
    const [csv] = await Promise.all([page.waitForEvent("download"), page.click("#download-csv")]);
    const [jsonl] = await Promise.all([page.waitForEvent("download"), page.click("#download-jsonl")]);
    const sweep = await page.evaluate(() => window.NblPage.lastSweep);
    const folder = path.join(args.work, "sweep-downloads");
    runTool(args.sweep, sweep.commandLine + " > table.csv", folder);
    runTool(args.sweep, sweep.commandLine.replace("--svg chart.svg", "--format jsonl") + " > table.jsonl", folder);
    expectEqual(fs.readFileSync(await csv.path(), "utf8"), fs.readFileSync(path.join(folder, "table.csv"), "utf8"), "the CSV download");
    expectEqual(fs.readFileSync(await jsonl.path(), "utf8"), fs.readFileSync(path.join(folder, "table.jsonl"), "utf8"), "the JSON Lines download");
    expect(sweep.commandLine.includes("--metric"), "the metric chart's command line");
    return `${kinds.length} charts (one in metric) and the downloads`;
  });

  await check("an immune zone's summary, table and chart are nblzone's", async () => {
    await resetForm(page);
    await typeFields(page, [["diameter", "16"], ["weight", "2700"]]);
    await page.click("#range-example");
    await page.fill("#belt", "12.2");
    await page.fill("#belt-incline", "19");
    await page.fill("#deck", "6");
    await page.fill("#zone-step", "100");
    await page.click("#draw-zone");
    const zone = await page.evaluate(() => window.NblPage.lastZone);
    expect(!zone.fault, zone.fault && zone.fault.message);
    const folder = path.join(args.work, "zone");
    fs.mkdirSync(folder, { recursive: true });
    fs.copyFileSync(args["range-table"], path.join(folder, "16in_2700lb_2500fps.csv"));
    const summary = runTool(args.zone, zone.summaryCommandLine, folder);
    expect(summary.status === 0, summary.err);
    expectEqual(await page.textContent("#zone-summary"), summary.out, "the summary shown");
    expectEqual(zone.summary, summary.out, "the summary");
    const table = runTool(args.zone, zone.commandLine + " > zone.csv", folder);
    expect(table.status === 0, table.err);
    expectEqual(zone.table, fs.readFileSync(path.join(folder, "zone.csv"), "utf8"), "the table");
    expectEqual(zone.svg, fs.readFileSync(path.join(folder, "chart.svg"), "utf8"), "the chart");
    expect(await page.isVisible("#zone-chart svg"), "no zone chart drawn");
    expect(summary.out.includes("Immune zone: 27320 to 30860 yards"), "the README's zone");
  });

  await check("the document never scrolls sideways at 360 px; the results page scrolls in its box", async () => {
    const narrow = await newPage(await browser.newContext({ viewport: { width: 360, height: 780 } }));
    await open(narrow, "#diameter=14&weight=1500&cap=3.5&cap-number=1&thickness=13&obliquity=20&velocity=1800");
    await narrow.click("#draw-chart");
    await narrow.click("#range-example");
    await narrow.fill("#belt", "12.2");
    await narrow.click("#draw-zone");
    await narrow.fill("#in-velocity", "0");
    for (const id of ["sweep-table", "zone-table"]) await narrow.evaluate((i) => { document.getElementById(i).parentElement.open = true; }, id);
    const widths = await narrow.evaluate(() => ({
      document: document.documentElement.scrollWidth,
      window: document.documentElement.clientWidth,
      box: document.getElementById("results-page").scrollWidth,
      boxShown: document.getElementById("results-page").clientWidth,
    }));
    expect(widths.document <= widths.window, `the document is ${widths.document} px wide in a ${widths.window} px window`);
    expect(widths.box > widths.boxShown, "the results page does not scroll in its box");
    await narrow.screenshot({ path: path.join(args.work, "narrow.png"), fullPage: true });
    await narrow.context().close();
    return `${widths.window} px window, results page ${widths.box} px in a ${widths.boxShown} px box`;
  });

  await check("the form with the keyboard alone: every field labelled, focus visible", async () => {
    const keys = await newPage();
    await open(keys);
    // Every control shown has a name a screen reader reads.
    const unlabelled = await keys.evaluate(() => [...document.querySelectorAll("input, select, textarea, button")]
      .filter((el) => el.offsetParent !== null)
      .filter((el) => !(el.labels && el.labels.length) && !el.getAttribute("aria-label") && !(el.tagName === "BUTTON" && el.textContent.trim()))
      .map((el) => el.id || el.name));
    expect(unlabelled.length === 0, `unlabelled: ${unlabelled.join(", ")}`);
    // Tab from the top to the diameter field, then type the example run field by field.
    const focused = () => keys.evaluate(() => document.activeElement.id || document.activeElement.tagName);
    let steps = 0;
    while ((await focused()) !== "in-diameter" && steps++ < 40) await keys.keyboard.press("Tab");
    expect((await focused()) === "in-diameter", "Tab never reaches the diameter");
    const outline = await keys.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
    expect(outline !== "none", "no focus outline on the diameter field");
    const typeInto = async (id, text) => {
      let n = 0;
      while ((await focused()) !== id && n++ < 60) await keys.keyboard.press("Tab");
      expect((await focused()) === id, `Tab never reaches ${id}`);
      await keys.keyboard.type(text);
    };
    await typeInto("in-diameter", "6");
    await typeInto("in-weight", "130");
    await typeInto("in-thickness", "1.5");
    await typeInto("in-obliquity", "60");
    await typeInto("in-cap", "20");
    await typeInto("in-cap-number", "1");
    await typeInto("in-notched", " ");
    await typeInto("in-intact", " ");
    await typeInto("in-edge", " ");
    const text = await resultsPage(keys);
    const readme = fs.readFileSync(path.join(here, "../../README.md"), "utf8");
    const start = readme.indexOf("```text\nBEGIN OUTPUTS:");
    const expected = readme.slice(start + 8, readme.indexOf("```", start + 8));
    expectEqual(text.replace(/ +\n/g, "\n").trimEnd(), expected.trimEnd(), "the README's annotated example typed with the keyboard");
    await keys.close();
  });

  await check("the results page prints alone, its lines whole", async () => {
    const printed = await newPage(await browser.newContext({ viewport: { width: 794, height: 1123 } }));
    await open(printed, "#diameter=6&weight=130&thickness=1.5&obliquity=60&cap=20&cap-number=1&notched=Y&intact=Y&edge=Y");
    await printed.emulateMedia({ media: "print" });
    const state = await printed.evaluate(() => {
      const shown = (id) => getComputedStyle(document.getElementById(id)).display !== "none";
      const pre = document.getElementById("results-page");
      return { form: shown("form"), charts: shown("charts"), zones: shown("zones"), page: shown("results-page"),
        whole: pre.scrollWidth <= pre.clientWidth, white: getComputedStyle(pre).whiteSpace };
    });
    expect(state.page && !state.form && !state.charts && !state.zones, `printed: ${JSON.stringify(state)}`);
    expect(state.whole && state.white === "pre", `the page's lines do not fit: ${JSON.stringify(state)}`);
    const pdf = await printed.pdf({ format: "A4" });
    expect(pdf.length > 1000, "no PDF");
    await printed.context().close();
  });

  await check("no request leaves the page's origin", async () => {
    const site = pathToFileURL(args.site).href;
    const away = requests.filter((url) => !url.startsWith(origin + "/") && !url.startsWith(site + "/") && !url.startsWith("data:") && !url.startsWith("blob:"));
    expect(away.length === 0, `requests off the origin: ${away.slice(0, 5).join(" ")}`);
    expect(pageErrors.length === 0, `errors in the page: ${pageErrors.slice(0, 3).join(" | ")}`);
    return `${requests.length} requests`;
  });
} finally {
  await browser.close();
  server.close();
}

const failed = results.filter((r) => !r[1]).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
