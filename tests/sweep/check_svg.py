"""The charts of the real nblsweep binary: each SVG parses as XML; a curve
chart holds one polyline per series for every run of points with a value, and
its points read back through the axis ticks as the CSV's values, guarded
points being gaps; a map holds one cell per point with a verdict; the ticks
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


def check_map(nblsweep, work, name, args):
    path = os.path.join(work, name + ".svg")
    rows = sweep(nblsweep, path, args)
    root = ET.parse(path).getroot()
    x_name, y_name = list(rows[0].keys())[:2]
    cells = next(g for g in root.iter(SVG + "g") if g.get("class") == "cells")
    rects = cells.findall(SVG + "rect")
    with_verdict = [r for r in rows if r["VERDICT"] != "guarded"]
    assert len(rects) == len(with_verdict), f"{name}: {len(rects)} cells, {len(with_verdict)} points"
    classes = {"none": "none", "base-first": "base", "nose-first": "nose",
               "impossible": "impossible"}
    assert sorted(classes[r["VERDICT"]] for r in with_verdict) == \
        sorted(rect.get("class") for rect in rects), f"{name}: cell colours differ from verdicts"
    xs = [float(r[x_name]) for r in rows]
    ys = [float(r[y_name]) for r in rows]
    check_round_ticks(ticks(root, "xtick"), min(xs), max(xs), name + " x")
    check_round_ticks(ticks(root, "ytick"), min(ys), max(ys), name + " y")
    return rows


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
    rows = check_map(nblsweep, work, "map", [
        "--obliquity", "75", "--vary", "thickness=0.04:1.6:0.04", "--vary", "velocity=50:3500:50"])
    assert {r["VERDICT"] for r in rows} == {"none", "base-first", "nose-first", "impossible"}
    rows = check_map(nblsweep, work, "map_guarded",
                     edge + ["--vary", "edge-drop=-150:-10:10", "--vary", "velocity=500:2000:500"])
    assert any(r["VERDICT"] == "guarded" for r in rows)
    print("charts ok")


if __name__ == "__main__":
    main()
