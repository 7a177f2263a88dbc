"""Many ships and guns through the real nblzone: random ships and guns files
(names that need quoting, empty cells over the options' values, range tables
beside the guns file and elsewhere, with and without a step, now and then in
metric) give, row for row, what a single `nblzone --summary` run of each
ship's part against each gun says: the zones, how far out the belt and from
where the deck is penetrated, and the notes. The CSV, JSON Lines and the
aligned summary agree; --jobs 1, 3 and 8 give the same bytes. Then a fault
of each kind in either file: status 2, one line naming the file, the line
and the column, nothing written, no chart.

usage: check_ships_and_guns.py NBLZONE WORK_DIR [ROUNDS]
"""
import csv
import io
import json
import os
import random
import re
import shutil
import subprocess
import sys

NUMBER = r"-?\d+(?:\.\d+)?(?:E[+-]\d+)?"


def run(nblzone, args, cwd=None):
    done = subprocess.run([nblzone, *args], cwd=cwd, stdin=subprocess.DEVNULL,
                          capture_output=True, check=False)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def ok(nblzone, args, cwd=None):
    status, out, err = run(nblzone, args, cwd)
    assert status == 0, f"nblzone {' '.join(args)}: status {status}: {err}"
    return out


def write_csv(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


def number(d, lo, hi, decimals):
    return f"{d.uniform(lo, hi):.{decimals}f}"


def range_table(d, path, metric):
    """A gun's table: flat fire close in, plunging far out, now and then a
    velocity that rises again at the longest ranges."""
    first = d.choice([0, 1000, 2000])
    step = d.choice([500, 1000, 2000])
    count = d.randint(8, 25)
    v0 = d.uniform(1800, 2900)
    rows = []
    for i in range(count):
        x = i / (count - 1)
        velocity = v0 * (1 - 0.5 * x) + (300 * (x - 0.8) if x > 0.8 and d.random() < 0.5 else 0)
        fall = 0.5 + 55 * x ** 1.4
        r = first + i * step
        if metric:
            rows.append([f"{r * 0.9144:.1f}", f"{velocity * 0.3048:.1f}", f"{fall:.2f}"])
        else:
            rows.append([r, round(velocity), f"{fall:.2f}"])
    write_csv(path, ["range", "velocity", "fall", "note"], [row + ["x"] for row in rows])


NAMES = ["Example A", "Ship, with a comma", 'The "quoted" one', "\u00c9tude navale",
         "A very long ship name that no column of eighty holds", "B", "Tab\there"]


def random_files(d, work, metric):
    """The ships and guns files, the options given with them, and for each
    row the options that a single run of it takes."""
    tables = os.path.join(work, "tables")
    guns_dir = os.path.join(work, "guns")
    os.makedirs(tables, exist_ok=True)
    os.makedirs(guns_dir, exist_ok=True)
    options = []
    if d.random() < 0.5:
        options += ["--belt", number(d, 4, 14, 1)]
    if d.random() < 0.5:
        options += ["--deck", number(d, 1.5, 7, 1)]
    if d.random() < 0.3:
        options += ["--step", str(d.choice([100, 250, 1000]))]
    if metric:
        options.append("--metric")
    scale = 25.4 if metric else 1

    guns, gun_runs = [], []
    for g in range(d.randint(1, 3)):
        table = os.path.join(tables, f"t{g}.csv")
        range_table(d, table, metric)
        relative = d.random() < 0.7
        path = os.path.join("..", "tables", f"t{g}.csv") if relative else table
        D = d.uniform(6, 16)
        weight = D ** 3 * d.uniform(0.45, 0.7)
        row = {"gun": f"{d.choice(NAMES)} {g}", "range-table": path,
               "diameter": f"{D * scale:.1f}",
               "weight": f"{weight * (0.4536 if metric else 1):.1f}", "cap": "",
               "cap-number": "", "windscreen": "", "step": ""}
        if d.random() < 0.4:
            row["cap"], row["cap-number"] = number(d, 5, 20, 1), d.choice(["1", "2"])
        if d.random() < 0.3:
            row["windscreen"] = number(d, 1, 8, 1)
        if d.random() < 0.4:
            row["step"] = str(d.choice([50, 200, 500]))
        guns.append(row)
        args = ["--range-table", table, "--diameter", row["diameter"], "--weight", row["weight"]]
        for name in ("cap", "cap-number", "windscreen"):
            if row[name]:
                args += ["--" + name, row[name]]
        gun_runs.append((row["gun"], args, row["step"]))
    gun_columns = list(guns[0].keys())
    write_csv(os.path.join(guns_dir, "guns.csv"), gun_columns,
              [[g[c] for c in gun_columns] for g in guns])

    plate_columns = ["belt", "belt-incline", "belt-quality", "deck", "deck-elongation",
                     "plan-angle"]
    ships, ship_runs = [], []
    for s in range(d.randint(1, 3)):
        name = f"{d.choice(NAMES)} {s}"
        for p in range(d.randint(1, 2)):
            row = {"ship": name, "part": d.choice(["magazines", "machinery", ""]) + str(p)}
            given = dict(zip(options[::2], options[1::2]))
            belt = "--belt" in given or d.random() < 0.7
            deck = "--deck" in given or d.random() < 0.7 or not belt
            row["belt"] = f"{d.uniform(4, 14) * scale:.1f}" if d.random() < 0.8 else ""
            row["deck"] = f"{d.uniform(1.5, 7) * scale:.1f}" if d.random() < 0.8 else ""
            if not belt:
                row["belt"] = ""
            if not deck:
                row["deck"] = ""
            if not row["belt"] and "--belt" not in given and not row["deck"] and \
                    "--deck" not in given:
                row["deck"] = f"{3 * scale:.1f}"
            has_belt = bool(row["belt"]) or "--belt" in given
            has_deck = bool(row["deck"]) or "--deck" in given
            row["belt-incline"] = number(d, -20, 25, 1) if has_belt and d.random() < 0.6 else ""
            row["belt-quality"] = number(d, 0.8, 1.2, 2) if has_belt and d.random() < 0.3 else ""
            row["plan-angle"] = number(d, -60, 60, 0) if has_belt and d.random() < 0.3 else ""
            row["deck-elongation"] = number(d, 15, 25, 0) if has_deck and d.random() < 0.3 else ""
            ships.append(row)
            args = []
            for c in plate_columns:
                value = row[c] or given.get("--" + c, "")
                if value:
                    args += ["--" + c, value]
            ship_runs.append((row["ship"], row["part"], args))
    write_csv(os.path.join(work, "ships.csv"), ["ship", "part"] + plate_columns,
              [[s["ship"], s["part"]] + [s[c] for c in plate_columns] for s in ships])
    return options, ship_runs, gun_runs


def spans(text):
    """The (from, to) runs of a summary's phrase, as printed: "A (the start of
    the table) to B yards; at C yards"."""
    found = []
    for part in text.split("; "):
        numbers = re.findall(NUMBER, part)
        found.append((numbers[0], numbers[1] if len(numbers) > 1 else numbers[0]))
    return found


def runs_text(runs, unit):
    """Runs as a table's note words them: "A to B, C yards"."""
    return ", ".join(a if a == b else f"{a} to {b}" for a, b in runs) + " " + unit


def parse_summary(text, unit):
    """A single zone's summary: its zones, its limits, whether each zone
    reaches an end of the table, and the notes a table's row makes of it."""
    lines = []
    for line in text.splitlines():
        if line.startswith("  ") and lines:
            lines[-1] += " " + line.strip()
        else:
            lines.append(line)
    out = {"zones": [], "ends": [], "belt_out_to": "", "deck_from": "", "notes": []}
    for line in lines[2:]:
        head, _, rest = line.partition(": ")
        if head in ("Immune zone", "Immune zones"):
            if rest != "none":
                out["zones"] = spans(rest)
                out["ends"] = [("start of the table" in z, "end of the table" in z)
                               for z in rest.split("; ")]
        elif head == "Belt" and rest.startswith("penetrated out to"):
            out["belt_out_to"] = re.findall(NUMBER, rest)[0]
        elif head == "Deck" and rest.startswith("penetrated from"):
            out["deck_from"] = re.findall(NUMBER, rest)[0]
        elif line.startswith("One-sided: no deck"):
            out["notes"].append("one-sided: no deck")
        elif line.startswith("One-sided: no belt"):
            out["notes"].append("one-sided: no belt")
        elif " calibers, beyond the model" in line:
            words = line.split()
            out["notes"].append(f"{words[0].lower()} of {words[2]} calibers, beyond the model: "
                                "counted as not penetrated")
        elif line.startswith("Belt glancing") or line.startswith("Deck glancing"):
            runs = spans(line.split("): ", 1)[1])
            out["notes"].append(f"{line.split()[0].lower()} glancing {runs_text(runs, unit)}")
        elif line.startswith("No verdict (guarded)"):
            out["notes"].append("no verdict (guarded), not immune: " +
                                runs_text(spans(rest), unit))
    return out


ENDS = {(True, True): "the whole table", (True, False): "from the start of the table",
        (False, True): "to the end of the table", (False, False): ""}


def check_against_singles(nblzone, options, ship_runs, gun_runs, rows, metric):
    at = 0
    unit = "_m" if metric else ""
    given = dict(zip(options[::2], options[1::2]))
    for ship, part, ship_args in ship_runs:
        for gun, gun_args, step in gun_runs:
            args = [*gun_args, *ship_args]
            if step or "--step" in given:
                args += ["--step", step or given["--step"]]
            if metric:
                args.append("--metric")
            single = parse_summary(ok(nblzone, args + ["--summary"]),
                                   "metres" if metric else "yards")
            count = max(1, len(single["zones"]))
            mine = rows[at:at + count]
            at += count
            what = f"{ship!r} {part!r} against {gun!r} ({' '.join(args)})"
            expected = []
            for i in range(count):
                zone = single["zones"][i] if single["zones"] else ("", "")
                ends = single["ends"][i] if single["zones"] else (False, False)
                note = "; ".join(n for n in [ENDS[ends], *single["notes"]] if n)
                expected.append({"ship": ship, "part": part, "gun": gun,
                                 "zone_from" + unit: zone[0], "zone_to" + unit: zone[1],
                                 "belt_out_to" + unit: single["belt_out_to"],
                                 "deck_from" + unit: single["deck_from"], "note": note})
            assert mine == expected, f"{what}:\n  table   {mine}\n  summary {expected}"
    assert at == len(rows), f"{len(rows) - at} rows beyond the pairs"


def check_forms(nblzone, args, csv_text, rows, metric):
    """JSON Lines hold the CSV's cells; the summary one line a zone; --jobs."""
    lines = ok(nblzone, args + ["--format", "jsonl"]).splitlines()
    assert len(lines) == len(rows), f"{len(lines)} JSON lines, {len(rows)} rows"
    for line, row in zip(lines, rows):
        obj = json.loads(line)
        assert list(obj) == list(row), f"{list(obj)} != {list(row)}"
        for key, cell in row.items():
            got = obj[key]
            if isinstance(got, str):
                assert got == cell, f"{key}: {got!r} != {cell!r}"
            else:
                assert (got is None and cell == "") or float(cell) == got, f"{key}: {got} {cell}"
    summary = ok(nblzone, args + ["--summary"])
    for line in summary.splitlines():
        assert len(line) <= 80, f"summary line of {len(line)} columns: {line!r}"
    for jobs in ("1", "3", "8"):
        assert ok(nblzone, args + ["--jobs", jobs]) == csv_text, f"--jobs {jobs} differs"
    assert ok(nblzone, args + ["--summary", "--jobs", "3"]) == summary


FAULTS = [
    # (file, contents, expected in the message)
    ("ships", "ship,part,belt\nA,x,abc\n", 'ships.csv line 2, column "belt": abc: not a number'),
    ("ships", "ship,part,belt,belt-incline\nA,x,10,50\n",
     'ships.csv line 2, column "belt-incline": 50: refused (accepted: -45 to 45 degrees'),
    ("ships", "ship,part,deck,belt-quality\nA,x,3,1.1\n",
     'ships.csv line 2, column "belt-quality" has no effect without a belt'),
    ("ships", "ship,part,belt\nA,x,10\nA,x,11\n", "ships.csv line 3: the ship \"A\" with the part"),
    ("ships", "ship,part,belt\n,x,10\n", 'ships.csv line 2, column "ship": empty'),
    ("ships", "ship,part,belt\n\"A\x1b\",x,10\n", 'ships.csv line 2, column "ship": the ship name'),
    ("ships", "ship,part,Belt\nA,x,10\n", "ships.csv line 1"),
    ("ships", "ship,part,thickness\nA,x,10\n", "ships.csv line 1"),
    ("ships", "ship,part\nA,x\n", "ships.csv line 1: no plate column"),
    ("ships", "ship,part,belt,deck\nA,x,,\n", "ships.csv line 2: no plate given"),
    ("ships", "ship,part,belt\nA,x,0\n", 'ships.csv line 2, column "belt": 0: refused'),
    ("ships", "ship,part,belt\n", "ships.csv line 1: no ships after the header"),
    ("guns", "gun,range-table,diameter\nG,t.csv,abc\n",
     'guns.csv line 2, column "diameter": "abc" is not a number'),
    ("guns", "gun,range-table,diameter\nG,t.csv,0\n",
     'guns.csv line 2, column "diameter": 0: refused'),
    ("guns", "gun,range-table,soft-cap\nG,t.csv,yes\n",
     'guns.csv line 2, column "soft-cap": "yes" is refused (accepted: Y or N)'),
    ("guns", "gun,range-table,hood,cap\nG,t.csv,5,10\n",
     "guns.csv line 2: hood and cap exclude each other"),
    ("guns", "gun,range-table,velocity\nG,t.csv,2000\n",
     'guns.csv line 1, column "velocity": not a column of a guns file'),
    ("guns", "gun,range-table\nG,t.csv\nG,t.csv\n",
     'guns.csv line 3, column "gun": "G" also names the gun on line 2'),
    ("guns", "gun,range-table\nG,\n", 'guns.csv line 2, column "range-table": empty'),
    ("guns", "gun,range-table\nG,missing.csv\n",
     'guns.csv line 2, column "range-table": cannot read'),
    ("guns", "gun,range-table\nG,bad.csv\n",
     'guns.csv line 2, column "range-table": '),
    ("guns", "gun,range-table,step\nG,t.csv,0\n", 'guns.csv line 2, column "step": 0: refused'),
    ("guns", "gun,diameter\nG,16\n", "guns.csv line 1"),
    ("guns", "gun,range-table,cap-number\nG,t.csv,1\n",
     'guns.csv line 2, column "cap-number": 1 has no effect'),
]


def check_faults(nblzone, work):
    folder = os.path.join(work, "faults")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    good_ships = "ship,part,belt,deck\nA,x,12,5\n"
    good_guns = "gun,range-table,diameter,weight\nG,t.csv,16,2700\n"
    with open(os.path.join(folder, "t.csv"), "w", encoding="ascii") as f:
        f.write("range,velocity,fall\n2000,2400,1\n20000,1650,16\n40000,1570,50\n")
    with open(os.path.join(folder, "bad.csv"), "w", encoding="ascii") as f:
        f.write("range,velocity,fall\n2000,2400,1\n20000,1650,95\n")
    for which, text, expected in FAULTS:
        files = {"ships": good_ships, "guns": good_guns}
        files[which] = text
        for name, contents in files.items():
            with open(os.path.join(folder, name + ".csv"), "w", encoding="utf-8") as f:
                f.write(contents)
        status, out, err = run(nblzone, ["--ships", "ships.csv", "--guns", "guns.csv", "--svg",
                                         "chart.svg"], cwd=folder)
        what = f"{which}.csv {text!r}"
        assert status == 2, f"{what}: status {status}: {err}"
        assert out == "", f"{what}: wrote {out!r}"
        assert err.count("\n") == 1 and err.startswith("nblzone: "), f"{what}: {err!r}"
        assert expected in err, f"{what}: {err!r} does not say {expected!r}"
        if which == "guns" and "bad.csv" in text:
            assert "bad.csv line 3" in err, f"{what}: {err!r} does not name the table's line"
        assert not os.path.exists(os.path.join(folder, "chart.svg")), f"{what}: a chart written"
        assert sorted(os.listdir(folder)) == ["bad.csv", "guns.csv", "ships.csv", "t.csv"], \
            f"{what}: {os.listdir(folder)}"
    # A chart onto one of the files read is refused; the file stays as it was.
    for target in ("ships.csv", "guns.csv", "t.csv"):
        for name, contents in (("ships", good_ships), ("guns", good_guns)):
            with open(os.path.join(folder, name + ".csv"), "w", encoding="utf-8") as f:
                f.write(contents)
        before = open(os.path.join(folder, target), "rb").read()
        status, out, err = run(nblzone, ["--ships", "ships.csv", "--guns", "guns.csv", "--svg",
                                         target], cwd=folder)
        assert status == 2 and out == "" and "would replace it" in err, f"--svg {target}: {err}"
        assert open(os.path.join(folder, target), "rb").read() == before, target
    return len(FAULTS)


def main():
    nblzone, work = os.path.abspath(sys.argv[1]), sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 12
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    pairs = 0
    for seed in range(rounds):
        d = random.Random(seed)
        folder = os.path.join(work, f"round{seed}")
        os.makedirs(folder)
        metric = seed % 3 == 2
        options, ship_runs, gun_runs = random_files(d, folder, metric)
        args = ["--ships", os.path.join(folder, "ships.csv"), "--guns",
                os.path.join(folder, "guns", "guns.csv"), *options]
        csv_text = ok(nblzone, args)
        rows = list(csv.DictReader(io.StringIO(csv_text, newline="")))
        try:
            check_against_singles(nblzone, options, ship_runs, gun_runs, rows, metric)
            check_forms(nblzone, args, csv_text, rows, metric)
        except AssertionError as e:
            raise AssertionError(f"round {seed}: {e}") from None
        pairs += len(ship_runs) * len(gun_runs)
    faults = check_faults(nblzone, work)
    print(f"ships and guns: {rounds} random rounds, {pairs} pairs as single summaries; "
          f"{faults} faults")


if __name__ == "__main__":
    main()
