#!/usr/bin/env python3
"""The proof that the WebAssembly build writes the native number texts.

Runs the WebAssembly number proof under Node and the native one side by side, in parallel
processes, and compares their digests block by block: the page's seven-digit text and the
shortest text of single-precision bit patterns (every one of the 2^32, or a sample spread over
them by a stride), and the one-decimal text of a sample of doubles. The WebAssembly side also
compares each text with its C library's; every difference and the figures are printed, and the
exit status is 1 on any difference.

usage: number_proof.py NATIVE_PROOF WEB_PROOF_JS [--jobs N] [--sample COUNT]
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import time

BLOCK = 1 << 24
PATTERNS = 1 << 32
DOUBLES = 1 << 28  # the one-decimal sample of the full proof
SHORTEST_REFERENCE_EVERY = 8  # the C library's search is slow: one pattern in 8 in the full proof


def run(command):
    started = time.monotonic()
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode not in (0, 1) or (done.returncode == 1 and "difference" not in done.stdout):
        raise RuntimeError(f"{' '.join(command)}: status {done.returncode}\n{done.stderr}")
    return done.stdout, time.monotonic() - started


def tasks(sample):
    """(kind, arguments, offset of its first block) for every run of a proof program."""
    if sample:
        # In pieces of at most a block, so that the processes share the work.
        stride = PATTERNS // sample | 1
        piece = min(BLOCK, -(-sample // 8))
        for block, first in enumerate(range(0, sample, piece)):
            count = str(min(piece, sample - first))
            yield "floats", ["floats", str(first * stride), count, str(stride)], block
            yield "doubles", ["doubles", str(first), count], block
        return
    for block in range(PATTERNS // BLOCK):
        first = block * BLOCK
        yield "floats", ["floats", str(first), str(BLOCK), "1", str(SHORTEST_REFERENCE_EVERY)], block
    for block in range(DOUBLES // BLOCK):
        yield "doubles", ["doubles", str(block * BLOCK), str(BLOCK)], block


def parse(output, offset):
    """Digest lines keyed by (kind, block), the C library tallies and the differences shown."""
    digests, tallies, shown = {}, {}, []
    for line in output.splitlines():
        words = line.split()
        if words[0] in ("floats", "doubles"):
            digests[(words[0], int(words[1]) + offset)] = tuple(words[2:])
        elif words[0] == "checked":
            tallies[words[1]] = (int(words[2]), int(words[3]))
        else:
            shown.append(line)
    return digests, tallies, shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("native")
    parser.add_argument("web")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--sample", type=int, default=0,
                        help="this many bit patterns and doubles instead of the full proof")
    args = parser.parse_args()
    for program in (args.native, args.web):
        if not os.path.isfile(program):
            print(f"number_proof.py: {program} is missing; `make test` and `make check-format-web` "
                  "build it", file=sys.stderr)
            return 2

    started = time.monotonic()
    jobs = list(tasks(args.sample))
    native, web = {}, {}
    tallies = {}
    shown = []
    seconds = {"native": 0.0, "web": 0.0}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = {}
        for kind, arguments, offset in jobs:
            runs[pool.submit(run, [args.native] + arguments)] = ("native", offset)
            runs[pool.submit(run, ["node", args.web] + arguments)] = ("web", offset)
        for future in concurrent.futures.as_completed(runs):
            side, offset = runs[future]
            output, spent = future.result()
            seconds[side] += spent
            digests, counts, lines = parse(output, offset)
            (native if side == "native" else web).update(digests)
            if side == "web":
                shown += lines
                for name, (checked, differences) in counts.items():
                    total = tallies.get(name, (0, 0))
                    tallies[name] = (total[0] + checked, total[1] + differences)

    failed = False
    texts = [("floats", 0, "page text", "bit patterns"), ("floats", 1, "shortest text", "bit patterns"),
             ("doubles", 0, "one-decimal text", "doubles")]
    patterns = args.sample or PATTERNS
    doubles = args.sample or DOUBLES
    for kind, index, name, what in texts:
        keys = sorted(k for k in native if k[0] == kind)
        unequal = [k[1] for k in keys if web.get(k, ())[index:index + 1] != native[k][index:index + 1]]
        missing = [k[1] for k in keys if k not in web]
        count = patterns if kind == "floats" else doubles
        print(f"{name}: {count} {what}, {len(keys)} blocks; digests unequal to std::to_chars's in "
              f"{len(unequal)} blocks{' ' + str(unequal[:10]) if unequal else ''}")
        failed |= bool(unequal or missing or not keys)
    references = {"page": "\"%.7G\"", "shortest": "search with \"%.*e\" and strtof",
                  "one-decimal": "\"%.1f\""}
    for name, (checked, differences) in sorted(tallies.items()):
        print(f"{name} text against the C library's {references[name]}: {checked} compared, "
              f"{differences} differences")
        failed |= differences > 0
    for line in shown:
        print(line)
    print(f"time: {time.monotonic() - started:.1f} s on {args.jobs} processes "
          f"(Node {seconds['web']:.0f} s, native {seconds['native']:.0f} s of process time)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
