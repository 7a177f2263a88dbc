"""The Python module's speed beside the tools and the NumPy yardstick, side by
side in one run, each measurement in a process of its own pinned with taskset,
the runs alternating, the minimum of each kept.

  nbl.sweep over the map `make bench` times (velocity against obliquity,
  0.3-inch plate, windscreen and hood; 1000 x 1000 = 10^6 points) on one core,
  against nblsweep writing its CSV to /dev/null on the same core and against
  bench/yardstick_numpy.py at 10^6 points (at once, and in blocks of 2^16);
  nbl.sweep on 8 pinned cores against one, and against 8 one-core sweeps
  run at once, one on each of those cores (the most this machine gives 8 cores
  of this work, with nothing shared between them but the machine); nbl.run
  for one point.

usage: /usr/bin/python3 bench/library_bench.py BUILD_DIR [--runs K] [--cores 0-7]
"""
import argparse
import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
MAP = ["--thickness", "0.3", "--windscreen", "5.1", "--hood", "5.2",
       "--vary", "obliquity=0:79.92:0.08", "--vary", "velocity=1:2998:3"]

SWEEP = """
import time, numpy as np, nbl
obliquity = (np.arange(1000) * 0.08)[:, None]
velocity = 1.0 + 3 * np.arange(1000)
start = time.perf_counter()
t = nbl.sweep(thickness=0.3, windscreen=5.1, hood=5.2, obliquity=obliquity, velocity=velocity,
              jobs=%d)
print(time.perf_counter() - start, t.shape[0] * t.shape[1])
"""

# The same, started at a given time, so that sweeps in processes of their own
# run together once each has imported the module.
SWEEP_AT = SWEEP.replace("start = time.perf_counter()",
                         "time.sleep(max(0.0, %f - time.time()))\nstart = time.perf_counter()")

RUN = """
import time, nbl
best = 1e9
for _ in range(7):
    start = time.perf_counter()
    for _ in range(20000):
        nbl.run(diameter=14, weight=1500, cap=3.5, cap_number=1, thickness=13, obliquity=20,
                velocity=1800)
    best = min(best, (time.perf_counter() - start) / 20000)
print(best, 1)
"""


def pinned(cores, command, env=None):
    return subprocess.run(["taskset", "-c", cores] + command, capture_output=True, text=True,
                          check=True, env=env).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--core", default="3")
    parser.add_argument("--cores", default="0-7")
    args = parser.parse_args()
    env = dict(os.environ, PYTHONPATH=os.path.join(args.build, "python"))
    python = "/usr/bin/python3"
    nblsweep = os.path.join(args.build, "nblsweep")

    def py(code, cores):
        seconds, points = pinned(cores, [python, "-c", code], env).split()
        return float(seconds), int(points)

    def tool(cores, jobs):
        start = time.perf_counter()
        with open(os.devnull, "w") as sink:
            subprocess.run(["taskset", "-c", cores, nblsweep, "--jobs", jobs] + MAP,
                           stdout=sink, check=True)
        return time.perf_counter() - start, 1000000

    def cores_of(listed):
        cores = []
        for part in listed.split(","):
            first, _, last = part.partition("-")
            cores += list(range(int(first), int(last or first) + 1))
        return cores

    def one_core_sweeps_at_once():
        # As many one-core sweeps as cores, each pinned to its own, all at
        # once: what the machine gives that many cores of this work.
        at = time.time() + 2.0
        started = [subprocess.Popen(["taskset", "-c", str(core), python, "-c", SWEEP_AT % (at, 1)],
                                    stdout=subprocess.PIPE, text=True, env=env)
                   for core in cores_of(args.cores)]
        results = [process.communicate()[0].split() for process in started]
        if any(process.returncode for process in started):
            raise RuntimeError("a one-core sweep failed")
        return (max(float(seconds) for seconds, _ in results),
                sum(int(points) for _, points in results))

    def yardstick(block):
        extra = ["--block-points", "65536"] if block else []
        line = pinned(args.core, [python, os.path.join(HERE, "yardstick_numpy.py"),
                                  "--points", "1000000", "--repeat", "1"] + extra)
        return float(re.search(r" ([0-9.]+) s ", line).group(1)), int(line.split()[0])

    measures = {
        "nbl.sweep, 1 core": lambda: py(SWEEP % 1, args.core),
        "nblsweep CSV to /dev/null, 1 core": lambda: tool(args.core, "1"),
        "NumPy yardstick, all points at once, 1 core": lambda: yardstick(False),
        "NumPy yardstick, blocks of 2^16 points, 1 core": lambda: yardstick(True),
        "nbl.sweep, 8 pinned cores (jobs=8)": lambda: py(SWEEP % 8, args.cores),
        "nblsweep CSV to /dev/null, 8 pinned cores": lambda: tool(args.cores, "8"),
        "8 one-core nbl.sweep at once, one a core": one_core_sweeps_at_once,
        "nbl.run, one point, 1 core": lambda: py(RUN, args.core),
    }
    best = {name: None for name in measures}
    for _ in range(args.runs):
        for name, measure in measures.items():
            seconds, points = measure()
            if best[name] is None or seconds / points < best[name]:
                best[name] = seconds / points
    load = os.getloadavg()[0]
    print("minimum of %d runs each, alternating; load average %.1f on %d cores" %
          (args.runs, load, os.cpu_count()))
    for name, per_point in best.items():
        unit = "us a call" if name.startswith("nbl.run") else "ns a point"
        scale = 1e6 if name.startswith("nbl.run") else 1e9
        print("  %-48s %8.1f %s" % (name, per_point * scale, unit))
    one = best["nbl.sweep, 1 core"]
    print("  nbl.sweep against nblsweep with CSV: %.2f times as fast" %
          (best["nblsweep CSV to /dev/null, 1 core"] / one))
    print("  nbl.sweep against the NumPy yardstick: %.2f (at once), %.2f (blocks) times as fast" %
          (best["NumPy yardstick, all points at once, 1 core"] / one,
           best["NumPy yardstick, blocks of 2^16 points, 1 core"] / one))
    print("  on 8 cores: nbl.sweep %.2f times one core, nblsweep %.2f; "
          "8 one-core sweeps at once %.2f (the machine's own for this work)" %
          (one / best["nbl.sweep, 8 pinned cores (jobs=8)"],
           best["nblsweep CSV to /dev/null, 1 core"] /
           best["nblsweep CSV to /dev/null, 8 pinned cores"],
           one / best["8 one-core nbl.sweep at once, one a core"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
