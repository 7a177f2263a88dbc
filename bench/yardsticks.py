"""nblsweep against the two yardsticks, side by side in one run: the map
`make bench` times (striking velocity against obliquity, 0.3-inch plate,
windscreen and hood) at 10^6 and 10^7 points, each measurement a process of
its own pinned with taskset, the runs alternating, the minimum of each kept.

  nblsweep writing its CSV to /dev/null, whole process: on one core (--jobs 1)
  and on 8 pinned cores (--jobs 8), wall and CPU time;
  bench/yardstick_numpy.py, every point at once in whole-grid arrays as a
  notebook would, and in blocks of 2^16 points, the best a careful script
  does: its own figure for the computation alone (no text, no start-up), on
  one core;
  bench/yardstick.py, plain Python writing its CSV to /dev/null, whole
  process, on one core (a single run at 10^7 points: about a minute).

Both yardsticks run under /usr/bin/python3 (Debian's, with NumPy), whose path
and version are printed first, with the machine and its load.

usage: /usr/bin/python3 bench/yardsticks.py BUILD_DIR [--runs K] [--cores 0-7]
       [--sizes 1000000,10000000] [--plain-runs K]
"""
import argparse
import os
import platform
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"
FIXED = ["--thickness", "0.3", "--windscreen", "5.1", "--hood", "5.2"]
# The map's two varied inputs at each size: 1000 velocities across, the
# obliquities up.
GRIDS = {
    1000000: ["--vary", "obliquity=0:79.92:0.08", "--vary", "velocity=1:2998:3"],
    10000000: ["--vary", "obliquity=0:79.992:0.008", "--vary", "velocity=1:2998:3"],
}


def first_core(cores):
    return re.split("[,-]", cores)[0]


def core_count(cores):
    count = 0
    for part in cores.split(","):
        low, _, high = part.partition("-")
        count += int(high or low) - int(low) + 1
    return count


def process(command, cores):
    """Wall and CPU seconds of a whole process pinned to `cores`, output to /dev/null."""
    with open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        child = subprocess.Popen(["taskset", "-c", cores] + command, stdout=sink,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        raise SystemExit("failed: %s" % " ".join(command))
    return wall, usage.ru_utime + usage.ru_stime


def machine():
    model = platform.processor() or "unknown processor"
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return "%s, %d processors" % (model, os.cpu_count())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--plain-runs", type=int, default=0,
                        help="runs of the plain yardstick (default: --runs at 10^6, 1 beyond)")
    parser.add_argument("--cores", default="0-7", help="the 8 cores; the first is the one core")
    parser.add_argument("--sizes", default="1000000,10000000")
    args = parser.parse_args()
    nblsweep = os.path.join(args.build, "nblsweep")
    one = first_core(args.cores)
    many = core_count(args.cores)
    sizes = [int(s) for s in args.sizes.split(",")]
    for size in sizes:
        if size not in GRIDS:
            parser.error("--sizes: each of %s" % ", ".join(str(s) for s in GRIDS))
    version = subprocess.run([PYTHON, "--version"], capture_output=True, text=True).stdout.strip()
    print("yardsticks: %s (%s), pinned with taskset; nblsweep on core %s and on cores %s" %
          (PYTHON, version, one, args.cores))
    print("machine: %s; load average before: %.1f" % (machine(), os.getloadavg()[0]))

    def sweep(size, cores, jobs):
        return process([nblsweep, "--jobs", str(jobs)] + FIXED + GRIDS[size], cores)

    def numpy(size, block):
        extra = ["--block-points", "65536"] if block else []
        line = subprocess.run(
            ["taskset", "-c", one, PYTHON, os.path.join(HERE, "yardstick_numpy.py"), "--points",
             str(size), "--repeat", "1"] + extra,
            capture_output=True, text=True, check=True).stdout
        return float(re.search(r" ([0-9.]+) s ", line).group(1)), None

    def plain(size):
        return process([PYTHON, os.path.join(HERE, "yardstick.py"), "--points", str(size),
                        "--out", os.devnull], one)

    for size in sizes:
        measures = {
            "nblsweep CSV, 1 core": lambda: sweep(size, one, 1),
            "nblsweep CSV, %d cores" % many: lambda: sweep(size, args.cores, many),
            "NumPy yardstick at once, 1 core": lambda: numpy(size, False),
            "NumPy yardstick in blocks, 1 core": lambda: numpy(size, True),
        }
        plain_runs = args.plain_runs or (args.runs if size <= 1000000 else 1)
        best = {name: (None, None) for name in list(measures) + ["plain yardstick CSV, 1 core"]}
        for run in range(max(args.runs, plain_runs)):
            todo = dict(measures) if run < args.runs else {}
            if run < plain_runs:
                todo["plain yardstick CSV, 1 core"] = lambda: plain(size)
            for name, measure in todo.items():
                wall, cpu = measure()
                if best[name][0] is None or wall < best[name][0]:
                    best[name] = (wall, cpu)
        print("%d points: minimum of %d runs each (plain yardstick: %d), alternating; "
              "load average after: %.1f" % (size, args.runs, plain_runs, os.getloadavg()[0]))
        for name, (wall, cpu) in best.items():
            cpu_text = "" if cpu is None else ", CPU %.3f s" % cpu
            print("  %-38s %8.3f s  %7.1f ns a point%s" %
                  (name, wall, 1e9 * wall / size, cpu_text))
        ours, ours_cpu = best["nblsweep CSV, 1 core"]
        spread, spread_cpu = best["nblsweep CSV, %d cores" % many]
        print("  nblsweep on 1 core: %.2f (at once) and %.2f (in blocks) times as fast as the "
              "NumPy yardstick without text, %.1f times the plain one" %
              (best["NumPy yardstick at once, 1 core"][0] / ours,
               best["NumPy yardstick in blocks, 1 core"][0] / ours,
               best["plain yardstick CSV, 1 core"][0] / ours))
        print("  nblsweep on %d cores: %.2f times as fast as on 1, CPU time %+.0f %%" %
              (many, ours / spread, 100 * (spread_cpu / ours_cpu - 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
