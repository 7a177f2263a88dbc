"""The charts of the real nblsweep binary: each SVG parses as XML; a curve
chart holds one polyline per series for every run of points with a value, and
its points read back through the axis ticks as the CSV's values, guarded
points being gaps in the true and nose-first curves (the M79 curve goes on
wherever the table has its value); its bands stop at 3500 ft/sec, the region
above is marked, and the legend's swatches are as pale as the bands; a map's
rectangles, decoded back into grid cells, give every cell the class of its CSV
verdict and leave guarded cells out, its plot area is the data's extent, and
its boundary lines, decoded back into cell edges, are exactly the edges
between stopped and penetrated cells (true NBL) and between nose-first and
other cells (nose-first); a solved sweep's chart draws TPEN, and TPENMAX where
it differs, as the CSV has them; the ticks are round numbers covering the data
(within it, for a map). Every chart's fixed-input line names each input that
does not vary with the value the runs used, as the same sweep's JSON Lines
store it for every row (the lowest and highest where they differ), in the
request's units; the inputs a cases file sets as the cases', without a value;
and no varied input.

usage: check_svg.py NBLSWEEP WORK_DIR
"""
import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def sweep(nblsweep, svg_path, args):
    """Runs the tool with an empty stdin; returns the CSV rows as dicts. The
    chart's fixed-input line is checked against the runs on the way."""
    done = subprocess.run([nblsweep, *args, "--svg", svg_path], stdin=subprocess.DEVNULL,
                          capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"nblsweep {' '.join(args)}: status {done.returncode}: "
                             f"{done.stderr.decode()}")
    check_fixed_inputs(nblsweep, svg_path, args)
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


# The fixed-input line's labels and the stored run's keys in JSON Lines.
STORED = {"projectile diameter": "D", "projectile weight": "WT", "plate thickness": "T",
          "plate quality": "QUAL", "elongation": "PE", "obliquity": "OB",
          "windscreen weight": "WSPCT", "windscreen multiplier": "WSMULT", "hood weight": "HOODPCT",
          "AP cap weight": "CAPPCT", "AP cap number": "CAPNUM", "decapping thickness": "TDECAP",
          "shattered-cap multiplier": "SHATMULT", "cap shatter thickness": "TSHAT",
          "intact-cap multiplier": "INTMULT", "edge effect NBL change": "EDGEDROP",
          "edge thickness multiplier": "EDGETMULT", "user NBL": "USERNBL",
          "striking velocity": "VS"}
YES_NO = {"soft/tough cap", "notched/very hard cap", "intact cap effect", "cap edge effect"}
# The option of each label, and the metric unit's size in the stored unit.
OPTION = {"projectile diameter": "diameter", "projectile weight": "weight",
          "plate thickness": "thickness", "plate quality": "quality", "elongation": "elongation",
          "obliquity": "obliquity", "windscreen weight": "windscreen",
          "windscreen multiplier": "windscreen-mult", "hood weight": "hood",
          "AP cap weight": "cap", "AP cap number": "cap-number", "decapping thickness": "decap",
          "shattered-cap multiplier": "shatter-mult", "cap shatter thickness": "shatter-thickness",
          "intact-cap multiplier": "intact-mult", "edge effect NBL change": "edge-drop",
          "edge thickness multiplier": "edge-mult", "user NBL": "user-nbl",
          "striking velocity": "velocity", "soft/tough cap": "soft-cap",
          "notched/very hard cap": "notched", "intact cap effect": "intact",
          "cap edge effect": "edge"}
METRIC = {"D": 25.4, "T": 25.4, "WT": 0.45359237, "VS": 0.3048, "USERNBL": 0.3048}


def fixed_line(root):
    """The fixed-input line's clauses, its lines joined again where they broke."""
    lines = [t.text for t in root.iter(SVG + "text") if t.get("fill") == "#444"]
    assert lines and lines[0].startswith("Fixed: "), lines
    return " ".join(lines)[len("Fixed: "):].split("; ")


