"""`make run` on a machine that lacks a piece: with Ninja, CMake or every C++
compiler missing from PATH it stops before CMake with one line naming the
piece and its Debian package, as `make test` does, and never needs Python;
its recipe builds the three tools before it starts the calculator.

usage: check_make_run.py SOURCE_DIR WORK_DIR
"""
import os
import shutil
import subprocess
import sys

# What the Makefile and tests/prerequisites.sh call on the way to CMake.
NEEDED = ("sh", "make", "sed", "id", "nproc", "cmake", "ninja", "c++", "g++", "clang++")
COMPILERS = ("c++", "g++", "clang++")


def fake_path(work, left_out):
    """A folder of links to the needed programs found on PATH, but for those left out."""
    folder = os.path.join(work, "bin-without-" + "-".join(left_out))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in NEEDED:
        found = shutil.which(name)
        if found and name not in left_out:
            os.symlink(found, os.path.join(folder, name))
    return folder


def make_run(source, work, path):
    env = {"PATH": path, "HOME": work, "LC_ALL": "C"}
    return subprocess.run(["make", "--no-print-directory", "-C", source, "run",
                           "BUILD_DIR=" + os.path.join(work, "build-never-made")],
                          env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          check=False, executable=shutil.which("make"))


def main():
    source, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    failures = []
    for left_out, says in ((("ninja",), "make run: missing ninja (Debian package ninja-build)"),
                           (("cmake",), "make run: missing cmake (Debian package cmake)"),
                           (COMPILERS, "make run: missing a C++17 compiler (Debian package g++)")):
        done = make_run(source, work, fake_path(work, left_out))
        where = "without " + ", ".join(left_out)
        if done.returncode == 0 or says not in done.stderr.splitlines():
            failures.append(f"{where}: status {done.returncode}, stderr {done.stderr!r}")
        if "CMake Error" in done.stdout + done.stderr:
            failures.append(f"{where}: CMake ran and failed first: {done.stderr!r}")
        if os.path.exists(os.path.join(work, "build-never-made")):
            failures.append(f"{where}: a build folder was made before the check")
    # The recipe: the three tools, then the calculator; no Python anywhere in it.
    done = subprocess.run(["make", "--no-print-directory", "-n", "-C", source, "run",
                           "BUILD_DIR=build-x"], capture_output=True, text=True, check=False)
    recipe = done.stdout
    if "--target nblcalc nblsweep nblzone" not in recipe or "python" in recipe:
        failures.append(f"make -n run: {recipe!r}")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("make run: each missing piece named with its package")


if __name__ == "__main__":
    main()
