#!/usr/bin/env python3
"""The rows of the WebAssembly sweep and zone tools under Node against the native tools'.

Writes seeded random cases files (nbl_random_cases: every covering, inputs across their
accepted ranges, runs for the thickness and obliquity solves), random command lines with
varied inputs, metric units and charts, and random immune zones of a range table; runs both
builds on each in parallel processes, and compares every byte they write: the CSV and JSON
Lines rows, the messages, the exit status and the SVG charts. Prints the figures and each
difference (the first few); exit status 1 on one.

usage: web_rows.py NATIVE_NBLSWEEP WEB_NBLSWEEP_JS NBL_RANDOM_CASES WORK_DIR
                   [--runs N] [--jobs J] [--seed S]
                   [--zone NATIVE_NBLZONE WEB_NBLZONE_JS RANGE_TABLE]
"""
import argparse
import concurrent.futures
import csv
import os
import random
import shutil
import subprocess
import sys
import time

ROWS_PER_FILE = 20000
SOLVES_PER_FILE = 2000
SHOWN = 10


def run_tool(command, cwd):
    done = subprocess.run(command, cwd=cwd, capture_output=True)
    return done.returncode, done.stdout, done.stderr


def files_in(folder):
    return {name: open(os.path.join(folder, name), "rb").read() for name in sorted(os.listdir(folder))}


def compare(task, native, web, work):
    """Runs both tools on the task in folders of their own; the differences found."""
    name, arguments = task
    if name.startswith("zone-"):
        native, web = ZONE_TOOLS
    outputs = {}
    for side, command in (("native", [native]), ("web", ["node", web])):
        folder = os.path.join(work, name, side)
        os.makedirs(folder, exist_ok=True)
        status, out, err = run_tool(command + arguments, folder)
        outputs[side] = (status, out, err, files_in(folder))
    n, w = outputs["native"], outputs["web"]
    differences = []
    if n[0] != w[0]:
        differences.append(f"{name}: exit status {n[0]}, web {w[0]}")
    if n[2] != w[2]:
        differences.append(f"{name}: messages {n[2][:300]!r}, web {w[2][:300]!r}")
    native_lines, web_lines = n[1].split(b"\n"), w[1].split(b"\n")
    for i, (a, b) in enumerate(zip(native_lines, web_lines)):
        if a != b:
            differences.append(f"{name} line {i + 1}:\n  native {a.decode()}\n  web    {b.decode()}")
    if len(native_lines) != len(web_lines):
        differences.append(f"{name}: {len(native_lines)} lines, web {len(web_lines)}")
    if n[3] != w[3]:
        for chart in sorted(set(n[3]) | set(w[3])):
            if n[3].get(chart) != w[3].get(chart):
                differences.append(f"{name}: chart {chart} differs")
    rows = len(native_lines) - 1  # the text after the last line end is empty
    charts = len(n[3])
    shutil.rmtree(os.path.join(work, name))
    return rows, charts, differences


def cases_tasks(generator, work, runs, seed):
    """(name, arguments) for cases files: plain rows, then the two solves."""
    solves = runs // 10
    plan = [("rows", runs - 2 * solves, ROWS_PER_FILE, []),
            ("thickness", solves, SOLVES_PER_FILE, ["--solve", "thickness"]),
            ("obliquity", solves, SOLVES_PER_FILE, ["--solve", "obliquity"])]
    number = 0
    for kind, total, per_file, extra in plan:
        for first in range(0, total, per_file):
            count = min(per_file, total - first)
            number += 1
            path = os.path.join(work, f"cases-{kind}-{number}.csv")
            with open(path, "wb") as out:
                subprocess.run([generator, str(seed * 1000003 + number), str(count), kind],
                               stdout=out, check=True)
            for output in ("csv", "jsonl"):
                yield (f"{kind}-{number}-{output}", count,
                       ["--cases", path, "--format", output, "--jobs", "1"] + extra)


VARIED = {  # an input and a span of its values to vary
    "velocity": (300, 3500, 1), "obliquity": (0, 80, 0.001), "thickness": (0.01, 20, 0.001),
    "quality": (0.5, 1.5, 0.001), "windscreen": (0, 25, 0.001), "diameter": (1, 18, 0.001),
}


