"""The scratch folders of the fuzz targets and of the tests that run the tools
in-process: a process that ends normally removes its own, and the script that
`make fuzz` runs before and after each target removes those of processes
that died (a finding aborts a fuzzer), never one of a process still running.

Usage: scratch_folders.py REPLAY_SWEEP SEED REMOVE_STALE_SCRATCH
"""

import os
import subprocess
import sys

REPLAY, SEED, SCRIPT = sys.argv[1:4]
PARENTS = ["/dev/shm", os.environ.get("TMPDIR") or "/tmp", "/tmp"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def folders_of(pid):
    return [os.path.join(p, n) for p in PARENTS if os.path.isdir(p)
            for n in os.listdir(p) if n.startswith(f"nbl-scratch.{pid}.")]


# A normal exit: the replay of one input makes a scratch folder and removes it.
replay = subprocess.Popen([REPLAY, SEED], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
out, err = replay.communicate()
check(replay.returncode == 0, f"the replay: status {replay.returncode}, {err!r}")
check(folders_of(replay.pid) == [], f"left after a normal exit: {folders_of(replay.pid)}")

# A process gone and one still running: only the first one's folder goes.
gone = subprocess.Popen(["true"])
gone.wait()
parent = next(p for p in PARENTS if os.path.isdir(p) and os.access(p, os.W_OK))
dead = os.path.join(parent, f"nbl-scratch.{gone.pid}.test01")
alive = os.path.join(parent, f"nbl-scratch.{os.getpid()}.test02")
for folder in (dead, alive):
    os.makedirs(os.path.join(folder, "folder"), exist_ok=True)
    with open(os.path.join(folder, "old.svg"), "w") as f:
        f.write("<svg/>")
subprocess.run(["sh", SCRIPT], check=True)
check(not os.path.exists(dead), f"the folder of a process gone is still there: {dead}")
check(os.path.isdir(alive), f"the folder of a running process was removed: {alive}")
subprocess.run(["rm", "-rf", alive], check=True)

if failures:
    print(f"{len(failures)} failure(s)")
    sys.exit(1)
print("scratch folders: all checks passed")
