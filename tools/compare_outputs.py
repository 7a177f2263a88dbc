#!/usr/bin/env python3
"""Compares what two builds of nblcalc, nblsweep and nblzone write, byte for byte.

usage: compare_outputs.py OLD_DIR NEW_DIR [--random N] [--random-zones N] [--seed S]
                          [--work DIR] [--large] [--strict-help] [--generator PROGRAM]
                          [--parallel N] [--show N]

OLD_DIR and NEW_DIR each hold the three tools (a build folder, or a folder of
copies of an earlier build's). Every command runs once with each set, in a
fresh copy of the same fixture folder, and the exit status, standard output,
standard error and every file in the folder afterwards (charts and anything
else written, replaced or left behind) must be the same bytes. The commands:
tools/compare_commands.txt (the README's commands, each chart kind, refusals of
every kind, the versions, the help texts), every golden answers file through
nblcalc, the fuzz seeds, and random sweeps and zones from the test generator
(NEW_DIR/tests/nbl_random_sweeps, or --generator). Help texts and man pages
that differ are reported without failing, unless --strict-help. With --large,
a few runs of a million points or so are compared by size and SHA-256 only.

One line per group: how many commands were compared and how many differ, then
for each difference the command and where its output first differs. Exit
status 0 when nothing differs, 1 when something does, 2 when the comparison
cannot run (a missing tool, a missing generator, a bad option).

Runs with any python3 of 3.7 or later, standard library only.
"""

import argparse
import concurrent.futures
import hashlib
import os
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ beside the script
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare_fixtures  # noqa: E402  (the fixture files, beside this script)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COMMANDS_FILE = os.path.join(ROOT, "tools", "compare_commands.txt")
RANGE_TABLE = os.path.join("docs", "range_table", "16in_2700lb_2500fps.csv")
METRIC_RANGE_TABLE = "range_table_metric.csv"  # the name the generator's zones use
TOOLS = ("nblcalc", "nblsweep", "nblzone")
GENERATOR = os.path.join("tests", "nbl_random_sweeps")
TIMEOUT = 300  # seconds for one run; the large runs get LARGE_TIMEOUT
LARGE_TIMEOUT = 1800
TIMED_OUT = "timed out"  # the status of a run that did not end in time: always a difference
FEET_PER_YARD, METRES_PER_FOOT = 3, 0.3048


class Command:
    """One command line of one tool, with its standard input (and the name of the file it
    comes from, if any)."""

    def __init__(self, tool, args, stdin=b"", stdin_name=None, stdout_to_full=False,
                 by_hash=False):
        self.tool, self.args, self.stdin, self.stdin_name = tool, list(args), stdin, stdin_name
        self.stdout_to_full, self.by_hash = stdout_to_full, by_hash

    def shown(self):
        text = " ".join(shlex.quote(a) for a in [self.tool] + self.args)
        if self.stdin_name:
            text += " < " + self.stdin_name
        elif self.stdin:
            text += " <<< " + shlex.quote(escaped(self.stdin))
        if self.stdout_to_full:
            text += " >/dev/full"
        return text


class Outcome:
    """What one run left: status, standard output and error, the folder's entries."""

    def __init__(self, status, stdout, stderr, entries):
        self.status, self.stdout, self.stderr, self.entries = status, stdout, stderr, entries


# ---------------------------------------------------------------------------
# The command data


def escaped(data):
    """Bytes as the <<< form of the commands file writes them."""
    out = []
    for byte in data:
        c = chr(byte)
        if c == "\\":
            out.append("\\\\")
        elif c in "\n\r\t\f":
            out.append({"\n": "\\n", "\r": "\\r", "\t": "\\t", "\f": "\\f"}[c])
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append("\\x%02x" % byte)
    return "".join(out)


def unescaped(text):
    """The bytes of a <<< text: \\n, \\r, \\t, \\f, \\\\ and \\xHH read as escapes."""
    out, i = bytearray(), 0
    simple = {"n": b"\n", "r": b"\r", "t": b"\t", "f": b"\f", "\\": b"\\"}
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in simple:
            out += simple[text[i + 1]]
            i += 2
        elif text[i] == "\\" and text[i + 1:i + 2] == "x":
            out.append(int(text[i + 2:i + 4], 16))
            i += 4
        else:
            out += text[i].encode("utf-8")
            i += 1
    return bytes(out)


