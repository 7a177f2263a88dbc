"""The real nblsweep and nblzone binaries against hostile files and values:
each is refused with exit status 2 and one line that names the file and the
line (or the option), before anything is written: no table, no chart, no
temporary file, the inputs as they were. The bounds of reading are measured
on the child (its peak resident memory from wait4): /dev/zero, endless pipes,
a million cases in 37 MB, a million ranges; accepted files with names at the
edges of the rule give charts that parse as XML.

Usage: hostile_files.py NBLSWEEP NBLZONE PEAK_MEMORY RANGE_TABLE WORK_DIR SANITIZED(0|1)

PEAK_MEMORY is the small program that runs a tool and reports its peak
resident memory (tests/batch/peak_memory.cpp).
"""

import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree

NBLSWEEP, NBLZONE, PEAK_MEMORY, RANGE_TABLE, WORK_DIR = sys.argv[1:6]
SANITIZED = sys.argv[6] == "1"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)
    return condition


def folder(name):
    path = os.path.join(WORK_DIR, name)
    os.makedirs(path, exist_ok=True)
    for entry in os.listdir(path):
        full = os.path.join(path, entry)
        if os.path.isdir(full) and not os.path.islink(full):
            continue
        os.remove(full)
    return path


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)
    return path


def run(command, stdin=subprocess.DEVNULL, stdout=None):
    """The tool's status, stdout and stderr, and its peak resident memory in
    KiB, as the kernel counted it for the tool alone."""
    peak_file = os.path.join(WORK_DIR, "peak.txt")
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        status = subprocess.run([PEAK_MEMORY, peak_file] + command, stdin=stdin,
                                stdout=stdout or out, stderr=err).returncode
        out.seek(0)
        err.seek(0)
        with open(peak_file) as peak:
            return status, out.read(), err.read(), int(peak.read())


def refused(what, command, says, stdin=subprocess.DEVNULL, where=None, inputs=()):
    """A refusal: status 2, one line with every text of `says`, nothing on
    stdout, nothing new in `where` and each of `inputs` unchanged."""
    before = {path: open(path, "rb").read() for path in inputs}
    names = sorted(os.listdir(where)) if where else []
    status, out, err, peak = run(command, stdin)
    check(status == 2, f"{what}: status {status}, {err!r}")
    check(out == b"", f"{what}: wrote {out[:80]!r}")
    check(err.count(b"\n") == 1 and err.endswith(b"\n"), f"{what}: not one line: {err[:300]!r}")
    check(len(err) < 1024, f"{what}: a message of {len(err)} bytes")
    check(all(b >= 0x20 or b in (0x0a,) for b in err), f"{what}: a control character in {err!r}")
    for text in says:
        check(text.encode() in err, f"{what}: {text!r} not in {err!r}")
    if where:
        check(sorted(os.listdir(where)) == names,
              f"{what}: left {sorted(set(os.listdir(where)) - set(names))}")
    for path, data in before.items():
        check(open(path, "rb").read() == data, f"{what}: {path} was changed")
    return peak


