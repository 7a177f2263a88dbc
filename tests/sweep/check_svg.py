"""The charts of the real nblsweep binary: each SVG parses as XML; a curve
chart holds one polyline per series for every run of points with a value, and
its points read back through the axis ticks as the CSV's values, guarded
points being gaps; a map's rectangles, decoded back into grid cells, give
every cell the class of its CSV verdict and leave guarded cells out; the ticks
are round numbers covering the data.

usage: check_svg.py NBLSWEEP WORK_DIR
"""
import csv
import io
import math
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def sweep(nblsweep, svg_path, args):
    """Runs the tool with an empty stdin; returns the CSV rows as dicts."""
    done = subprocess.run([nblsweep, *args, "--svg", svg_path], stdin=subprocess.DEVNULL,
                          capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"nblsweep {' '.join(args)}: status {done.returncode}: "
                             f"{done.stderr.decode()}")
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def ticks(root, css):
    """The tick labels of one axis as (value, position on the page)."""
    found = []
    for text in root.iter(SVG + "text"):
        if text.get("class") == css:
            where = float(text.get("x")) if css == "xtick" else float(text.get("y")) - 4.5
            found.append((float(text.text), where))
    return found


def check_round_ticks(found, lo, hi, what):
    values = [v for v, _ in found]
    assert len(values) >= 2, f"{what}: ticks {values}"
    step = values[1] - values[0]
    power = 10 ** math.floor(math.log10(step) + 1e-9)
    assert any(abs(step / power - m) < 1e-6 for m in (1, 2, 5)), f"{what}: step {step}"
    for a, b in zip(values, values[1:]):
        assert abs(b - a - step) < step * 1e-6, f"{what}: uneven ticks {values}"
    for v in values:
        assert abs(v / step - round(v / step)) < 1e-6, f"{what}: tick {v} not on the step"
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
    columns = {"true": "NBLTRUE", "m79": "NBLM79", "nf": "NBLNF"}
    for series, column in columns.items():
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
    assert len(groups["vs"].findall(SVG + "polyline")) == 1, f"{name}: velocity line broken"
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
    check_round_ticks(ticks(root, "xtick"), min(xs), max(xs), name + " x")
    check_round_ticks(ticks(root, "ytick"), min(ys), max(ys), name + " y")
    to_x, to_y = page_position(ticks(root, "xtick")), page_position(ticks(root, "ytick"))
    x_centres = [to_x(x) for x in xs]
    y_centres = [to_y(y) for y in ys]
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
    return rows, rects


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
    print("charts ok")


if __name__ == "__main__":
    main()