def command_from_line(line, where, fixtures):
    words = shlex.split(line)
    if not words or words[0] not in TOOLS:
        raise ValueError("%s: expected one of %s first" % (where, ", ".join(TOOLS)))
    command = Command(words[0], [])
    i = 1
    while i < len(words):
        word = words[i]
        if word in ("<<<", "<") and i + 1 < len(words):
            if word == "<<<":
                command.stdin = unescaped(words[i + 1])
            else:
                command.stdin = read_fixture(fixtures, words[i + 1])
                command.stdin_name = words[i + 1]
            i += 2
        elif word == ">/dev/full":
            command.stdout_to_full = True
            i += 1
        else:
            command.args.append(word)
            i += 1
    return command


def read_commands_file(path, fixtures):
    """The commands file's sections: name -> [Command]."""
    sections, name, pending = {}, None, ""
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = pending + raw.rstrip("\n")
            if line.endswith("\\"):
                pending = line[:-1] + " "
                continue
            pending = ""
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            if stripped.startswith("[") and stripped.endswith("]"):
                name = stripped[1:-1]
                sections.setdefault(name, [])
                continue
            if name is None:
                    raise ValueError("%s line %d: a command before the first [section]" %
                                 (path, number))
            sections[name].append(command_from_line(stripped, "%s line %d" % (path, number),
                                                    fixtures))
    return sections


# ---------------------------------------------------------------------------
# The fixture folder


def read_fixture(fixtures, name):
    with open(os.path.join(fixtures, name), "rb") as f:
        return f.read()


def write_file(path, data, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)


def metric_range_table(text):
    """The repository's range table in metres and m/s (its other columns dropped)."""
    lines = text.decode("utf-8").splitlines()
    names = lines[0].split(",")
    at = {name: names.index(name) for name in ("range", "velocity", "fall")}
    out = ["range,velocity,fall"]
    for line in lines[1:]:
        cells = line.split(",")
        metres = float(cells[at["range"]]) * FEET_PER_YARD * METRES_PER_FOOT
        mps = float(cells[at["velocity"]]) * METRES_PER_FOOT
        out.append("%.1f,%.2f,%s" % (metres, mps, cells[at["fall"]]))
    return ("\n".join(out) + "\n").encode("ascii")


def make_fixtures(folder, generator):
    """The folder every command starts from."""
    for name, data in compare_fixtures.FILES.items():
        write_file(os.path.join(folder, name), data)
    chart, data, mode = compare_fixtures.OLD_CHART
    write_file(os.path.join(folder, chart), data, mode)
    link, target = compare_fixtures.LINK
    os.symlink(target, os.path.join(folder, link))
    os.makedirs(os.path.join(folder, compare_fixtures.FOLDER))
    with open(os.path.join(ROOT, RANGE_TABLE), "rb") as f:
        table = f.read()
    write_file(os.path.join(folder, RANGE_TABLE), table)
    write_file(os.path.join(folder, METRIC_RANGE_TABLE), metric_range_table(table))
    if generator:
        subprocess.run([generator, "--write-cases", folder], check=True)


def snapshot(folder, by_hash):
    """Every entry under the folder: kind, mode and bytes (or size and SHA-256)."""
    entries = {}
    for top, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(top, name)
            rel = os.path.relpath(path, folder)
            info = os.lstat(path)
            mode = stat.S_IMODE(info.st_mode)
            if stat.S_ISLNK(info.st_mode):
                entries[rel] = ("link", os.readlink(path))
            elif stat.S_ISDIR(info.st_mode):
                entries[rel] = ("folder", mode)
            elif stat.S_ISREG(info.st_mode):
                with open(path, "rb") as f:
                    data = f.read()
                entries[rel] = ("file", mode, digest(data) if by_hash else data)
            else:
                entries[rel] = ("other", mode)
    return entries


