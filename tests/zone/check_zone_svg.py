"""The immune-zone diagram of the real nblzone binary: the SVG parses as XML;
each plate's curve reads back through the axis ticks as the table's BELTTPEN
or DECKTPEN, a gap where the cell is empty; the plates stand as horizontal
lines at their thicknesses; the shaded zones are where the summary puts them,
each labelled; guarded ranges are grey.

usage: check_zone_svg.py NBLZONE RANGE_TABLE WORK_DIR
"""
import csv
import io
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sweep"))
from check_svg import SVG, check_round_ticks, scale, ticks, value_runs  # noqa: E402


def zone(nblzone, args):
    done = subprocess.run([nblzone, *args], stdin=subprocess.DEVNULL, capture_output=True,
                          check=False)
    if done.returncode != 0:
        raise AssertionError(f"nblzone {' '.join(args)}: status {done.returncode}: "
                             f"{done.stderr.decode()}")
    return done.stdout.decode()


def check(nblzone, table, work, name, ship, shell):
    path = os.path.join(work, name + ".svg")
    args = ["--range-table", table, *ship, *shell]
    rows = list(csv.DictReader(io.StringIO(zone(nblzone, args), newline="")))
    summary = zone(nblzone, args + ["--summary", "--svg", path])
    root = ET.parse(path).getroot()
    assert root.tag == SVG + "svg", root.tag
    title = root.find(SVG + "title").text
    assert title.startswith("Immune zone of "), title
    # The fixed-input line names the projectile as given (the start-up one when not).
    fixed = " ".join(t.text for t in root.iter(SVG + "text") if t.get("fill") == "#444")
    given = dict(zip(shell[::2], shell[1::2]))
    for option, label, unit, startup in (("--diameter", "projectile diameter", "in", "3"),
                                         ("--weight", "projectile weight", "lb", "15")):
        expected = f"{label} {given.get(option, startup)} {unit}"
        assert expected in fixed, f"{name}: {expected!r} not in the fixed inputs {fixed!r}"
    # A value as the runs used it: a shatter thickness below 0 is the cap's default.
    if "--shatter-thickness" in given:
        assert "cap shatter thickness 0.66 cal" in fixed, f"{name}: {fixed!r}"

    ranges = [float(r["range"]) for r in rows]
    plates = {}
    for i, option in enumerate(ship):
        if option in ("--belt", "--deck"):
            plates[option[2:]] = float(ship[i + 1])
    values = [float(r[p.upper() + "TPEN"]) for r in rows for p in plates
              if r[p.upper() + "TPEN"] != ""]
    values += list(plates.values())
    check_round_ticks(ticks(root, "xtick"), min(ranges), max(ranges), name + " x")
    check_round_ticks(ticks(root, "ytick"), 0, max(values), name + " y")
    yticks = [v for v, _ in ticks(root, "ytick")]
    assert yticks[0] == 0, f"{name}: the thickness axis starts at {yticks[0]}"
    to_x, to_y = scale(ticks(root, "xtick")), scale(ticks(root, "ytick"))
    x_span = max(ranges) - min(ranges) + 1
    y_span = max(values) + 1

    groups = {g.get("data-series"): g for g in root.iter(SVG + "g") if g.get("data-series")}
    assert set(groups) == {p + "-tpen" for p in plates}, set(groups)
    for plate in plates:
        column = plate.upper() + "TPEN"
        lines = groups[plate + "-tpen"].findall(SVG + "polyline")
        runs = value_runs(rows, column)
        assert len(lines) == len(runs), f"{name} {plate}: {len(lines)} lines, {len(runs)} runs"
        for line, run in zip(lines, runs):
            pairs = [tuple(map(float, p.split(","))) for p in line.get("points").split()]
            assert len(pairs) == len(run), f"{name} {plate}: {len(pairs)} of {len(run)} points"
            for (px, py), r in zip(pairs, run):
                assert abs(to_x(px) - float(r["range"])) < 0.005 * x_span
                assert abs(to_y(py) - float(r[column])) < 0.005 * y_span, \
                    f"{name} {plate} at {r['range']}: drawn {to_y(py)}, table {r[column]}"

    levels = {}
    for line in root.iter(SVG + "line"):
        css = (line.get("class") or "").split()
        for plate in plates:
            # The level spans the plot; its legend key is short.
            if plate + "-plate" in css and float(line.get("x2")) - float(line.get("x1")) > 100:
                levels[plate] = to_y(float(line.get("y1")))
    for plate, thickness in plates.items():
        assert abs(levels[plate] - thickness) < 0.005 * y_span, \
            f"{name}: the {plate} drawn at {levels.get(plate)}, not {thickness}"

    # The zones as the summary gives them, against the shaded bands.
    zones = []
    for line in summary.splitlines():
        if line.startswith("Immune zone"):
            for a, b in re.findall(r"(\d+)(?: \(the start of the table\))? to (\d+)", line):
                zones.append((float(a), float(b)))
    stretches = next(g for g in root.iter(SVG + "g") if g.get("class") == "stretches")
    bands = [r for r in stretches.findall(SVG + "rect") if r.get("class") == "none"]
    assert len(bands) == len(zones), f"{name}: {len(bands)} bands for the zones {zones}"
    labels = [t.text for t in root.iter(SVG + "text") if t.get("class") == "stretch"]
    for band, (a, b) in zip(bands, zones):
        x0 = float(band.get("x"))
        x1 = x0 + float(band.get("width"))
        assert abs(to_x(x0) - a) < 0.005 * x_span and abs(to_x(x1) - b) < 0.005 * x_span, \
            f"{name}: band {to_x(x0)} to {to_x(x1)}, zone {a} to {b}"
        assert f"immune {a:.0f}-{b:.0f} yd" in labels, f"{name}: labels {labels}"
    guarded = [r for r in stretches.findall(SVG + "rect") if r.get("class") == "guarded"]
    return rows, summary, guarded


def main():
    nblzone, table, work = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(work, exist_ok=True)
    shell = ["--diameter", "16", "--weight", "2700", "--cap", "20", "--cap-number", "1"]
    rows, summary, _ = check(nblzone, table, work, "two_plates",
                             ["--belt", "12.2", "--belt-incline", "19", "--deck", "5.3"], shell)
    assert "Immune zone: none" not in summary, summary
    check(nblzone, table, work, "belt_only", ["--belt", "12.2", "--plan-angle", "30"], shell)
    check(nblzone, table, work, "deck_only", ["--deck", "5.3"], shell)
    _, summary, _ = check(nblzone, table, work, "no_zone", ["--belt", "5", "--deck", "3"], shell)
    assert "Immune zone: none" in summary, summary
    check(nblzone, table, work, "used_values", ["--belt", "12.2", "--deck", "5.3"],
          shell + ["--shatter-thickness", "-5"])
    edge = ["--cap", "20", "--cap-number", "1", "--edge", "--edge-drop", "-150"]
    _, _, guarded = check(nblzone, table, work, "guarded", ["--belt", "6", "--deck", "1"], edge)
    assert guarded, "guarded: no grey band"
    print("zone charts ok")


if __name__ == "__main__":
    main()
