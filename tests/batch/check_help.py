"""The help of the three real tools: every line within 80 columns; each ends
with "See also:", naming the other two tools, then "Examples:", whose commands
are real: each one runs as written (in a folder with the files it names: a
cases file, a range table, ships and guns files, an answers file) with status 0 and nothing on
standard error.

usage: check_help.py BUILD_DIR RANGE_TABLE WORK_DIR
"""
import os
import re
import shutil
import subprocess
import sys

TOOLS = ("nblcalc", "nblsweep", "nblzone")
SHELLS = ("case,weight,cap,cap-number,notched,intact,edge,hood,windscreen\n"
          "bare AP shot,130,,,,,,,\n"
          "\"AP cap Mk 35, hard\",130,20,1,Y,Y,Y,,\n"
          "hood and windscreen,130,,,,,,5.2,5.1\n")
TYPICAL_RUN = "N\n" + "\n" * 12 + "N\n"
SHIPS = "ship,part,belt,belt-incline,deck\nA,magazines,13.5,19,6\nA,machinery,12.2,19,5\n"
GUNS = "gun,range-table,diameter,weight\n16-in,gun.csv,16,2700\n14-in,gun.csv,14,1500\n"


def examples(help_text):
    """The commands of the Examples block, each with its lines joined."""
    block = help_text.split("\nExamples:\n", 1)[1]
    commands, current = [], None
    for line in block.splitlines():
        if current is not None:
            current += "\n" + line
        elif line.startswith("  ") and not line.startswith("   "):
            current = line[2:]
        if current is not None and not current.endswith("\\"):
            commands.append(current)
            current = None
    return commands


def main():
    build, range_table, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "shells.csv"), "w", encoding="utf-8") as f:
        f.write(SHELLS)
    with open(os.path.join(work, "answers.txt"), "w", encoding="ascii") as f:
        f.write(TYPICAL_RUN)
    for name, text in (("ships.csv", SHIPS), ("guns.csv", GUNS)):
        with open(os.path.join(work, name), "w", encoding="ascii") as f:
            f.write(text)
    shutil.copyfile(range_table, os.path.join(work, "gun.csv"))
    env = dict(os.environ, PATH=os.path.abspath(build) + os.pathsep + os.environ["PATH"])
    failures, ran = [], 0
    for tool in TOOLS:
        done = subprocess.run([os.path.join(build, tool), "--help"], stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, check=True)
        text = done.stdout
        for number, line in enumerate(text.splitlines(), 1):
            if len(line) > 80:
                failures.append(f"{tool} --help line {number}: {len(line)} columns: {line!r}")
        see_also = re.search(r"\n\nSee also:\n((?:  .*\n)+)\nExamples:\n", text)
        if not see_also:
            failures.append(f"{tool} --help: no See also block before the Examples")
        else:
            named = set(re.findall(r"^  (nbl\w+)\(1\) ", see_also.group(1), flags=re.M))
            if named != set(TOOLS) - {tool}:
                failures.append(f"{tool} --help: See also names {sorted(named)}")
        commands = examples(text) if "\nExamples:\n" in text else []
        if len(commands) < 2:
            failures.append(f"{tool} --help: {len(commands)} examples")
        for command in commands:
            if not command.startswith(tool) and f"| {tool}" not in command:
                failures.append(f"{tool} --help: the example {command!r} does not run {tool}")
            done = subprocess.run(["bash", "-c", command], cwd=work, env=env,
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                  check=False)
            ran += 1
            if done.returncode != 0 or done.stderr:
                failures.append(f"{tool} example {command!r}: status {done.returncode}, "
                                f"stderr {done.stderr!r}")
    run_txt = os.path.join(work, "run.txt")
    if not os.path.exists(run_txt) or "BEGIN OUTPUTS:" not in open(run_txt, encoding="utf-8").read():
        failures.append("nblcalc's example wrote no results page to run.txt")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"help: three tools within 80 columns, {ran} examples run")


if __name__ == "__main__":
    main()