def digest(data):
    return "%d bytes, SHA-256 %s" % (len(data), hashlib.sha256(data).hexdigest())


# ---------------------------------------------------------------------------
# Running and comparing


def reset(folder, fixtures):
    """The folder as a fresh copy of the fixtures."""
    if os.path.lexists(folder):
        shutil.rmtree(folder)
    shutil.copytree(fixtures, folder, symlinks=True)


def restore(folder, entries, fixture_entries, fixtures):
    """The folder back as the fixtures were, undoing only what a run changed: a run that
    writes nothing costs no copy."""
    changed = [p for p, entry in entries.items() if fixture_entries.get(p) != entry]
    for path in sorted(changed, key=len, reverse=True):  # what is inside a folder first
        target = os.path.join(folder, path)
        if os.path.isdir(target) and not os.path.islink(target):
            shutil.rmtree(target)
        elif os.path.lexists(target):
            os.remove(target)
    for path in sorted(fixture_entries, key=len):  # a folder before what is inside it
        target, source = os.path.join(folder, path), os.path.join(fixtures, path)
        if os.path.lexists(target):
            continue
        if os.path.islink(source):
            os.symlink(os.readlink(source), target)
        elif os.path.isdir(source):
            shutil.copytree(source, target, symlinks=True)
        else:
            shutil.copy2(source, target)


def run(tool_dir, command, folder, fixtures, fixture_entries):
    """The command with the tools of tool_dir in the folder, which holds a copy of the
    fixtures before and after."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C"}
    stdout = open("/dev/full", "wb") if command.stdout_to_full else subprocess.PIPE
    try:
        # The tool's own name as argv[0], whatever folder it comes from.
        done = subprocess.run([command.tool] + command.args,
                              executable=os.path.join(tool_dir, command.tool), cwd=folder,
                              env=env, input=command.stdin, stdout=stdout, stderr=subprocess.PIPE,
                              timeout=LARGE_TIMEOUT if command.by_hash else TIMEOUT)
    except subprocess.TimeoutExpired:
        reset(folder, fixtures)
        return Outcome(TIMED_OUT, b"", b"", {})
    finally:
        if command.stdout_to_full:
            stdout.close()
    entries = snapshot(folder, command.by_hash)
    restore(folder, entries, fixture_entries[command.by_hash], fixtures)
    out = done.stdout or b""
    return Outcome(done.returncode, digest(out) if command.by_hash else out, done.stderr, entries)


def shown_bytes(data, at, width=100):
    """Up to `width` bytes of one line around offset `at`, as a Python bytes literal."""
    start = max(0, at - width // 2)
    part = repr(data[start:start + width])
    return ("..." if start > 0 else "") + part + ("..." if start + width < len(data) else "")


def first_difference(old, new):
    """Lines saying where two outputs first differ."""
    if isinstance(old, str) or isinstance(new, str):
        return ["old: %s" % old, "new: %s" % new]
    old_lines, new_lines = old.splitlines(True), new.splitlines(True)
    for number, (a, b) in enumerate(zip(old_lines, new_lines), 1):
        if a != b:
            at = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
            return ["line %d, byte %d of the line:" % (number, at + 1),
                    "  old: " + shown_bytes(a, at), "  new: " + shown_bytes(b, at)]
    number = min(len(old_lines), len(new_lines)) + 1
    longer, which = (old_lines, "old") if len(old_lines) > len(new_lines) else (new_lines, "new")
    return ["%s goes on after %d lines (%d against %d bytes), line %d:" %
            (which, number - 1, len(old), len(new), number),
            "  %s: %s" % (which, shown_bytes(longer[number - 1], 0))]


def differences(old, new):
    """What differs between two outcomes of one command, as lines to print."""
    lines = []
    if TIMED_OUT in (old.status, new.status):
        lines.append("timed out: old %s, new %s" % (old.status, new.status))
    elif old.status != new.status:
        lines.append("exit status: old %s, new %s" % (old.status, new.status))
    for name in ("stdout", "stderr"):
        a, b = getattr(old, name), getattr(new, name)
        if a != b:
            lines.append(name + ": " + first_difference(a, b)[0])
            lines += ["  " + line for line in first_difference(a, b)[1:]]
    for path in sorted(set(old.entries) | set(new.entries)):
        a, b = old.entries.get(path), new.entries.get(path)
        if a == b:
            continue
        if a is None or b is None:
            lines.append("%s: only after the %s run (%s)" % (path, "old" if b is None else "new",
                                                             (a or b)[0]))
        elif a[:2] != b[:2]:
            lines.append("%s: old %s, new %s" % (path, a[:2], b[:2]))
        else:
            report = first_difference(a[2], b[2])
            lines.append("%s: %s" % (path, report[0]))
            lines += ["  " + line for line in report[1:]]
    return lines


def written_files(outcome, fixture_entries):
    return sum(1 for path, entry in outcome.entries.items()
               if entry[0] == "file" and fixture_entries.get(path) != entry)


# What each worker process of the comparison knows, set when it starts.
_worker = {}


def start_worker(old_dir, new_dir, fixtures, work, fixture_entries):
    _worker.update(old_dir=old_dir, new_dir=new_dir, fixtures=fixtures,
                   fixture_entries=fixture_entries,
                   slot=os.path.join(work, "slot-%d" % os.getpid()))
    reset(_worker["slot"], fixtures)


def compare_one(command):
    """The command with both sets of tools, one after the other in this worker's folder:
    the differences as lines to print, and how many files the new run wrote."""
    w = _worker
    old = run(w["old_dir"], command, w["slot"], w["fixtures"], w["fixture_entries"])
    new = run(w["new_dir"], command, w["slot"], w["fixtures"], w["fixture_entries"])
    return differences(old, new), written_files(new, w["fixture_entries"][command.by_hash])


class Comparison:
    """Runs the commands of each group side by side in worker processes, each in a folder
    of its own, and prints what differs."""

    def __init__(self, old_dir, new_dir, fixtures, work, parallel, show):
        self.show = show
        fixture_entries = {False: snapshot(fixtures, False), True: snapshot(fixtures, True)}
        self.pool = concurrent.futures.ProcessPoolExecutor(
            parallel, initializer=start_worker,
            initargs=(old_dir, new_dir, fixtures, work, fixture_entries))

    def group(self, name, commands, label="differ"):
        """Compares the group's commands, prints its line and its differences; how many differ."""
        started = time.monotonic()
        results = list(self.pool.map(compare_one, commands))
        differing = [(c.shown(), d) for c, (d, _) in zip(commands, results) if d]
        files = sum(f for _, f in results)
        print_group("%s: %d compared (%d files written), %d %s (%.1f s)" %
                    (name, len(commands), files, len(differing), label,
                     time.monotonic() - started), differing, label, self.show)
        return len(differing)


