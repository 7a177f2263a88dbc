"""What the three real tools say when a command line is wrong, or an option
would be dropped: one line under the tool's name that names the argument and
says what to do (the nearest option to a misspelt one, that a flag takes no
value), status 2 and nothing on standard output; and what they do instead of
dropping an option (nblzone's --summary with --crlf ends its lines in CR LF).

usage: check_messages.py BUILD_DIR RANGE_TABLE
"""
import os
import subprocess
import sys

ZONE = ["--diameter", "16", "--weight", "2700", "--belt", "12.2", "--deck", "6"]
FLAG_SWEEP = ("a Y/N answer is Y when given and N when not; Y and N are for the cells of a "
              "cases file (--cases)")

# tool, arguments, standard input, status, standard error.
CASES = [
    ("nblcalc", ["--hlep"], "", 2,
     "nblcalc: unknown option --hlep: did you mean --help? (see --help)\n"),
    ("nblcalc", ["--verbose"], "", 2, "nblcalc: unknown option --verbose (see --help)\n"),
    ("nblcalc", ["answers.txt"], "", 2,
     "nblcalc: unexpected argument answers.txt: the answers come from the keyboard or standard "
     "input (nblcalc < FILE)\n"),
    ("nblcalc", ["--help=all"], "", 2, "nblcalc: --help takes no value (given all)\n"),
    ("nblcalc", [], "N\n6\n130\n", 1, "nblcalc: input ended before the run was complete\n"),
    ("nblsweep", ["--thicknes", "3"], "", 2,
     "nblsweep: unknown option --thicknes: did you mean --thickness? (see --help)\n"),
    ("nblsweep", ["--vary", "velocty=800:900:10"], "", 2,
     "nblsweep: --vary velocty=800:900:10: no input is named velocty (did you mean velocity?)\n"),
    ("nblsweep", ["--cap", "20", "--cap-number", "1", "--soft-cap", "Y"], "", 2,
     "nblsweep: --soft-cap takes no value (given Y): " + FLAG_SWEEP + "\n"),
    ("nblsweep", ["--cap", "20", "--cap-number", "1", "--notched=N"], "", 2,
     "nblsweep: --notched takes no value (given N): " + FLAG_SWEEP + "\n"),
    ("nblsweep", ["--crlf", "yes"], "", 2, "nblsweep: --crlf takes no value (given yes)\n"),
    ("nblzone", ["--bet", "12.2"], "", 2,
     "nblzone: unknown option --bet: did you mean --belt? (see --help)\n"),
    ("nblzone", ["--range-tabel", "gun.csv"], "", 2,
     "nblzone: unknown option --range-tabel: did you mean --range-table? (see --help)\n"),
    ("nblzone", ["--cap", "20", "--cap-number", "1", "--soft-cap", "Y"], "", 2,
     "nblzone: --soft-cap takes no value (given Y): a Y/N answer is Y when given and N when "
     "not\n"),
    ("nblzone", ["--summary", "yes"], "", 2, "nblzone: --summary takes no value (given yes)\n"),
    # An option the summary would drop is refused.
    ("nblzone", ["--range-table", "TABLE", *ZONE, "--summary", "--format", "jsonl"], "", 2,
     "nblzone: --format is for the table: --summary prints the zones as lines of text (--crlf "
     "ends them in CR LF)\n"),
]


def run(build, tool, args, stdin):
    return subprocess.run([os.path.join(build, tool), *args], input=stdin.encode(),
                          capture_output=True, check=False)


def main():
    build, table = sys.argv[1:3]
    failures = []
    for tool, args, stdin, status, message in CASES:
        args = [table if a == "TABLE" else a for a in args]
        done = run(build, tool, args, stdin)
        shown = f"{tool} {' '.join(args)}"
        if done.returncode != status or done.stderr.decode() != message:
            failures.append(f"{shown}: status {done.returncode}, stderr {done.stderr.decode()!r}, "
                            f"expected {status}, {message!r}")
        if status == 2 and done.stdout:
            failures.append(f"{shown}: wrote {done.stdout[:80]!r}")
    # --crlf with --summary: the same lines, each ended in CR LF.
    plain = run(build, "nblzone", ["--range-table", table, *ZONE, "--summary"], "")
    crlf = run(build, "nblzone", ["--range-table", table, *ZONE, "--summary", "--crlf"], "")
    if plain.returncode != 0 or crlf.returncode != 0 or \
            crlf.stdout != plain.stdout.replace(b"\n", b"\r\n") or b"\r\n" not in crlf.stdout:
        failures.append(f"nblzone --summary --crlf: {crlf.returncode} {crlf.stdout[:200]!r}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"messages: {len(CASES)} command lines, each in one line that says what to do")


if __name__ == "__main__":
    main()