def close(a, b):
    """The same to the seven digits shown."""
    return abs(a - b) <= 6e-7 * max(abs(a), abs(b), 1e-30)


def check_fixed_inputs(nblsweep, svg_path, args):
    root = ET.parse(svg_path).getroot()
    done = subprocess.run([nblsweep, *args, "--format", "jsonl"], stdin=subprocess.DEVNULL,
                          capture_output=True, check=True)
    runs = [json.loads(line) for line in done.stdout.decode().splitlines()]
    metric = "--metric" in args
    varied = {a.split("=")[0] for a in args[1:] if a[:1] != "-" and "=" in a}
    if "--solve" in args:
        varied.add(args[args.index("--solve") + 1])
    cased = set()
    if "--cases" in args:
        with open(args[args.index("--cases") + 1], encoding="utf-8", newline="") as f:
            for row in csv.DictReader(f):
                cased |= {name for name, cell in row.items() if name != "case" and cell}
    where = os.path.basename(svg_path)
    named, from_cases, coverings = set(), set(), True
    for clause in fixed_line(root):
        if clause == "no windscreen, hood or AP cap":
            coverings = False
            continue
        if clause.startswith("set by each case (named in the legend): "):
            from_cases = set(clause.split(": ", 1)[1].split(", "))
            continue
        for item in clause.split(", "):
            label = next((l for l in list(STORED) + list(YES_NO)
                          if item == l or item.startswith(l + " ")), None)
            assert label, f"{where}: {item!r} names no input"
            named.add(label)
            if label in YES_NO:
                continue
            shown = re.match(r"(\S+)(?: to (\S+))?", item[len(label) + 1:])
            lo, hi = float(shown.group(1)), float(shown.group(2) or shown.group(1))
            key = STORED[label]
            factor = METRIC.get(key, 1) if metric else 1
            stored = [float(run[key]) * factor for run in runs]
            assert close(lo, min(stored)) and close(hi, max(stored)), \
                f"{where}: {item!r}, the runs used {min(stored)} to {max(stored)}"
    for label in named | from_cases:
        assert OPTION[label] not in varied, f"{where}: the varied {label} is named as fixed"
    assert {OPTION[l] for l in from_cases} == cased, \
        f"{where}: set by the cases {from_cases}, the file sets {cased}"
    assert not named & from_cases, f"{where}: {named & from_cases} fixed and from the cases"
    assert coverings == any(run[k] > 0 for run in runs for k in ("WSPCT", "HOODPCT", "CAPPCT")), \
        f"{where}: coverings said {'present' if coverings else 'absent'}"


def ticks(root, css):
    """The tick labels of one axis as (value, position on the page)."""
    found = []
    for text in root.iter(SVG + "text"):
        if text.get("class") == css:
            where = float(text.get("x")) if css == "xtick" else float(text.get("y")) - 4.5
            found.append((float(text.text), where))
    return found


def check_round_ticks(found, lo, hi, what, within=False):
    values = [v for v, _ in found]
    assert len(values) >= 2, f"{what}: ticks {values}"
    step = values[1] - values[0]
    power = 10 ** math.floor(math.log10(step) + 1e-9)
    assert any(abs(step / power - m) < 1e-6 for m in (1, 2, 5)), f"{what}: step {step}"
    for a, b in zip(values, values[1:]):
        assert abs(b - a - step) < step * 1e-6, f"{what}: uneven ticks {values}"
    for v in values:
        assert abs(v / step - round(v / step)) < 1e-6, f"{what}: tick {v} not on the step"
    if within:
        assert values[0] >= lo - step * 1e-6 and values[-1] <= hi + step * 1e-6, \
            f"{what}: ticks {values} beyond {lo} to {hi}"
        assert values[0] - step < lo + step * 1e-6 and values[-1] + step > hi - step * 1e-6, \
            f"{what}: ticks {values} leave out a step within {lo} to {hi}"
    else:
        assert values[0] <= lo + step * 1e-6 and values[-1] >= hi - step * 1e-6, \
            f"{what}: ticks {values} do not cover {lo} to {hi}"