def print_group(line, differing, label, show):
    """A group's line, then what differs: (what was compared, lines saying where)."""
    print(line)
    for what, lines in differing[:show]:
        print("  %s: %s" % ("DIFFERS" if label == "differ" else label.upper(), what))
        for line in lines:
            print("    " + line)
    if len(differing) > show:
        print("  ... and %d more (--show N to see them)" % (len(differing) - show))
    sys.stdout.flush()


# ---------------------------------------------------------------------------
# The groups: each gives its commands


def readme_group(sections):
    return sections["readme"]


def golden_group():
    """Every golden answers file through the calculator, as it is and with CR LF line ends."""
    folder = os.path.join(ROOT, "tests", "golden")
    commands = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".answers"):
            with open(os.path.join(folder, name), "rb") as f:
                answers = f.read()
            shown = "tests/golden/" + name
            commands.append(Command("nblcalc", [], answers, shown))
            commands.append(Command("nblcalc", [], answers.replace(b"\n", b"\r\n"),
                                    shown + " (lines ending in CR LF)"))
    return commands


def chart_group(sections):
    return sections["charts"]


def refusal_group(sections):
    return sections["refusals"]


def confined(args):
    """The fuzzer's confinement: each chart and cases file a plain name in the run's folder."""
    def name_in_folder(given):
        if not given:
            return ""
        name = "".join(c for c in given if c.isalnum() and c.isascii() or c in ".-_")[:255]
        if not name:
            name = "chart.svg"
        if set(name) == {"."}:
            name = compare_fixtures.FOLDER
        return name

    # A value taken by --svg or --cases is never itself read as an option.
    out, i = list(args), 0
    while i < len(args):
        option, equals, value = args[i].partition("=")
        if option in ("--svg", "--cases"):
            if equals:
                out[i] = option + "=" + name_in_folder(value)
            elif i + 1 < len(args):
                out[i + 1] = name_in_folder(args[i + 1])
                i += 1
        i += 1
    return out


