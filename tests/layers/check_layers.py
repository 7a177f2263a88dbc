#!/usr/bin/env python3
"""The layers of src/ as the README's table of "Working on the code" gives
them (folder, what it holds, the folders it may include), held against the
code: every include of a project header in src/ must name the file's own
folder or one its row allows, every folder of src/ must have a row, and each
folder's library in src/CMakeLists.txt must link exactly the folders of its
row. The public headers of include/nbl/ have a row of their own (folder
`nbl`, the name they are included by): they include only each other and the
standard library, so that no internal header is reachable from them; so has
the Python module's binding (python/binding/), which includes only them. Each fault is one line, FILE:LINE: what is wrong; the status is 1 when
there is any.

usage: check_layers.py PROJECT_DIR
"""
import os
import re
import sys

SECTION = "## Working on the code"
ROW = re.compile(r"^\|\s*`(src|include|python)/([a-z_]+)/`\s*\|.*\|\s*([^|]*?)\s*\|\s*$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/[^"]+"')
ANGLE_INCLUDE = re.compile(r'^\s*#\s*include\s+<([a-z_]+)/[^>]+>')
LAYER = re.compile(r"nbl_layer\(\s*([a-z_]+)(.*?)\)", re.S)


def table_of(readme):
    """Folder -> (line of its row, the set of folders it may include, src or include)."""
    rows = {}
    lines = open(readme, encoding="utf-8").read().split("\n")
    inside = False
    for number, line in enumerate(lines, 1):
        if line.startswith("## "):
            inside = line.strip() == SECTION
            continue
        match = ROW.match(line) if inside else None
        if match:
            allowed = match.group(3)
            names = set() if allowed == "nothing" else set(re.findall(r"`([a-z_]+)`", allowed))
            rows[match.group(2)] = (number, names, match.group(1))
    return rows


def include_faults(root, rows):
    faults = []
    src = os.path.join(root, "src")
    folders = [(folder, os.path.join(src, folder)) for folder in sorted(os.listdir(src))]
    # The public headers and the Python module's binding, beside src/.
    for folder, (_, _, where) in sorted(rows.items()):
        path = os.path.join(root, where, folder)
        if where != "src" and os.path.isdir(path):
            folders.append((folder, path))
    for folder, path in folders:
        if not os.path.isdir(path):
            continue
        if folder not in rows:
            faults.append(f"{path}: the folder has no row in the README's table of layers")
            continue
        allowed = rows[folder][1] | {folder}
        for dirpath, _, files in os.walk(path):
            for name in sorted(files):
                if not re.search(r"\.(h|cpp|h\.in)$", name):
                    continue
                file = os.path.join(dirpath, name)
                with open(file, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if match and match.group(1) not in allowed:
                            target = match.group(1)
                            target = f"{rows.get(target, (0, 0, 'src'))[2]}/{target}"
                            faults.append(f"{file}:{number}: {rows[folder][2]}/{folder}/ may not "
                                          f"include {target}/ (allowed: "
                                          f"{', '.join(sorted(allowed - {folder})) or 'nothing'})")
                        angle = ANGLE_INCLUDE.match(line)
                        if folder == "nbl" and angle and angle.group(1) in rows:
                            faults.append(f"{file}:{number}: a public header may not include "
                                          f"{angle.group(1)}/, an internal folder")
    return faults


def library_faults(cmake, rows):
    faults = []
    text = open(cmake, encoding="utf-8").read()
    seen = set()
    for match in LAYER.finditer(text):
        folder, rest = match.group(1), match.group(2)
        if folder == "folder":  # the function's own definition
            continue
        line = text.count("\n", 0, match.start()) + 1
        seen.add(folder)
        uses = re.search(r"USES\s+([a-z_\s]*)", rest)
        used = set(uses.group(1).split()) if uses else set()
        # The public headers are no library of their own.
        libraries = {f for f in rows.get(folder, (0, set()))[1]
                     if rows.get(f, (0, 0, "src"))[2] == "src"}
        if folder not in rows:
            faults.append(f"{cmake}:{line}: nbl_layer({folder}) has no row in the README's table")
        elif used != libraries:
            faults.append(f"{cmake}:{line}: nbl_layer({folder}) links "
                          f"{', '.join(sorted(used)) or 'nothing'}; its row allows "
                          f"{', '.join(sorted(libraries)) or 'nothing'}")
    for folder in sorted(f for f in set(rows) - seen if rows[f][2] == "src"):
        faults.append(f"{cmake}: no nbl_layer({folder}) for the README's row of src/{folder}/")
    return faults


def main():
    project = sys.argv[1]
    readme = os.path.join(project, "README.md")
    rows = table_of(readme)
    if not rows:
        print(f"{readme}: no table of layers under \"{SECTION}\"")
        return 1
    faults = include_faults(project, rows)
    faults += library_faults(os.path.join(project, "src", "CMakeLists.txt"), rows)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"layers: {len(rows)} folders, every include and library as the README's table allows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