def command_line_tasks(generator, work, count, seed):
    """Random command lines with one or two varied inputs, units and charts."""
    rng = random.Random(seed)
    path = os.path.join(work, "command-lines.csv")
    with open(path, "wb") as out:
        subprocess.run([generator, str(seed), str(count), "rows"], stdout=out, check=True)
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for i, row in enumerate(rows):
        axes = rng.sample(sorted(VARIED), 2 if rng.random() < 0.4 else 1)
        arguments = []
        for name, text in row.items():
            if name == "case" or name in axes or text == "":
                continue
            if text in ("Y", "N"):
                arguments += [f"--{name}"] if text == "Y" else []
            else:
                arguments += [f"--{name}", text]
        points = 0
        for name in axes:
            lo, hi, unit = VARIED[name]
            a, b = sorted(rng.uniform(lo, hi) for _ in range(2))
            steps = rng.randint(1, 30 if len(axes) == 2 else 200)
            step = max(unit, round((b - a) / steps / unit) * unit)
            arguments += ["--vary", f"{name}={a:.3f}:{b:.3f}:{step:.3f}"]
        if rng.random() < 0.2:
            arguments.append("--metric")
        if rng.random() < 0.3:
            arguments += ["--format", "jsonl"]
        arguments += ["--svg", "chart.svg", "--jobs", "1"]
        yield f"command-line-{i}", 1, arguments


ZONE_TOOLS = (None, None)


def zone_tasks(generator, work, count, seed, range_table):
    """Random immune zones: plates, belt attitude, step, projectile and coverings."""
    rng = random.Random(seed + 7)
    path = os.path.join(work, "zones.csv")
    with open(path, "wb") as out:
        subprocess.run([generator, str(seed + 7), str(count), "rows"], stdout=out, check=True)
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    projectile = {"diameter", "weight", "windscreen", "windscreen-mult", "hood", "cap",
                  "cap-number", "soft-cap", "notched", "decap", "shatter-mult",
                  "shatter-thickness", "intact", "intact-mult", "edge", "edge-drop", "edge-mult",
                  "user-nbl"}
    for i, row in enumerate(rows):
        arguments = ["--range-table", range_table]
        for name, text in row.items():
            if name not in projectile or text == "":
                continue
            if text in ("Y", "N"):
                arguments += [f"--{name}"] if text == "Y" else []
            else:
                arguments += [f"--{name}", text]
        if rng.random() < 0.8:
            arguments += ["--belt", f"{rng.uniform(1, 25):.3f}",
                          "--belt-incline", f"{rng.uniform(-45, 45):.3f}",
                          "--plan-angle", f"{rng.uniform(-90, 90):.3f}"]
        if rng.random() < 0.8 or "--belt" not in arguments:
            arguments += ["--deck", f"{rng.uniform(0.5, 10):.3f}"]
        if rng.random() < 0.7:
            arguments += ["--step", str(rng.randint(20, 2000))]
        if rng.random() < 0.3:
            arguments.append("--summary")
        elif rng.random() < 0.3:
            arguments += ["--format", "jsonl"]
        if rng.random() < 0.1:
            arguments.append("--metric")
        arguments += ["--svg", "zone.svg"]
        yield f"zone-{i}", 1, arguments


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("generator")
    parser.add_argument("work")
    parser.add_argument("--runs", type=int, default=1000000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--zone", nargs=3, metavar=("NATIVE_NBLZONE", "WEB_NBLZONE_JS", "TABLE"))
    args = parser.parse_args()
    global ZONE_TOOLS
    if args.zone:
        ZONE_TOOLS = (os.path.abspath(args.zone[0]), os.path.abspath(args.zone[1]))
    for program in (args.native, args.web, args.generator) + tuple(args.zone or ()):
        if not os.path.isfile(program):
            print(f"web_rows.py: {program} is missing; `make test` and `make check-web-rows` "
                  "build it", file=sys.stderr)
            return 2
    native, web = os.path.abspath(args.native), os.path.abspath(args.web)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    work = os.path.abspath(args.work)

    started = time.monotonic()
    tasks = list(cases_tasks(args.generator, work, args.runs, args.seed))
    tasks += list(command_line_tasks(args.generator, work, max(20, args.runs // 5000), args.seed))
    if args.zone:
        tasks += list(zone_tasks(args.generator, work, max(10, args.runs // 10000), args.seed,
                                 os.path.abspath(args.zone[2])))
    runs = sum(count for name, count, _ in tasks if not name.endswith("-jsonl"))
    rows = charts = 0
    differences = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(compare, (name, arguments), native, web, work)
                   for name, _, arguments in tasks]
        for future in concurrent.futures.as_completed(futures):
            r, c, d = future.result()
            rows += r
            charts += c
            differences += d
    zones = sum(1 for name, _, _ in tasks if name.startswith("zone-"))
    print(f"{runs - zones} sweep runs and {zones} immune zones in {len(tasks)} tool runs of each "
          f"build: {rows} lines and {charts} charts compared, {len(differences)} differences, in "
          f"{time.monotonic() - started:.1f} s on {args.jobs} processes")
    for d in differences[:SHOWN]:
        print(d)
    if not differences:
        shutil.rmtree(args.work)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
