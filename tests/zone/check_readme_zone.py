"""The README's immune-zone examples run as written against the real nblzone:
the table's rows shown (between the "..." lines) are rows of its output in
order, the summary is its output byte for byte, and the chart in docs/ is
the one it draws; then the example of many ships and guns: its table and
summary byte for byte, and its chart.

usage: check_readme_zone.py README NBLZONE SOURCE_DIR WORK_DIR
"""
import os
import re
import shlex
import subprocess
import sys


def run(command, nblzone, source_dir, work_dir):
    args = shlex.split(command.replace("\\\n", " "))
    assert args[0] == "build/nblzone", args
    chart = None
    if "--svg" in args:
        i = args.index("--svg")
        chart = args[i + 1]
        args[i + 1] = os.path.join(work_dir, os.path.basename(chart))
    done = subprocess.run([nblzone, *args[1:]], cwd=source_dir, stdin=subprocess.DEVNULL,
                          capture_output=True, check=False)
    assert done.returncode == 0, f"{command}: status {done.returncode}: {done.stderr.decode()}"
    return done.stdout.decode(), chart and (chart, args[args.index("--svg") + 1])


def main():
    readme, nblzone, source_dir, work_dir = sys.argv[1:5]
    os.makedirs(work_dir, exist_ok=True)
    text = open(readme, encoding="utf-8").read()
    start = text.index("## Immune zones")
    section = text[start:text.find("\n## ", start + 3)]
    blocks = re.findall(r"```(\w+)\n(.*?)```", section, flags=re.S)
    pairs = [(blocks[i][1], blocks[i + 1][1]) for i in range(len(blocks) - 1)
             if blocks[i][0] == "sh" and blocks[i + 1][0] == "text"]
    assert len(pairs) == 4, f"{len(pairs)} examples"
    (table_command, table_shown), (summary_command, summary_shown) = pairs[:2]

    out, _ = run(table_command, nblzone, source_dir, work_dir)
    lines = out.splitlines()
    at = 0
    for shown in table_shown.splitlines():
        if shown == "...":
            continue
        assert shown in lines[at:], f"table: {shown!r} is not in the output after line {at}"
        at = lines.index(shown, at) + 1

    out, chart = run(summary_command, nblzone, source_dir, work_dir)
    assert out == summary_shown, f"summary:\n{out}\nREADME:\n{summary_shown}"
    committed, drawn = chart
    with open(os.path.join(source_dir, committed), "rb") as a, open(drawn, "rb") as b:
        assert a.read() == b.read(), f"{committed} is not the chart the example draws"

    # Many ships and guns: the whole table, the summary and the chart.
    (many_command, many_shown), (many_summary_command, many_summary_shown) = pairs[2:]
    out, _ = run(many_command, nblzone, source_dir, work_dir)
    assert out == many_shown, f"ships and guns:\n{out}\nREADME:\n{many_shown}"
    out, chart = run(many_summary_command, nblzone, source_dir, work_dir)
    assert out == many_summary_shown, f"summary:\n{out}\nREADME:\n{many_summary_shown}"
    committed, drawn = chart
    with open(os.path.join(source_dir, committed), "rb") as a, open(drawn, "rb") as b:
        assert a.read() == b.read(), f"{committed} is not the chart the example draws"
    print("README zone examples ok")


if __name__ == "__main__":
    main()
