"""The README's examples of cases files and of reading the output from other
programs, run as written against the real nblsweep: each shell block's output
is the text block after it, byte for byte. The first text block of the
cases section is the cases file, the Python block the script the examples
pipe into.

usage: check_readme_examples.py README NBLSWEEP WORK_DIR
"""
import os
import re
import subprocess
import sys

SECTIONS = ("## Comparing shells", "## Reading the output from other programs")


def blocks_of(readme):
    text = open(readme, encoding="utf-8").read()
    blocks = []
    for title in SECTIONS:
        start = text.index(title)
        end = text.find("\n## ", start + len(title))
        blocks += re.findall(r"```(\w+)\n(.*?)```", text[start:end], flags=re.S)
    return blocks


def main():
    readme, nblsweep, work_dir = sys.argv[1:4]
    os.makedirs(work_dir, exist_ok=True)
    blocks = blocks_of(readme)
    with open(os.path.join(work_dir, "shells.csv"), "w", encoding="utf-8") as f:
        f.write(next(body for kind, body in blocks if kind == "text"))
    with open(os.path.join(work_dir, "read_runs.py"), "w", encoding="utf-8") as f:
        f.write(next(body for kind, body in blocks if kind == "python"))
    ran = 0
    for i, (kind, command) in enumerate(blocks):
        if kind != "sh":
            continue
        expected = blocks[i + 1][1]
        done = subprocess.run(["bash", "-c", command.replace("build/nblsweep", nblsweep)],
                              cwd=work_dir, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, check=False)
        if done.returncode != 0 or done.stdout != expected:
            raise AssertionError(f"README example {command!r} gave status {done.returncode}:\n"
                                 f"{done.stdout}{done.stderr}expected:\n{expected}")
        ran += 1
    assert ran >= 4, f"only {ran} examples found"
    print(f"README examples: {ran} ok")


if __name__ == "__main__":
    main()
