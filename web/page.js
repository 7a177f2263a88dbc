// The web page: the form made from the calculator's table of inputs, its
// results page, charts, solves and immune zones, and the inputs in the
// address. Every rule, number text and message comes from the calculator
// (nbl.js); this script only places them and keeps the form's own rule: a
// refused value stays marked in its field while the results use that field's
// last accepted value.
(function () {
  "use strict";

  // The groups of the form, in the order the dialog asks them.
  const GROUPS = [
    ["Projectile", ["diameter", "weight"]],
    ["Plate", ["thickness", "quality", "elongation"]],
    ["Obliquity", ["obliquity"]],
    ["Windscreen", ["windscreen", "windscreen-mult"]],
    ["Hood, or an AP cap", ["hood", "cap", "cap-number", "soft-cap", "notched", "decap",
      "shatter-mult", "shatter-thickness", "intact", "intact-mult", "edge", "edge-drop",
      "edge-mult"]],
    ["Bare-nosed NBL from another source", ["user-nbl"]],
    ["Striking velocity", ["velocity"]],
  ];
  // The values shown large above the results page, by their column names.
  const SHOWN = [
    ["NBLTRUE", "True NBL"], ["NBLM79", "M79 NBL"], ["NBLNF", "Nose-first NBL"],
    ["VTN", "V/TN"], ["KEDENSITY", "KE density"], ["ENERGYNBL", "Energy NBL"],
    ["EX", "Exit angle"], ["DEF", "Deflection"], ["VR", "Remaining velocity"],
  ];
  const IMPERIAL_UNITS = {
    NBLTRUE: "ft/sec", NBLM79: "ft/sec", NBLNF: "ft/sec", ENERGYNBL: "ft/sec", VR: "ft/sec",
    KEDENSITY: "ft-lbs/in^3", EX: "deg", DEF: "deg", VTN: "",
  };
  // The inputs an immune zone sets itself from the ship and the range table.
  const SET_BY_ZONE = ["thickness", "quality", "elongation", "obliquity", "velocity"];

  const $ = (id) => document.getElementById(id);

  const page = {
    module: null,
    calculator: null,
    metric: false,
    table: null,       // the inputs, in the dialog's order
    fields: {},        // name -> {text, legal, input element, ...}
    used: [],          // the [name, text] pairs the results were worked out with
    marks: {},         // name -> message of its refusal
    addressFaults: [], // what an address had that the page could not take
    lastSweep: null,
    lastZone: null,
    sweepDrawn: false,
    addressesOpened: 0,
  };
  window.NblPage = page;

  // ---- the form ----

  function inputOf(name) {
    return page.table.find((i) => i.name === name);
  }

  function buildForm() {
    const help = page.module.helpTexts();
    const helpOf = {};
    for (const h of help) for (const name of h.inputs) (helpOf[name] = helpOf[name] || []).push(h);
    const box = $("fields");
    box.textContent = "";
    for (const [title, names] of GROUPS) {
      const set = document.createElement("fieldset");
      set.className = "nbl-group";
      const legend = document.createElement("legend");
      legend.textContent = title;
      set.appendChild(legend);
      for (const name of names) set.appendChild(buildField(inputOf(name), helpOf[name] || []));
      box.appendChild(set);
    }
    const intro = $("introduction");
    intro.textContent = "";
    const heading = document.createElement("h3");
    heading.textContent = "The calculator's introduction";
    intro.appendChild(heading);
    for (const h of help) if (h.inputs.length === 0) intro.appendChild(helpDetails(h));
  }

  function helpDetails(h) {
    const details = document.createElement("details");
    details.className = "nbl-help";
    const summary = document.createElement("summary");
    summary.textContent = h.title;
    const text = document.createElement("pre");
    text.className = "nbl-note";
    text.tabIndex = 0;
    text.textContent = h.text;
    details.append(summary, text);
    return details;
  }

  function capitalised(text) {
    return text.charAt(0).toUpperCase() + text.slice(1);
  }

  function buildField(info, helps) {
    const name = info.name;
    const div = document.createElement("div");
    div.className = "nbl-field" + (info.yesNo ? " nbl-flag" : "");
    div.id = "field-" + name;
    const id = "in-" + name;
    const input = document.createElement("input");
    input.id = id;
    input.name = name;
    const label = document.createElement("label");
    label.htmlFor = id;
    const accepts = document.createElement("p");
    accepts.className = "nbl-accepts";
    accepts.id = "accepts-" + name;
    const refusal = document.createElement("p");
    refusal.className = "nbl-refusal";
    refusal.id = "refusal-" + name;
    refusal.hidden = true;
    input.setAttribute("aria-describedby", accepts.id + " " + refusal.id);
    if (info.yesNo) {
      input.type = "checkbox";
      label.append(input, document.createTextNode(capitalised(info.meaning)));
      div.append(label, refusal);
      input.addEventListener("change", () => changed(name, input.checked ? "Y" : ""));
    } else {
      input.type = "text";
      input.inputMode = "decimal";
      input.autocomplete = "off";
      input.spellcheck = false;
      const unit = document.createElement("span");
      unit.className = "nbl-unit";
      unit.id = "unit-" + name;
      label.append(document.createTextNode(capitalised(info.meaning) + " "), unit);
      div.append(label, input, accepts, refusal);
      input.addEventListener("input", () => changed(name, input.value.trim()));
    }
    for (const h of helps) div.appendChild(helpDetails(h));
    page.fields[name] = { text: "", legal: null, input, accepts, refusal, div, unit: null };
    return div;
  }

  function changed(name, text) {
    page.fields[name].text = text;
    update();
  }

  // ---- the form's own rule: the results from the last accepted values ----

  // The given fields as [name, text] pairs, in the dialog's order.
  function typedPairs() {
    const pairs = [];
    for (const info of page.table) {
      const f = page.fields[info.name];
      if (f.text !== "") pairs.push([info.name, f.text]);
    }
    return pairs;
  }

  function evaluate(pairs) {
    return page.calculator.evaluate(pairs, page.metric);
  }

  // Works out the results: each refused value in turn replaced by its field's last accepted
  // value (or left out, for its start-up value), inputs the dialog would not ask left out.
  // Returns the evaluation of the pairs used, the marks and the inputs whose own value was
  // left out only because another input needs a value first (the cap without its number).
  function settle(pairs) {
    const marks = {};
    const waiting = new Set();
    let current = pairs.map((p) => p.slice());
    const fallBack = (name) => {
      const i = current.findIndex((p) => p[0] === name);
      if (i < 0) return false;
      const legal = page.fields[name] ? page.fields[name].legal : null;
      if (legal !== null && legal !== current[i][1]) current[i][1] = legal;
      else current.splice(i, 1);
      return true;
    };
    for (let round = 0; round < 100; round++) {
      const r = evaluate(current);
      let again = false;
      for (const f of r.inputFaults) {
        if (!(f.input in marks)) marks[f.input] = f.message;
        again = fallBack(f.input) || again;
      }
      if (again) continue;
      if (!r.fault) return { result: r, pairs: current, marks, waiting };
      const f = r.fault;
      if (f.kind === "refused") {
        if (!(f.input in marks)) marks[f.input] = f.message;
        if (fallBack(f.input)) continue;
        // An input not given whose start-up value cannot stand (a cap needs its number):
        // the nearest input given before it waits for it.
        const at = page.table.findIndex((i) => i.name === f.input);
        const before = current.filter((p) => page.table.findIndex((i) => i.name === p[0]) < at);
        if (before.length === 0) return { result: r, pairs: current, marks, waiting };
        const name = before[before.length - 1][0];
        waiting.add(name);
        fallBack(name);
        continue;
      }
      // Inputs that exclude each other or that the dialog would not ask: those it does not
      // ask are left out.
      const unasked = r.form.filter((s) => s.given !== null && !s.asked).map((s) => s.name);
      if (unasked.length === 0 && f.kind === "excluded") {
        // Both asked (a hood of 0 given with a cap): the later of the two gives way.
        for (let i = current.length - 1; i >= 0; i--) {
          const without = current.filter((_, j) => j !== i);
          const other = evaluate(without).fault;
          if (!other || other.kind !== "excluded") {
            unasked.push(current[i][0]);
            break;
          }
        }
      }
      if (unasked.length === 0) return { result: r, pairs: current, marks, waiting };
      for (const name of unasked) {
        if (!(name in marks)) marks[name] = f.message;
        const i = current.findIndex((p) => p[0] === name);
        if (i >= 0) current.splice(i, 1);
      }
    }
    throw new Error("the inputs did not settle");
  }

  function update() {
    const settled = settle(typedPairs());
    page.used = settled.pairs;
    page.marks = settled.marks;
    for (const [name, text] of settled.pairs) page.fields[name].legal = text;
    // What the form shows: the fields the dialog asks with the inputs used, and with the
    // inputs that wait for another (a cap weight shows the cap number's field).
    let shown = settled.result;
    if (settled.waiting.size > 0) {
      const withWaiting = settled.pairs.slice();
      for (const [name, text] of typedPairs()) {
        if (settled.waiting.has(name)) withWaiting.push([name, text]);
      }
      const order = (p) => page.table.findIndex((i) => i.name === p[0]);
      withWaiting.sort((a, b) => order(a) - order(b));
      shown = evaluate(withWaiting);
    }
    renderForm(shown.form, settled.result.form);
    renderResults(settled.result);
    writeAddress();
    if (page.sweepDrawn) drawChart();
  }

  // Sets what differs only, so that a change costs the layout of what it changed.
  function setText(el, text) {
    if (el.textContent !== text) el.textContent = text;
  }
  function setHidden(el, hidden) {
    if (el.hidden !== hidden) el.hidden = hidden;
  }

  function renderForm(shownForm, usedForm) {
    for (let i = 0; i < page.table.length; i++) {
      const name = page.table[i].name;
      const f = page.fields[name];
      const state = usedForm[i];
      setHidden(f.div, !shownForm[i].asked);
      if (!page.table[i].yesNo) {
        setText(f.accepts, "Accepts " + state.accepted + ". Start-up value: " + state.startup + ".");
        const placeholder = state.startup === "0" && name === "cap-number" ? "1 or 2" : state.startup;
        if (f.input.placeholder !== placeholder) f.input.placeholder = placeholder;
        setText(f.unit, state.unit ? "(" + state.unit + ")" : "");
      }
      const mark = page.marks[name];
      const marked = mark !== undefined && !f.div.hidden;
      setHidden(f.refusal, !marked);
      setText(f.refusal, marked ? mark : "");
      const invalid = marked ? "true" : "false";
      if (f.input.getAttribute("aria-invalid") !== invalid) f.input.setAttribute("aria-invalid", invalid);
    }
  }

  function renderResults(r) {
    const pre = $("results-page");
    const summary = $("summary");
    summary.textContent = "";
    if (r.fault) {
      pre.textContent = "";
      const p = document.createElement("p");
      p.className = "nbl-alert";
      p.textContent = r.fault.message;
      summary.appendChild(p);
      return;
    }
    setText(pre, r.page);
    const names = Object.keys(r.values);
    const verdict = r.values.VERDICT;
    summary.appendChild(valueBox("Verdict", verdict, "", "nbl-verdict nbl-verdict-" + verdict));
    for (const [base, label] of SHOWN) {
      const key = names.find((n) => n === base || n.startsWith(base + "_"));
      if (key === undefined || r.values[key] === "") continue;
      const unit = key.includes("_") ? key.slice(key.indexOf("_") + 1) : IMPERIAL_UNITS[base];
      summary.appendChild(valueBox(label, r.values[key], unit, ""));
    }
  }

  function valueBox(label, value, unit, extra) {
    const box = document.createElement("div");
    box.className = "nbl-value " + extra;
    box.dataset.name = label;
    const l = document.createElement("span");
    l.className = "nbl-label";
    l.textContent = label;
    const n = document.createElement("span");
    n.className = "nbl-number";
    n.textContent = value;
    box.append(l, n);
    if (unit) {
      const u = document.createElement("span");
      u.className = "nbl-unit";
      u.textContent = unit;
      box.appendChild(u);
    }
    return box;
  }

  function setFieldText(name, text) {
    const f = page.fields[name];
    f.text = text;
    if (f.input.type === "checkbox") f.input.checked = text === "Y";
    else f.input.value = text;
  }

  // ---- units ----

  function convert(name, text, toMetric) {
    const converted = page.module.convertInputText(name, text, !toMetric, toMetric);
    return converted === null ? text : converted;
  }

  function setUnits(metric) {
    if (metric === page.metric) return;
    for (const info of page.table) {
      const f = page.fields[info.name];
      if (f.text !== "") setFieldText(info.name, convert(info.name, f.text, metric));
      if (f.legal !== null) f.legal = convert(info.name, f.legal, metric);
    }
    // The ranges of the charts and the ship's plates, in the new units too.
    for (const n of [1, 2]) {
      const name = $("axis-" + n + "-name").value;
      for (const part of ["from", "to", "step"]) {
        const el = $("axis-" + n + "-" + part);
        if (name && el.value.trim() !== "") el.value = convert(name, el.value.trim(), metric);
      }
    }
    for (const id of ["belt", "deck"]) {
      if ($(id).value.trim() !== "") $(id).value = convert("thickness", $(id).value.trim(), metric);
    }
    page.metric = metric;
    fillAxisChoices();
    document.querySelector('input[name=units][value="' + (metric ? "metric" : "imperial") + '"]').checked = true;
    for (const el of document.querySelectorAll("[data-unit=length]")) el.textContent = metric ? "(mm)" : "(inches)";
    for (const el of document.querySelectorAll("[data-unit=range]")) el.textContent = metric ? "metres" : "yards";
  }

  // ---- the address: #name=value&..., imperial values, units=metric ----

  function writeAddress() {
    const parts = [];
    for (const [name, text] of page.used) {
      const imperial = page.metric ? convert(name, text, false) : text;
      parts.push(name + "=" + encodeURIComponent(imperial));
    }
    if (page.metric) parts.push("units=metric");
    const hash = parts.length ? "#" + parts.join("&") : "";
    page.writtenHash = hash;
    if (location.hash !== hash && !(hash === "" && location.hash === "")) {
      history.replaceState(null, "", hash === "" ? location.pathname + location.search : hash);
    }
  }

  // A part of the address decoded, or as it is where it is not well encoded.
  function decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch (error) {
      return text;
    }
  }

  function readAddress() {
    const hash = location.hash.replace(/^#/, "");
    const pairs = [];
    let metric = false;
    const faults = [];
    for (const part of hash.split("&")) {
      if (part === "") continue;
      const eq = part.indexOf("=");
      const name = decoded(eq < 0 ? part : part.slice(0, eq));
      // A "+" is itself, as in "1e+35": an address's fragment is no form's query.
      const value = eq < 0 ? "" : decoded(part.slice(eq + 1));
      if (name === "units") {
        if (value === "metric") metric = true;
        else if (value !== "imperial") faults.push("units=" + value + ": the units are metric or imperial");
        continue;
      }
      pairs.push([name, value]);
    }
    return { pairs, metric, faults };
  }

  function openAddress() {
    page.addressesOpened += 1;
    const { pairs, metric, faults } = readAddress();
    setUnits(false);
    for (const info of page.table) {
      setFieldText(info.name, "");
      page.fields[info.name].legal = null;
    }
    const known = [];
    const unknown = [];
    for (const [name, value] of pairs) {
      if (page.fields[name]) {
        // A flag given as N is a flag not given.
        const flag = inputOf(name).yesNo && value === "N";
        setFieldText(name, flag ? "" : value);
        if (!flag) known.push([name, value]);
      } else {
        unknown.push([name, value]);
      }
    }
    setUnits(metric);
    update();
    // What the address had that the page did not take: unknown names, refused values and
    // inputs the dialog would not ask with the others.
    const r = evaluate(unknown);
    for (const f of r.inputFaults) faults.push(f.message);
    for (const [name] of known) {
      if (page.marks[name] !== undefined && page.fields[name].div.hidden) faults.push(page.marks[name]);
      else if (page.marks[name] !== undefined) faults.push(page.marks[name]);
    }
    page.addressFaults = faults;
    const box = $("address-faults");
    box.textContent = "";
    box.hidden = faults.length === 0;
    if (faults.length) {
      const p = document.createElement("p");
      p.textContent = "The address had inputs the page could not take; the results are those of the rest:";
      box.appendChild(p);
      const ul = document.createElement("ul");
      for (const text of faults) {
        const li = document.createElement("li");
        li.textContent = text;
        ul.appendChild(li);
      }
      box.appendChild(ul);
    }
  }

  // ---- charts and solves ----

  function chartKind() {
    return document.querySelector("input[name=chart-kind]:checked").value;
  }

  function axis(n) {
    return {
      name: $("axis-" + n + "-name").value,
      from: Number($("axis-" + n + "-from").value),
      to: Number($("axis-" + n + "-to").value),
      step: Number($("axis-" + n + "-step").value),
    };
  }

  function sweepRequest(format) {
    const kind = chartKind();
    const vary = [axis(1)];
    if (kind === "map") vary.push(axis(2));
    const solve = kind === "thickness" || kind === "obliquity" ? kind : "";
    const varied = new Set(vary.map((a) => a.name));
    if (solve) varied.add(solve);
    return {
      pairs: page.used.filter((p) => !varied.has(p[0])),
      metric: page.metric,
      vary,
      solve,
      format,
      chart: true,
    };
  }

  function showSvg(box, svg) {
    box.textContent = "";
    if (!svg) return;
    const doc = new DOMParser().parseFromString(svg, "image/svg+xml");
    box.appendChild(document.importNode(doc.documentElement, true));
  }

  function showFault(box, fault) {
    box.hidden = !fault;
    box.textContent = fault ? fault.message : "";
  }

  // The first lines of a long table; the downloads have all of it.
  function tableHead(text) {
    const lines = text.split("\n");
    if (lines.length <= 201) return text;
    return lines.slice(0, 200).join("\n") + "\n… " + (lines.length - 201) + " more rows in the downloads";
  }

  function drawChart() {
    const r = page.calculator.sweep(sweepRequest("csv"));
    page.lastSweep = r;
    page.sweepDrawn = true;
    $("sweep-command").textContent = r.commandLine + " > table.csv";
    const fault = r.fault || (r.inputFaults.length ? r.inputFaults[0] : null);
    showFault($("sweep-fault"), fault);
    showSvg($("sweep-chart"), r.fault ? "" : r.svg);
    $("sweep-table").textContent = r.fault ? "" : tableHead(r.table);
    for (const id of ["download-csv", "download-jsonl", "download-chart"]) $(id).disabled = !!r.fault;
  }

  function download(name, type, text) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const a = document.createElement("a");
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function fillAxisChoices() {
    const table = page.module.inputTable(page.metric);
    for (const n of [1, 2]) {
      const select = $("axis-" + n + "-name");
      const keep = select.value;
      select.textContent = "";
      for (const info of table) {
        if (info.yesNo) continue;
        const option = document.createElement("option");
        option.value = info.name;
        option.textContent = info.label + (info.unit ? " (" + info.unit + ")" : "");
        select.appendChild(option);
      }
      select.value = keep || (n === 1 ? "obliquity" : "velocity");
    }
  }

  function chartKindChanged() {
    const kind = chartKind();
    $("axis-2").hidden = kind !== "map";
    if (page.sweepDrawn) drawChart();
  }

  // ---- immune zones ----

  function numberOrNull(id) {
    const text = $(id).value.trim();
    return text === "" ? null : Number(text);
  }

  function plate(id) {
    const thickness = numberOrNull(id);
    if (thickness === null) return null;
    return { thickness, quality: numberOrNull(id + "-quality"), elongation: numberOrNull(id + "-elongation") };
  }

  function zoneRequest(format) {
    return {
      pairs: page.used.filter((p) => !SET_BY_ZONE.includes(p[0])),
      metric: page.metric,
      rangeTable: $("range-name").textContent,
      rangeTableText: $("range-text").value,
      belt: plate("belt"),
      deck: plate("deck"),
      beltIncline: numberOrNull("belt-incline"),
      planAngle: numberOrNull("plan-angle"),
      step: numberOrNull("zone-step"),
      format,
      chart: true,
    };
  }

  function drawZone() {
    const r = page.calculator.zone(zoneRequest("csv"));
    page.lastZone = r;
    const fault = r.fault || (r.inputFaults.length ? r.inputFaults[0] : null);
    showFault($("zone-fault"), fault);
    $("zone-command").textContent = "nblzone " + r.commandLine;
    $("zone-summary").textContent = r.fault ? "" : r.summary;
    $("zone-table").textContent = r.fault ? "" : tableHead(r.table);
    showSvg($("zone-chart"), r.fault ? "" : r.svg);
    for (const id of ["zone-csv", "zone-jsonl", "zone-svg"]) $(id).disabled = !!r.fault;
  }

  function setRangeTable(name, text) {
    $("range-name").textContent = name;
    $("range-text").value = text;
  }

  // ---- start ----

  function wire() {
    for (const radio of document.querySelectorAll("input[name=units]")) {
      radio.addEventListener("change", () => {
        setUnits(radio.value === "metric");
        update();
        if (page.lastZone) drawZone();
      });
    }
    window.addEventListener("hashchange", () => {
      if (location.hash !== page.writtenHash) openAddress();
    });
    $("draw-chart").addEventListener("click", drawChart);
    for (const radio of document.querySelectorAll("input[name=chart-kind]")) radio.addEventListener("change", chartKindChanged);
    for (const n of [1, 2]) {
      for (const part of ["name", "from", "to", "step"]) {
        $("axis-" + n + "-" + part).addEventListener("change", () => { if (page.sweepDrawn) drawChart(); });
      }
    }
    $("download-csv").addEventListener("click", () => {
      const r = page.calculator.sweep(sweepRequest("csv"));
      if (!r.fault) download("table.csv", "text/csv", r.table);
    });
    $("download-jsonl").addEventListener("click", () => {
      const r = page.calculator.sweep(sweepRequest("jsonl"));
      if (!r.fault) download("table.jsonl", "application/jsonl", r.table);
    });
    $("download-chart").addEventListener("click", () => {
      if (page.lastSweep && !page.lastSweep.fault) download("chart.svg", "image/svg+xml", page.lastSweep.svg);
    });
    $("draw-zone").addEventListener("click", drawZone);
    $("zone-csv").addEventListener("click", () => {
      const r = page.calculator.zone(zoneRequest("csv"));
      if (!r.fault) download("zone.csv", "text/csv", r.table);
    });
    $("zone-jsonl").addEventListener("click", () => {
      const r = page.calculator.zone(zoneRequest("jsonl"));
      if (!r.fault) download("zone.jsonl", "application/jsonl", r.table);
    });
    $("zone-svg").addEventListener("click", () => {
      if (page.lastZone && !page.lastZone.fault) download("zone.svg", "image/svg+xml", page.lastZone.svg);
    });
    $("range-example").addEventListener("click", () => {
      const example = window.NBL_EXAMPLE_RANGE_TABLE;
      setRangeTable(example.name, example.text);
    });
    $("range-text").addEventListener("input", () => { $("range-name").textContent = "range_table.csv"; });
    $("range-file").addEventListener("change", (event) => {
      const file = event.target.files[0];
      if (!file) return;
      file.text().then((text) => setRangeTable(file.name, text));
    });
    for (const button of document.querySelectorAll(".nbl-copy")) {
      button.addEventListener("click", () => {
        const text = $(button.dataset.copy).textContent;
        const done = () => { button.textContent = "Copied"; setTimeout(() => { button.textContent = "Copy"; }, 1500); };
        if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(text).then(done, () => selectText(button.dataset.copy));
        else selectText(button.dataset.copy);
      });
    }
  }

  function selectText(id) {
    const range = document.createRange();
    range.selectNodeContents($(id));
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }

  function start(module) {
    page.module = module;
    page.calculator = new module.Calculator();
    page.table = module.inputTable(false);
    buildForm();
    for (const info of page.table) {
      if (!info.yesNo) page.fields[info.name].unit = document.getElementById("unit-" + info.name);
    }
    fillAxisChoices();
    wire();
    setUnits(false);
    for (const el of document.querySelectorAll("[data-unit=length]")) el.textContent = "(inches)";
    for (const el of document.querySelectorAll("[data-unit=range]")) el.textContent = "yards";
    chartKindChanged();
    openAddress();
    $("version").textContent = "Calculator library " + module.version() + ", running in this page.";
    $("loading").hidden = true;
    page.readyAt = performance.now();
    page.ready = true;
    document.dispatchEvent(new Event("nbl-ready"));
  }

  createNblModule().then(start, (error) => {
    $("loading").textContent = "The calculator could not start in this browser: " + error;
  });
})();