def scale(found):
    """The page position of a value, from the first and last tick."""
    (v0, p0), (v1, p1) = found[0], found[-1]
    return lambda p: v0 + (p - p0) * (v1 - v0) / (p1 - p0)


def number(cell):
    return float(cell) if cell != "" else None


def check_curves(nblsweep, work, name, args):
    path = os.path.join(work, name + ".svg")
    rows = sweep(nblsweep, path, args)
    root = ET.parse(path).getroot()
    assert root.tag == SVG + "svg", root.tag
    varied = next(iter(rows[0].keys()))
    xs = [float(r[varied]) for r in rows]
    drawn = [r for r in rows if r["VERDICT"] != "guarded"]
    values = [float(r[c]) for r in drawn for c in ("NBLTRUE", "NBLM79")]
    values += [float(r["NBLNF"] or r["NBLTRUE"]) for r in drawn]
    values += [float(r["NBLM79"]) for r in rows if r["NBLM79"] != ""]
    values += [1500 if "--velocity" not in args else float(args[args.index("--velocity") + 1])]
    check_round_ticks(ticks(root, "xtick"), min(xs), max(xs), name + " x")
    check_round_ticks(ticks(root, "ytick"), min(values), max(values), name + " y")
    to_x, to_y = scale(ticks(root, "xtick")), scale(ticks(root, "ytick"))
    groups = {g.get("data-series"): g for g in root.iter(SVG + "g") if g.get("data-series")}
    assert set(groups) == {"true", "m79", "nf", "vs"}, set(groups)
    # Runs of points with a value, as the CSV has them.
    runs, run = [], []
    for r in rows:
        if r["VERDICT"] == "guarded":
            if run:
                runs.append(run)
            run = []
        else:
            run.append(r)
    if run:
        runs.append(run)
    check_series(name, groups, {"true": ("NBLTRUE", runs), "nf": ("NBLNF", runs),
                                "m79": ("NBLM79", value_runs(rows, "NBLM79"))},
                 varied, xs, values, to_x, to_y)
    assert len(groups["vs"].findall(SVG + "polyline")) == 1, f"{name}: velocity line broken"
    check_velocity_limit(name, root, ticks(root, "ytick"))
    return rows


def value_runs(rows, column):
    """Runs of consecutive rows with a value in the column."""
    runs, run = [], []
    for r in rows:
        if r[column] == "":
            if run:
                runs.append(run)
            run = []
        else:
            run.append(r)
    if run:
        runs.append(run)
    return runs


def check_series(name, groups, columns, varied, xs, values, to_x, to_y):
    """Each series' polylines are the runs given, point for point."""
    for series, (column, runs) in columns.items():
        lines = groups[series].findall(SVG + "polyline")
        assert len(lines) == len(runs), f"{name} {series}: {len(lines)} polylines, {len(runs)} runs"
        for line, run in zip(lines, runs):
            pairs = [tuple(map(float, p.split(","))) for p in line.get("points").split()]
            assert len(pairs) == len(run), f"{name} {series}: {len(pairs)} of {len(run)} points"
            for (px, py), r in zip(pairs, run):
                want = float(r[column] or r["NBLTRUE"])
                assert abs(to_x(px) - float(r[varied])) < 0.01 * (max(xs) - min(xs) + 1)
                assert abs(to_y(py) - want) < 0.005 * (max(values) - min(values) + 1), \
                    f"{name} {series} at {r[varied]}: drawn {to_y(py)}, table {want}"
        rings = groups[series].findall(SVG + "circle")
        assert len(rings) == sum(len(run) == 1 for run in runs), f"{name} {series}: rings"