def asks_for_help(command):
    """Whether a command line asks for the help, which may change where nothing else does."""
    return any(a in ("--help", "-h") for a in command.args)


def fuzz_group():
    """The seed command lines of the sweep's fuzzer, one argument a line (a NUL ends one too),
    and the seed sessions of the dialog's fuzzer through the calculator; those that ask for
    the help are compared with the help texts (fuzz_help_group)."""
    return [c for c in fuzz_seeds() if not asks_for_help(c)]


def fuzz_help_group():
    return [c for c in fuzz_seeds() if asks_for_help(c)]


def fuzz_seeds():
    commands = []
    folder = os.path.join(ROOT, "fuzz", "sweep_corpus")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read().replace(b"\0", b"\n")
        args = data.split(b"\n")
        if args and args[-1] == b"":
            args.pop()  # the last line end ends the last argument
        args = [a.decode("utf-8", "surrogateescape") for a in args]
        commands.append(Command("nblsweep", confined(args)))
    folder = os.path.join(ROOT, "fuzz", "corpus")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            commands.append(Command("nblcalc", [], f.read(), "fuzz/corpus/" + name))
    return commands


def version_group(sections):
    return sections["version"]


def help_group(sections):
    return sections["help"]


def man_page_group(old_dir, new_dir, label, show):
    """The man pages beside each build (man/TOOL.1), where both builds have them; how many
    differ."""
    compared, differing, missing = 0, [], []
    for tool in TOOLS:
        pages = [os.path.join(d, "man", tool + ".1") for d in (old_dir, new_dir)]
        if not all(os.path.isfile(p) for p in pages):
            missing.append(tool)
            continue
        compared += 1
        old, new = (open(p, "rb").read() for p in pages)
        if old != new:
            differing.append(("man/%s.1" % tool, first_difference(old, new)))
    not_compared = ("; not compared for %s (no man/TOOL.1 in both folders)" % ", ".join(missing)
                    if missing else "")
    print_group("man pages: %d compared, %d %s%s" % (compared, len(differing), label, not_compared),
                differing, label, show)
    return len(differing)


def random_lines(generator, *args):
    done = subprocess.run([generator] + [str(a) for a in args], stdout=subprocess.PIPE,
                          check=True)
    commands = []
    for line in done.stdout.decode("utf-8").splitlines():
        words = line.split("\t")
        commands.append(Command(words[0], words[1:]))
    return commands


def random_sweep_group(generator, count, seed):
    return random_lines(generator, seed, count)


def random_zone_group(generator, count, seed):
    return random_lines(generator, "--zone", seed, count)


def large_group(sections):
    for command in sections["large"]:
        command.by_hash = True
    return sections["large"]


# ---------------------------------------------------------------------------


def compare_groups(comparison, sections, generator, options, old_dir, new_dir):
    """Every group in turn: how many commands differ, and how many help texts and man pages."""
    failed = comparison.group("readme", readme_group(sections))
    failed += comparison.group("golden", golden_group())
    failed += comparison.group("charts", chart_group(sections))
    failed += comparison.group("refusals", refusal_group(sections))
    failed += comparison.group("fuzz seeds", fuzz_group())
    failed += comparison.group("version", version_group(sections))
    # Help texts may change where nothing else does.
    help_label = "differ" if options.strict_help else "help differs"
    help_differing = comparison.group("help", help_group(sections) + fuzz_help_group(),
                                      help_label)
    help_differing += man_page_group(old_dir, new_dir, help_label, options.show)
    if options.strict_help:
        failed += help_differing
        help_differing = 0
    if options.random > 0:
        failed += comparison.group("random sweeps (seed %d)" % options.seed,
                                   random_sweep_group(generator, options.random, options.seed))
    if options.random_zones > 0:
        failed += comparison.group("random zones (seed %d)" % options.seed,
                                   random_zone_group(generator, options.random_zones,
                                                     options.seed))
    if options.large:
        failed += comparison.group("large (size and SHA-256)", large_group(sections))
    return failed, help_differing


