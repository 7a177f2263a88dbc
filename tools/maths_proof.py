#!/usr/bin/env python3
"""The proof that the WebAssembly build's library functions give the native stored values.

For every call site of the model's double-precision library functions (nbl_maths_proof sites),
runs the WebAssembly side under Node and then the native side, piece by piece in parallel
processes, each piece's results passing through a file, over the site's arguments (every one, or a sample spread over them by a stride), and
prints for each function where musl and the correctly rounded evaluation differ from glibc and
where the WebAssembly model does, as doubles and as the values the model stores. Exit status 1
when the WebAssembly model stores a value the native one does not, when the correctly rounded
evaluation differs between the builds, or when its rounding is uncertain.

usage: maths_proof.py NATIVE_PROOF WEB_PROOF_JS WORK_DIR [--jobs N] [--sample COUNT]
"""
import argparse
import collections
import concurrent.futures
import os
import shutil
import subprocess
import sys
import time

PIECE = 1 << 22  # arguments a pair of processes takes at a time, through a file
SHOWN = 3


def sites(native):
    listed = subprocess.run([native, "sites"], capture_output=True, text=True, check=True).stdout
    for line in listed.splitlines():
        name, count, exact, what = line.split(" ", 3)
        yield name, int(count), exact == "1", what


def pieces(count, sample):
    """(first, count, stride) pieces covering the arguments, or a sample of them."""
    stride = max(1, count // sample) if sample else 1
    total = -(-count // stride)
    for k in range(0, total, PIECE):
        yield k * stride, min(PIECE, total - k), stride


def run_piece(native, web, work, site, first, count, stride, number):
    results = os.path.join(work, f"{site}-{number}.bin")
    arguments = [site, str(first), str(count), str(stride), results]
    try:
        writer = subprocess.run(["node", web, "values"] + arguments, capture_output=True, text=True)
        if writer.returncode != 0:
            raise RuntimeError(f"{site} {first}: web status {writer.returncode} {writer.stderr[-500:]}")
        reader = subprocess.run([native, "compare"] + arguments, capture_output=True, text=True)
        if reader.returncode != 0:
            raise RuntimeError(f"{site} {first}: native status {reader.returncode} {reader.stderr[-500:]}")
    finally:
        if os.path.exists(results):
            os.unlink(results)
    return reader.stdout


def parse(output, tallies, examples, arguments):
    key = None
    for line in output.splitlines():
        if line.startswith("  "):
            if len(examples[key]) < SHOWN:
                examples[key].append(line.strip())
            continue
        words = line.split(" ")
        if words[1] == "arguments":
            arguments[words[0]] += int(words[2])
            continue
        # SITE function|stored|pairs "NAME WORDS" WHAT COUNT [SCANNED]
        site, kind = words[0], words[1]
        rest = line.split(" ", 2)[2]
        name = rest[1:rest.index('"', 1)]
        what, count, *scanned = rest[rest.index('"', 1) + 2:].split(" ")
        key = (site, kind, name, what)
        tallies[key] += int(count)
        if scanned:
            tallies[(site, kind, name, "scanned")] += int(scanned[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("work")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--sample", type=int, default=0,
                        help="about this many arguments of each site instead of every one")
    args = parser.parse_args()
    for program in (args.native, args.web):
        if not os.path.isfile(program):
            print(f"maths_proof.py: {program} is missing; `make test` and `make check-web-maths` "
                  "build it", file=sys.stderr)
            return 2
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)

    started = time.monotonic()
    listed = list(sites(args.native))
    tallies, examples = collections.Counter(), collections.defaultdict(list)
    arguments = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = []
        for name, count, _, _ in listed:
            for number, (first, n, stride) in enumerate(pieces(count, args.sample)):
                futures.append(pool.submit(run_piece, args.native, args.web, args.work, name,
                                           first, n, stride, number))
        for future in concurrent.futures.as_completed(futures):
            parse(future.result(), tallies, examples, arguments)

    failed = False
    words = {"musl": "musl", "correctly-rounded": "correctly rounded", "web-model": "the web model"}
    for name, count, exact, what in listed:
        print(f"{name}: {what}; {arguments[name]} of {count} arguments")
        functions = sorted({k[2] for k in tallies if k[0] == name and k[1] == "function"
                            and k[2] != "all"})
        for kind in ("function", "stored"):
            for f in sorted({k[2] for k in tallies if k[0] == name and k[1] == kind} - {"all"}):
                shown = [w for w in ("musl", "correctly-rounded", "web-model")
                         if w != "correctly-rounded" or exact]
                parts = [f"{words[w]} {tallies[(name, kind, f, w)]}" for w in shown]
                label = f"{f}(), doubles" if kind == "function" else f"stored {f}"
                print(f"  {label} unequal to glibc's: " + ", ".join(parts))
                for w in shown:
                    for example in examples[(name, kind, f, w)]:
                        print(f"    {words[w]}: {example}")
                if kind == "stored":
                    failed |= tallies[(name, kind, f, "web-model")] > 0
            if kind == "function" and exact:
                same = sum(tallies[(name, "function", f, "correctly-rounded-web")] for f in functions)
                print(f"  correctly rounded in WebAssembly unequal to native: {same}; "
                      f"uncertain roundings: {tallies[(name, 'function', 'all', 'uncertain')]}")
                failed |= same > 0 or tallies[(name, "function", "all", "uncertain")] > 0
                for example in examples[(name, "function", "all", "uncertain")]:
                    print(f"    uncertain: {example}")
        if (name, "pairs", "VR printed", "scanned") in tallies:
            d = tallies[(name, "pairs", "VR printed", "web-model")]
            print(f"  VR as the page prints it, for every such DEFRAD of the web model and every "
                  f"W2 beside a rounding point ({tallies[(name, 'pairs', 'VR printed', 'scanned')]}"
                  f" pairs): unequal to glibc's at {d}")
            failed |= d > 0
        native_model = tallies[(name, "function", "all", "native-model")]
        failed |= native_model > 0
        if native_model:
            print(f"  the native model unequal to glibc's: {native_model}")
    print(f"time: {time.monotonic() - started:.1f} s on {args.jobs} processes")
    shutil.rmtree(args.work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