def check_velocity_limit(name, root, yticks):
    """No band above 3500 ft/sec; the region above it marked when the axis
    reaches it; the legend's swatches filled as pale as the bands."""
    page_y = page_position(yticks)
    top_tick = yticks[-1][0]
    limit_y = page_y(3500)
    bands = next(g for g in root.iter(SVG + "g") if g.get("class") == "verdicts")
    for band in bands.findall(SVG + "rect"):
        assert top_tick <= 3500 or abs(float(band.get("y")) - limit_y) < 0.06, \
            f"{name}: a band reaches above 3500 ft/sec"
    beyond = [r for r in root.iter(SVG + "rect") if r.get("class") == "beyond"]
    if top_tick > 3500:
        assert len(beyond) == 1, f"{name}: the region above 3500 ft/sec is not marked"
        assert abs(float(beyond[0].get("y")) + float(beyond[0].get("height")) - limit_y) < 0.06
    else:
        assert not beyond, f"{name}: a region above 3500 ft/sec marked below it"
    opacity = bands.get("fill-opacity")
    swatches = [r for r in root.iter(SVG + "rect")
                if r.get("class") in ("none", "base", "nose", "impossible", "guarded")
                and r not in bands.findall(SVG + "rect")]
    assert swatches, f"{name}: no legend swatch"
    for swatch in swatches:
        assert swatch.get("fill-opacity") == opacity, \
            f"{name}: swatch {swatch.get('class')} opacity {swatch.get('fill-opacity')}"


def check_solved(nblsweep, work, name, args, solved):
    """A solved sweep's chart: for each case, the pen series is the TPEN column
    (OBPEN), the penmax series TPENMAX where it differs from TPEN, gaps where
    there is no value; guarded points are grey bands."""
    path = os.path.join(work, name + ".svg")
    rows = sweep(nblsweep, path, args)
    root = ET.parse(path).getroot()
    keys = list(rows[0].keys())
    varied = keys[1] if keys[0] == "case" else keys[0]
    pen, top = solved + "PEN", solved + "PENMAX"
    xs = [float(r[varied]) for r in rows]
    values = [0.0] + [float(r[c]) for r in rows for c in (pen, top) if r[c] != ""]
    check_round_ticks(ticks(root, "xtick"), min(xs), max(xs), name + " x")
    check_round_ticks(ticks(root, "ytick"), min(values), max(values), name + " y")
    to_x, to_y = scale(ticks(root, "xtick")), scale(ticks(root, "ytick"))
    cases = {}
    for r in rows:
        r["apart"] = r[top] if r[top] != r[pen] else ""
        cases.setdefault(r.get("case", ""), []).append(r)
    groups = {}
    for g in root.iter(SVG + "g"):
        if g.get("data-series"):
            groups.setdefault(g.get("data-case", ""), {})[g.get("data-series")] = g
    assert set(groups) == set(cases), f"{name}: curves {set(groups)}, cases {set(cases)}"
    for case, case_rows in cases.items():
        assert set(groups[case]) == {"pen", "penmax"}, set(groups[case])
        check_series(f"{name} {case}", groups[case],
                     {"pen": (pen, value_runs(case_rows, pen)),
                      "penmax": ("apart", value_runs(case_rows, "apart"))},
                     varied, xs, values, to_x, to_y)
    bands = next(g for g in root.iter(SVG + "g") if g.get("class") == "verdicts")
    assert bool(bands.findall(SVG + "rect")) == any(r["VERDICT"] == "guarded" for r in rows)
    return rows


def page_position(found):
    """The page position of a value, from the first and last tick."""
    (v0, p0), (v1, p1) = found[0], found[-1]
    return lambda v: p0 + (v - v0) * (p1 - p0) / (v1 - v0)


def covered(centres, lo, hi):
    """The indices of the cell centres inside [lo, hi] on the page. Edges are
    rounded to a tenth of a pixel, and the first and last cells of an axis end
    at their centres, so a centre within that rounding of an edge counts."""
    lo, hi = min(lo, hi), max(lo, hi)
    return [i for i, c in enumerate(centres) if lo - 0.06 < c < hi + 0.06]