def endless(pattern):
    """A pipe fed `pattern` over and over until its reader goes: the read end
    for the tool's stdin."""
    reader, writer = os.pipe()

    def feed():
        block = pattern * max(1, 65536 // len(pattern))
        try:
            while True:
                os.write(writer, block)
        except OSError:
            pass
        finally:
            os.close(writer)

    threading.Thread(target=feed, daemon=True).start()
    return reader


def bounded_reading():
    """/dev/zero, endless pipes and over-long lines are refused early, with
    memory that stays small whatever the file."""
    work = folder("bounded")
    chart = os.path.join(work, "m.svg")
    _, _, _, small = run([NBLSWEEP, "--cases", write(os.path.join(work, "one.csv"),
                                                      b"weight\n130\n")])
    figures = {"one case": small}
    for tool, option in ((NBLSWEEP, "--cases"), (NBLZONE, "--range-table")):
        name = os.path.basename(tool)
        extra = [] if tool == NBLSWEEP else ["--deck", "5"]
        with_chart = extra + ["--svg", chart] if tool == NBLZONE else []
        figures[f"{name} /dev/zero"] = refused(
            f"{name} {option} /dev/zero", [tool, option, "/dev/zero"] + with_chart,
            ["/dev/zero line 1: more than 65536 bytes (64 KiB) on one line"], where=work)
        rows = endless(b"range,velocity,fall\n" if tool == NBLZONE else b"weight\n")
        figures[f"{name} endless header"] = refused(
            f"{name}: an endless pipe of one header", [tool, option, "/dev/stdin"] + extra,
            ["/dev/stdin line 1000002: more than 1000000 rows after the header"], stdin=rows)
        os.close(rows)
        blank = endless(b"\n")
        figures[f"{name} endless blank lines"] = refused(
            f"{name}: an endless pipe of blank lines", [tool, option, "/dev/stdin"] + extra,
            ["/dev/stdin line 10000001: more than 10000000 lines"], stdin=blank)
        os.close(blank)
        quote = endless(b"\"")
        figures[f"{name} endless quote"] = refused(
            f"{name}: a quoted cell without end", [tool, option, "/dev/stdin"] + extra,
            ["/dev/stdin line 1: more than 65536 bytes (64 KiB) on one line"], stdin=quote)
        os.close(quote)
        header = b"weight\n" if tool == NBLSWEEP else b"range,velocity,fall\n"
        long_line = write(os.path.join(work, "long.csv"), header + b"1" * 65537 + b"\n")
        refused(f"{name}: a line of 64 KiB and a byte", [tool, option, long_line] + extra,
                [long_line + " line 2: more than 65536 bytes (64 KiB) on one line"], where=work)
        too_many = write(os.path.join(work, "many.csv"),
                         header + (b"130\n" if tool == NBLSWEEP else b"1,1500,1\n") * 1000001)
        refused(f"{name}: a million rows and one", [tool, option, too_many] + extra,
                [too_many + " line 1000002: more than 1000000 rows after the header, the most "
                 + ("a cases file" if tool == NBLSWEEP else "a range table") + " may have"])
    for what, peak in figures.items():
        if what == "one case":
            continue
        check(peak - small < 8 * 1024, f"{what}: peak {peak} KiB against {small} KiB for one case")
        if not SANITIZED:
            check(peak < 16 * 1024, f"{what}: peak {peak} KiB, above 16 MB")
    print("peak memory (KiB):", ", ".join(f"{k} {v}" for k, v in figures.items()))


def million_cases():
    """A million cases in 37 MB: every row written, under 250 MB at the peak;
    a million ranges: read in memory proportional to their numbers."""
    work = folder("million")
    rows = b"".join(b"shell number %07d,%d,%d.5,%g,%d,%d\n"
                    % (i, 3 + i % 4, 10 + i % 120, (1 + i % 9) / 4, i % 61, 500 + i % 2500)
                    for i in range(1000000))
    cases = write(os.path.join(work, "million.csv"),
                  b"case,diameter,weight,thickness,obliquity,velocity\n" + rows)
    size = os.path.getsize(cases)
    check(size > 36e6, f"the million-case file is only {size} bytes")
    with open(os.path.join(work, "million_out.csv"), "wb") as out:
        status, _, err, peak = run([NBLSWEEP, "--cases", cases], stdout=out)
    check(status == 0, f"a million cases: status {status}, {err!r}")
    with open(os.path.join(work, "million_out.csv"), "rb") as out:
        lines = sum(1 for _ in out)
    check(lines == 1000001, f"a million cases: {lines} lines")
    if not SANITIZED:
        check(peak < 250 * 1024, f"a million cases in {size} bytes: peak {peak} KiB, above 250 MB")
    os.remove(os.path.join(work, "million_out.csv"))

    # A million ranges, the last one refused: the whole table is read, kept as
    # its numbers (24 bytes a row), then refused before anything is run.
    ranges = b"".join(b"%d.5,%d,%g\n" % (i, 3000 - i // 1000, i / 20000) for i in range(999999))
    table = write(os.path.join(work, "ranges.csv"),
                  b"range,velocity,fall\n" + ranges + b"1000000,1500,90\n")
    table_peak = refused("a million ranges, the last refused", [NBLZONE, "--range-table", table,
                                                                  "--deck", "5"],
                         [table + " line 1000001, column \"fall\": 90 is outside"])
    if not SANITIZED:
        check(table_peak < 80 * 1024,
              f"a million ranges in {os.path.getsize(table)} bytes: peak {table_peak} KiB")
    print(f"peak memory: a million cases in {size} bytes {peak} KiB, a million ranges in "
          f"{os.path.getsize(table)} bytes {table_peak} KiB")


def values_beyond_single_precision():
    work = folder("values")
    chart = os.path.join(work, "z.svg")
    for command, says in (
            ([NBLZONE, "--range-table", RANGE_TABLE, "--deck", "3.5e35", "--svg", chart],
             ["--deck 3.5e35: refused (accepted: ", "up to about 3.402823E+35 inches"]),
            ([NBLZONE, "--range-table", RANGE_TABLE, "--belt", "12", "--belt-elongation", "4e38"],
             ["--belt-elongation 4e38: refused", "within single precision"]),
            ([NBLZONE, "--range-table", RANGE_TABLE, "--deck", "5", "--step", "1e39"],
             ["--step 1e39: refused (accepted: above 0 yards, a number within single precision"]),
            # Negative beyond single precision: a shatter thickness of 0 or
            # less would be the cap's default, so the refusal says why.
            ([NBLSWEEP, "--cap", "10", "--cap-number", "1", "--shatter-thickness", "-1e39",
              "--vary", "velocity=1000:2000:500", "--svg", chart],
             ["--shatter-thickness -1e39: refused", "within single precision"]),
            ([NBLSWEEP, "--vary", "elongation=3e38:5e38:1e38", "--svg", chart],
             ["--vary elongation=3e38:5e38:1e38 at 4e+38: refused", "within single precision"]),
            ([NBLSWEEP, "--elongation", "4e38", "--vary", "velocity=1000:2000:500", "--svg", chart],
             ["--elongation 4e38: refused (accepted: 10 percent or more"]),
            ([NBLSWEEP, "--cap", "10", "--cap-number", "1", "--shatter-thickness", "-1e39"],
             ["--shatter-thickness -1e39: refused"]),
            ([NBLSWEEP, "--metric", "--diameter", "1e39"], ["--diameter 1e39: refused"])):
        refused(" ".join(command[1:]), command, says, where=work)
    cells = write(os.path.join(work, "cells.csv"), b"case,elongation\nsoft,30\nhuge,4e38\n")
    refused("an elongation cell of 4e38", [NBLSWEEP, "--cases", cells],
            [cells + " line 3, column \"elongation\": 4e38 is refused (accepted: 10 percent"])
    for rows, says in ((b"2000,2399,0.93\n1e39,2350,1.44\n",
                        "line 3, column \"range\": 1e39 is beyond the ranges taken"),
                       (b"2000,2399,0.93\n10000000,2350,1.44\n",
                        "line 3, column \"range\": 10000000 is beyond the ranges taken"),
                       (b"1000000,2399,0.93\n1000000.01,2350,1.44\n",
                        "line 3, column \"range\": 1000000.01 is too close to the range before"
                        " it (1000000) to be told apart in single precision")):
        table = write(os.path.join(work, "table.csv"), b"range,velocity,fall\n" + rows)
        refused(says, [NBLZONE, "--range-table", table, "--deck", "5", "--summary", "--svg",
                       chart], [table + " " + says], where=work)
    refused("a step whose ranges are one in single precision",
            [NBLZONE, "--range-table", write(os.path.join(work, "table.csv"),
                                             b"range,velocity,fall\n0,2500,0\n1000,2490,0.1\n"),
             "--deck", "5", "--step", "999.99999"],
            ["--step 999.99999: the ranges 1000 and 1000 yards are the same single-precision"])
    # Nothing printed is INF or NAN, and JSON null stands only for empty cells.
    status, out, err, _ = run([NBLZONE, "--range-table", RANGE_TABLE, "--deck", "3.4e35",
                               "--format", "jsonl"])
    check(status == 0 and b"inf" not in out.lower() and b"nan" not in out.lower(),
          f"a deck of 3.4e35 inches: status {status}, {err!r}")


def names_from_files():
    work = folder("names")
    chart = os.path.join(work, "s.svg")
    base = [NBLSWEEP, "--solve", "thickness", "--vary", "velocity=1000:2000:1000", "--svg", chart]
    for name, character, at in ((b"esc \x1b[31m red", "U+001B", 5), (b"nul \x00", "U+0000", 5),
                                (b"del \x7f", "U+007F", 5), (b"csi \xc2\x9b", "U+009B", 5),
                                (b"\"two\nlines\"", "U+000A", 4), (b"not \xef\xbf\xbf", "U+FFFF", 5)):
        cases = write(os.path.join(work, "cases.csv"), b"case,diameter\nfine,6\n" + name + b",8\n")
        refused(f"a case name with {character}", base + ["--cases", cases],
                [cases + " line 3, column \"case\": the case name holds ", character,
                 f"at character {at}"], where=work, inputs=[cases])
    cases = write(os.path.join(work, "cases.csv"), b"case,diameter\n\"a\xe9\",6\n")
    refused("a case name not UTF-8", base + ["--cases", cases],
            [cases + " line 2, column \"case\": the case name is not UTF-8 text"], where=work)
    # A tab, quotes, markup and characters beyond ASCII are names like any other.
    cases = write(os.path.join(work, "cases.csv"),
                  b"case,diameter\n\"tab\there\",6\n\"<b>&\"\"q\"\"\",8\n\xc3\xa9t\xc3\xa9 \xf0\x9f\x9a\xa2,14\n")
    status, out, err, _ = run(base + ["--cases", cases])
    check(status == 0, f"names with a tab and markup: status {status}, {err!r}")
    check(b"\"tab\there\"" not in out and b"tab\there," in out, "a tab in a name kept as it is")
    try:
        root = ElementTree.parse(chart).getroot()
        texts = " ".join(t.text or "" for t in root.iter("{http://www.w3.org/2000/svg}text"))
        check("<b>&\"q\"" in texts and "tab\there" in texts, f"names in the legend: {texts[:200]}")
    except (ElementTree.ParseError, OSError) as error:
        check(False, f"the chart of names with markup: {error}")


def chart_onto_an_input():
    work = folder("same_file")
    cases = write(os.path.join(work, "cases.csv"), b"case,thickness\nthin,0.3\nthick,1\n")
    table = write(os.path.join(work, "table.csv"), open(RANGE_TABLE, "rb").read())
    os.symlink("cases.csv", os.path.join(work, "cases_link.svg"))
    os.link(table, os.path.join(work, "table_hard_link.svg"))
    sweep = [NBLSWEEP, "--solve", "obliquity", "--vary", "velocity=1000:2000:500",
             "--cases", cases]
    for chart in (cases, os.path.join(work, "cases_link.svg"), os.path.join(work, ".", "cases.csv")):
        refused(f"--svg {chart} onto the cases file", sweep + ["--svg", chart],
                ["--svg " + chart + " is the cases file --cases " + cases], where=work,
                inputs=[cases])
    for chart in (table, os.path.join(work, "table_hard_link.svg")):
        refused(f"--svg {chart} onto the range table",
                [NBLZONE, "--range-table", table, "--deck", "5", "--svg", chart],
                ["--svg " + chart + " is the range table --range-table " + table], where=work,
                inputs=[table])
    # Standard output sent onto the cases file (appended to, so not emptied
    # first): a chart to /dev/stdout would write into the file being read.
    before = open(cases, "rb").read()
    with open(cases, "ab") as onto:
        status = subprocess.run(sweep + ["--svg", "/dev/stdout"], stdout=onto,
                                stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    check(status.returncode == 2 and b"is the cases file" in status.stderr,
          f"--svg /dev/stdout onto the cases file: {status.returncode}, {status.stderr!r}")
    check(open(cases, "rb").read() == before, "--svg /dev/stdout changed the cases file")


def messages():
    work = folder("messages")
    long_name = b"x" * 60000
    cases = write(os.path.join(work, "cases.csv"), b"case," + long_name + b"\nA,1\n")
    refused("a column name of 60,000 bytes", [NBLSWEEP, "--cases", cases],
            [cases + " line 1, column \"" + "x" * 120 + "...\": unknown column"])
    refused("a value with a line break", [NBLSWEEP, "--diameter", "1\n2"],
            ["--diameter 1\\n2: not a number"])
    refused("a value with an escape", [NBLZONE, "--range-table", RANGE_TABLE, "--belt", "\x1b[2J"],
            ["--belt \\x1b[2J: not a number"])
    refused("an option of 100 KB", [NBLSWEEP, "--velocity", "7" * 100000],
            ["--velocity " + "7" * 120 + "...: refused"])
    refused("a cell of a line break", [NBLSWEEP, "--cases", write(os.path.join(work, "c.csv"),
                                                                   b"case,weight\nA,\"13\n0\"\n")],
            ["line 2, column \"weight\": \"13\\n0\" is not a number"])
    for header, says in ((b"Range,Velocity,Fall", "column names are lower case (column 1 is \"Range\")"),
                         (b"range, velocity,fall", "blank around a column name (column 2 is \" velocity\")"),
                         (b"range;velocity;fall", "the file uses ';', columns are separated by ','")):
        row = b"2000;2399;0.93" if b";" in header else b"2000,2399,0.93"
        table = write(os.path.join(work, "t.csv"), header + b"\n" + row + b"\n")
        refused(says, [NBLZONE, "--range-table", table, "--deck", "5"], [says])
    refused("a number with a blank after it",
            [NBLSWEEP, "--cases", write(os.path.join(work, "c.csv"), b"case,weight\nA,130 \n")],
            ["line 2, column \"weight\": \"130 \" is not a number: a blank after the number"])
    status, out, err, _ = run([NBLSWEEP, "--vary", "velocity=1000:2000:500", "--svg",
                               os.path.join(work, "no", "such\x1b[31m", "m.svg")])
    check(status == 3 and out == b"" and err.count(b"\n") == 1 and b"\x1b" not in err
          and b"such\\x1b[31m/m.svg: No such file or directory" in err,
          f"a chart path with an escape: {status}, {err!r}")


def deadly_signals():
    """Each signal whose default ends the program removes the chart's
    temporary file, and the program then ends by that signal."""
    work = folder("signals")
    chart = os.path.join(work, "m.svg")
    old = b"<svg>an earlier chart</svg>\n"
    big_map = [NBLSWEEP, "--vary", "obliquity=0:80:0.1", "--vary", "velocity=100:3500:3",
               "--svg", chart]
    zone = [NBLZONE, "--range-table", RANGE_TABLE, "--belt", "12.2", "--deck", "6", "--step",
            "0.05", "--svg", chart]
    names = ("SIGQUIT", "SIGUSR1", "SIGUSR2", "SIGXCPU", "SIGXFSZ", "SIGALRM", "SIGVTALRM",
             "SIGPROF", "SIGIO", "SIGPWR", "SIGTERM", "SIGHUP", "SIGINT")
    for command in (big_map, zone):
        tool = os.path.basename(command[0])
        for name in names:
            sig = getattr(signal, name)
            write(chart, old)
            child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     stdin=subprocess.DEVNULL)
            child.stdout.readline()  # the chart's temporary file is made before the first row
            time.sleep(0.1)
            child.send_signal(sig)
            child.wait()
            child.stdout.close()
            child.stderr.close()
            check(child.returncode == -sig, f"{tool} {name}: status {child.returncode}")
            check(open(chart, "rb").read() == old, f"{tool} {name} changed the existing chart")
            left = [n for n in os.listdir(work) if n.startswith(".")]
            check(left == [], f"{tool} {name} left {left}")
        # A real-time signal too.
        write(chart, old)
        child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                 stdin=subprocess.DEVNULL)
        child.stdout.readline()
        child.send_signal(signal.SIGRTMIN)
        child.wait()
        child.stdout.close()
        check(child.returncode == -signal.SIGRTMIN, f"{tool} SIGRTMIN: status {child.returncode}")
        check([n for n in os.listdir(work) if n.startswith(".")] == [], f"{tool} SIGRTMIN left files")


def main():
    os.makedirs(WORK_DIR, exist_ok=True)
    for case in (bounded_reading, million_cases, values_beyond_single_precision, names_from_files,
                 chart_onto_an_input, messages, deadly_signals):
        case()
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("all hostile-file checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