def fail(message):
    """A comparison that cannot run: the reason, exit status 2."""
    print("compare_outputs: " + message, file=sys.stderr)
    sys.exit(2)


def tool_folder(path, what):
    missing = [t for t in TOOLS if not os.access(os.path.join(path, t), os.X_OK)]
    if missing:
        fail("%s %s has no %s" % (what, path, ", ".join(missing)))
    return os.path.abspath(path)


def find_generator(given, new_dir, needed):
    path = given or os.path.join(new_dir, GENERATOR)
    if os.access(path, os.X_OK):
        return os.path.abspath(path)
    if needed:
        fail("no random command generator at %s: build it in the build folder with `cmake "
             "--build BUILD --target nbl_random_sweeps` (make test and make compare-outputs "
             "build it too) and give that folder as NEW_DIR, or name it with --generator "
             "PROGRAM; --random 0 --random-zones 0 compares without it" % path)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old_dir")
    parser.add_argument("new_dir")
    parser.add_argument("--random", type=int, default=1000, metavar="N",
                        help="random sweeps from the test generator (default 1000)")
    parser.add_argument("--random-zones", type=int, default=300, metavar="N",
                        help="random zones from the test generator (default 300)")
    parser.add_argument("--seed", type=int, default=1, metavar="S",
                        help="the seed of the random runs (default 1)")
    parser.add_argument("--work", metavar="DIR",
                        help="the folder to run in (default: a temporary folder, removed after)")
    parser.add_argument("--large", action="store_true",
                        help="also the large runs, by size and SHA-256 (minutes)")
    parser.add_argument("--strict-help", action="store_true",
                        help="a help text or man page that differs fails the comparison too")
    parser.add_argument("--generator", metavar="PROGRAM",
                        help="the random command generator (default NEW_DIR/%s)" % GENERATOR)
    parser.add_argument("--parallel", type=int, default=min(6, os.cpu_count() or 1), metavar="N",
                        help="commands run side by side (default 6 or the cores, if fewer)")
    parser.add_argument("--show", type=int, default=10, metavar="N",
                        help="differences shown in full for each group (default 10)")
    options = parser.parse_args()
    started = time.monotonic()

    old_dir = tool_folder(options.old_dir, "OLD_DIR")
    new_dir = tool_folder(options.new_dir, "NEW_DIR")
    generator = find_generator(options.generator, new_dir,
                               options.random > 0 or options.random_zones > 0)
    if options.work:
        work = os.path.abspath(options.work)
    else:
        work = tempfile.mkdtemp(prefix="nbl-compare-")
    os.makedirs(work, exist_ok=True)
    try:
        for name in os.listdir(work):  # what an earlier comparison left in --work
            if name == "fixtures" or name.startswith("slot-"):
                shutil.rmtree(os.path.join(work, name))
        fixtures = os.path.join(work, "fixtures")
        make_fixtures(fixtures, generator)
        try:
            sections = read_commands_file(COMMANDS_FILE, fixtures)
        except (ValueError, OSError) as e:
            fail(str(e))
        comparison = Comparison(old_dir, new_dir, fixtures, work, max(1, options.parallel),
                                options.show)
        print("old: %s\nnew: %s" % (old_dir, new_dir), flush=True)

        failed, help_differing = compare_groups(comparison, sections, generator, options,
                                                old_dir, new_dir)
        comparison.pool.shutdown()
    finally:
        if not options.work:
            shutil.rmtree(work, ignore_errors=True)

    verdict = "%d commands differ" % failed if failed else "no difference"
    if help_differing:
        verdict += " (help differs: %d, not counted)" % help_differing
    print("%s in %.1f s" % (verdict, time.monotonic() - started))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
