#!/usr/bin/env python3
"""The layer check finds what it is there for: on a small project of two
folders, an include that the table does not allow, a folder without a row and
a library that links more than its row, a public header that includes an
internal one, each named with its file and line; and
the same project put right passes.

usage: check_layers_test.py CHECK_LAYERS_PY WORK_DIR
"""
import os
import shutil
import subprocess
import sys

README = """# A project

## Working on the code

| Folder | What it holds | May include |
|---|---|---|
| `src/low/` | below | nothing |
| `src/high/` | above | `low` |
| `include/nbl/` | the public headers | nothing |

## Later
| `src/other/` | outside the section, not a row | `high` |
"""
CMAKE = """nbl_layer(low
  SOURCES a.cpp)
nbl_layer(high
  SOURCES b.cpp
  USES low)
"""


def make(work, files):
    shutil.rmtree(work, ignore_errors=True)
    for name, text in files.items():
        path = os.path.join(work, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def run(check, work):
    done = subprocess.run([sys.executable, check, work], capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    check, work = sys.argv[1:3]
    sound = {"README.md": README, "src/CMakeLists.txt": CMAKE,
             "src/low/a.h": "#pragma once\n#include <string>\n",
             "src/low/a.cpp": '#include "low/a.h"\n',
             "src/high/b.cpp": '// uses low\n#include "low/a.h"\n#include "high/b.h"\n',
             "include/nbl/api.h": '#pragma once\n#include <string>\n#include "nbl/other.h"\n'}
    failures = []
    make(work, sound)
    status, out = run(check, work)
    if status != 0:
        failures.append(f"the sound project failed: {out}")

    spoilt = dict(sound)
    spoilt["src/low/a.cpp"] = '#include "low/a.h"\n\n  #include "high/b.h"\n'
    spoilt["src/stray/c.h"] = '#include "low/a.h"\n'
    spoilt["src/CMakeLists.txt"] = CMAKE.replace("SOURCES a.cpp)", "SOURCES a.cpp\n  USES high)")
    spoilt["include/nbl/api.h"] = '#pragma once\n#include "low/a.h"\n#include <high/b.h>\n'

    make(work, spoilt)
    status, out = run(check, work)
    expected = [os.path.join(work, "src", "low", "a.cpp") + ":3: src/low/ may not include src/high/",
                os.path.join(work, "src", "stray") + ": the folder has no row",
                os.path.join(work, "src", "CMakeLists.txt") + ":1: nbl_layer(low) links high",
                os.path.join(work, "include", "nbl", "api.h") +
                ":2: include/nbl/ may not include src/low/",
                os.path.join(work, "include", "nbl", "api.h") +
                ":3: a public header may not include high/, an internal folder"]
    if status != 1:
        failures.append(f"the spoilt project gave status {status}")
    for line in expected:
        if line not in out:
            failures.append(f"not reported: {line}\nin:\n{out}")
    if "other" in out:
        failures.append(f"a row outside the section was read: {out}")
    shutil.rmtree(work, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    if failures:
        return 1
    print("layer check: finds a bad include, a folder without a row, a library beyond its row "
          "and a public header that reaches an internal one")
    return 0


if __name__ == "__main__":
    sys.exit(main())