def check_map(nblsweep, work, name, args):
    """Every rectangle decoded back into the grid cells whose centres it holds:
    each cell with a verdict lies in exactly one rectangle of its verdict's
    class, and a guarded cell in none."""
    path = os.path.join(work, name + ".svg")
    rows = sweep(nblsweep, path, args)
    root = ET.parse(path).getroot()
    x_name, y_name = list(rows[0].keys())[:2]
    xs = sorted({float(r[x_name]) for r in rows})
    ys = sorted({float(r[y_name]) for r in rows})
    # A single value's extent is a step around it; the ticks then cover the value.
    x_lo, x_hi = (min(xs), max(xs)) if len(xs) > 1 else (xs[0], xs[0])
    y_lo, y_hi = (min(ys), max(ys)) if len(ys) > 1 else (ys[0], ys[0])
    check_round_ticks(ticks(root, "xtick"), x_lo, x_hi, name + " x", within=len(xs) > 1)
    check_round_ticks(ticks(root, "ytick"), y_lo, y_hi, name + " y", within=len(ys) > 1)
    to_x, to_y = page_position(ticks(root, "xtick")), page_position(ticks(root, "ytick"))
    x_centres = [to_x(x) for x in xs]
    y_centres = [to_y(y) for y in ys]
    # The plot area is the data's extent: the first and last cells end at the frame.
    frame = [r for r in root.iter(SVG + "rect") if r.get("fill") == "none"][-1]
    left, top = float(frame.get("x")), float(frame.get("y"))
    right, bottom = left + float(frame.get("width")), top + float(frame.get("height"))
    if len(xs) > 1:
        assert abs(x_centres[0] - left) < 0.1 and abs(x_centres[-1] - right) < 0.1, \
            f"{name}: x extent {x_centres[0]} to {x_centres[-1]}, plot {left} to {right}"
    if len(ys) > 1:
        assert abs(y_centres[0] - bottom) < 0.1 and abs(y_centres[-1] - top) < 0.1, \
            f"{name}: y extent {y_centres[0]} to {y_centres[-1]}, plot {bottom} to {top}"
    classes = {"none": "none", "base-first": "base", "nose-first": "nose",
               "impossible": "impossible", "guarded": None}
    # Row order: the first input slowest, so point n is cell (n // len(ys), n % len(ys)).
    assert len(rows) == len(xs) * len(ys), f"{name}: {len(rows)} rows for {len(xs)} x {len(ys)}"
    want = {(n // len(ys), n % len(ys)): classes[r["VERDICT"]] for n, r in enumerate(rows)}
    for n, r in enumerate(rows):
        assert float(r[x_name]) == xs[n // len(ys)] and float(r[y_name]) == ys[n % len(ys)], \
            f"{name}: row {n} out of order"
    cells = next(g for g in root.iter(SVG + "g") if g.get("class") == "cells")
    rects = cells.findall(SVG + "rect")
    drawn = {}
    for rect in rects:
        x, y = float(rect.get("x")), float(rect.get("y"))
        w, h = float(rect.get("width")), float(rect.get("height"))
        columns = covered(x_centres, x, x + w)
        lines = covered(y_centres, y, y + h)
        where = f"{name}: rect x={x} y={y} w={w} h={h}"
        assert columns and lines, where + " holds no cell"
        assert columns == list(range(columns[0], columns[-1] + 1)), where
        assert lines == list(range(lines[0], lines[-1] + 1)), where
        for i in columns:
            for j in lines:
                assert (i, j) not in drawn, f"{where}: cell {i},{j} drawn twice"
                drawn[(i, j)] = rect.get("class")
    for cell, css in want.items():
        assert drawn.get(cell) == css, \
            f"{name}: cell {cell} drawn as {drawn.get(cell)}, its verdict is {css}"
    check_boundaries(name, root, want, x_centres, y_centres)
    return rows, rects


STOPPED, THROUGH = {"none", "impossible"}, {"base", "nose"}
ON_BOUNDARY = {
    "true": lambda a, b: (a in STOPPED and b in THROUGH) or (a in THROUGH and b in STOPPED),
    "nf": lambda a, b: (a == "nose" and b in STOPPED | {"base"}) or
                       (b == "nose" and a in STOPPED | {"base"}),
}


def between(centres, position):
    """The index i of the edge between cells i - 1 and i at this position."""
    edges = [(centres[i - 1] + centres[i]) / 2 for i in range(1, len(centres))]
    i = min(range(len(edges)), key=lambda k: abs(edges[k] - position))
    spacing = abs(centres[1] - centres[0])
    assert abs(edges[i] - position) < min(0.2, spacing / 4), f"no cell edge at {position}"
    return i + 1


def check_boundaries(name, root, want, x_centres, y_centres):
    """Each boundary path, decoded into the cell edges it runs along, is
    exactly the set of edges between cells on either side of that boundary."""
    paths = {p.get("data-boundary"): p.get("d") for p in root.iter(SVG + "path")
             if p.get("data-boundary")}
    columns, rows = len(x_centres), len(y_centres)
    for kind, on in ON_BOUNDARY.items():
        expected = set()
        for (i, j), css in want.items():
            if i + 1 < columns and on(css, want[(i + 1, j)]):
                expected.add(("v", i + 1, j))
            if j + 1 < rows and on(css, want[(i, j + 1)]):
                expected.add(("h", j + 1, i))
        found = set()
        for piece in re.findall(r"M([-\d.]+),([-\d.]+)([VH])([-\d.]+)", paths.get(kind, "")):
            x, y, way, end = float(piece[0]), float(piece[1]), piece[2], float(piece[3])
            if way == "V":
                at = between(x_centres, x)
                for j in covered(y_centres, y, end):
                    assert ("v", at, j) not in found, f"{name} {kind}: edge drawn twice"
                    found.add(("v", at, j))
            else:
                at = between(y_centres, y)
                for i in covered(x_centres, x, end):
                    assert ("h", at, i) not in found, f"{name} {kind}: edge drawn twice"
                    found.add(("h", at, i))
        assert found == expected, \
            f"{name} {kind}: {len(found - expected)} edges drawn off the boundary, " \
            f"{len(expected - found)} of it not drawn"


def main():
    nblsweep, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    rows = check_curves(nblsweep, work, "curves", [
        "--thickness", "0.3", "--windscreen", "5.1", "--hood", "5.2", "--velocity", "1200",
        "--vary", "obliquity=0:80:0.5"])
    assert {r["VERDICT"] for r in rows} == {"none", "base-first", "nose-first"}
    edge = ["--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60",
            "--cap", "20", "--cap-number", "1", "--edge"]
    rows = check_curves(nblsweep, work, "curves_guarded", edge + ["--vary", "edge-drop=-150:-1:1"])
    assert any(r["VERDICT"] == "guarded" for r in rows) and rows[-1]["VERDICT"] != "guarded"
    # The true NBL far above 3500 ft/sec at high obliquity.
    rows = check_curves(nblsweep, work, "curves_beyond", ["--vary", "obliquity=0:70:1"])
    assert max(float(r["NBLTRUE"]) for r in rows) > 3500
    rows, rects = check_map(nblsweep, work, "map", [
        "--obliquity", "75", "--vary", "thickness=0.04:1.6:0.04", "--vary", "velocity=50:3500:50"])
    assert {r["VERDICT"] for r in rows} == {"none", "base-first", "nose-first", "impossible"}
    assert len(rects) * 10 < len(rows), f"map: {len(rects)} rectangles for {len(rows)} points"
    rows, _ = check_map(nblsweep, work, "map_guarded",
                        edge + ["--vary", "edge-drop=-150:-10:10", "--vary", "velocity=500:2000:500"])
    assert any(r["VERDICT"] == "guarded" for r in rows)
    # A single value on either axis, and a sweep large enough for the threads.
    check_map(nblsweep, work, "map_one_column",
              ["--vary", "obliquity=60:60:1", "--vary", "velocity=100:3500:100"])
    check_map(nblsweep, work, "map_one_row",
              ["--vary", "obliquity=0:80:2", "--vary", "velocity=1500:1500:1"])
    for jobs in ("1", "4"):
        check_map(nblsweep, work, "map_large_" + jobs,
                  ["--jobs", jobs, "--thickness", "0.3", "--windscreen", "5.1", "--hood", "5.2",
                   "--vary", "obliquity=0:80:0.5", "--vary", "velocity=20:3500:20"])
    # The solved quantities: the thickness sweep has stretches apart from
    # TPEN, the obliquity one points with no OBPEN, the edge drop guarded ones.
    coverings = ["--windscreen", "25", "--hood", "50"]
    rows = check_solved(nblsweep, work, "solved_thickness",
                        coverings + ["--vary", "velocity=1000:3500:50", "--solve", "thickness"],
                        "T")
    assert any(r["TPENMAX"] != r["TPEN"] for r in rows)
    assert any(r["TPENMAX"] == r["TPEN"] for r in rows)
    rows = check_solved(nblsweep, work, "solved_obliquity",
                        coverings + ["--thickness", "0.3", "--vary", "velocity=1000:2000:50",
                                     "--solve", "obliquity"], "OB")
    assert any(r["OBPEN"] == "" for r in rows) and any(r["OBPEN"] != "" for r in rows)
    rows = check_solved(nblsweep, work, "solved_guarded",
                        ["--diameter", "6", "--weight", "130", "--obliquity", "60", "--cap",
                         "20", "--cap-number", "1", "--edge", "--vary", "edge-drop=-150:-1:7",
                         "--solve", "thickness"],
                        "T")
    assert any(r["VERDICT"] == "guarded" for r in rows) and rows[-1]["VERDICT"] != "guarded"
    # One pair of curves for each case of a cases file.
    cases = os.path.join(work, "cases.csv")
    with open(cases, "w", encoding="utf-8") as f:
        f.write("case,hood,windscreen\nhooded,50,25\nbare,,\n")
    rows = check_solved(nblsweep, work, "solved_cases",
                        ["--cases", cases, "--vary", "velocity=1000:3500:100",
                         "--solve", "thickness"], "T")
    assert {r["case"] for r in rows} == {"hooded", "bare"}
    # Two capped shells of a cases file: their projectile and cap are the
    # cases', never the command line's start-up shell.
    with open(cases, "w", encoding="utf-8") as f:
        f.write("case,diameter,weight,cap,cap-number\n14-in,14,1500,20,1\n16-in,16,2700,20,1\n")
    check_solved(nblsweep, work, "solved_capped_cases",
                 ["--cases", cases, "--obliquity", "20", "--vary", "velocity=1200:2600:50",
                  "--solve", "thickness"], "T")
    # The values the runs used, never as typed: 26 % elongation counts as 25,
    # one beyond single precision's reach of the rule too, a shatter thickness
    # below 0 is the cap's default, 80 degrees is held as 79.9999, and 18
    # inches is held as 5.99999 calibers of the 3-inch shot but not of the
    # 4-inch one, so the line gives the range the runs used.
    check_curves(nblsweep, work, "curves_used_values",
                 ["--elongation", "26", "--cap", "20", "--cap-number", "1",
                  "--shatter-thickness", "-5", "--vary", "velocity=500:3500:100"])
    check_curves(nblsweep, work, "curves_used_values_2",
                 ["--elongation", "3e38", "--obliquity", "80", "--vary", "velocity=500:3500:100"])
    check_curves(nblsweep, work, "curves_held_thickness",
                 ["--thickness", "18", "--vary", "diameter=3:4:0.5"])
    # In the request's units: a diameter of 152.45 mm is held as 6.002 inches.
    sweep(nblsweep, os.path.join(work, "curves_metric.svg"),
          ["--metric", "--diameter", "152.45", "--weight", "58.967", "--thickness", "38.1",
           "--velocity", "457.2", "--vary", "obliquity=0:80:2"])
    print("charts ok")


if __name__ == "__main__":
    main()
