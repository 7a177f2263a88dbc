"""The hand-written penetration map of yardstick.py as an analyst would write
it with NumPy: the comparison point for the sweep and for the Python module.

The arithmetic is yardstick.py's, operation for operation (its tables, its
ten look-ups, its 45 float operations, one pow, two sqrt, one cos and one
atan per point), vectorised over all points. What depends only on the
obliquity (the outer input, one value per row of the grid) is worked out
once per row: the path through the plate, T/D and its look-ups, the M79-style
limit and the KE density's divisor. Everything that depends on the striking
velocity is worked out per point. Look-ups are numpy.interp, which is the
plain yardstick's linear interpolation with the end values outside a table.

It writes no text: the figure it reports is the time to compute every value
of every point. By default every point at once, in whole-grid arrays, as a
notebook would; --block-points B computes blocks of whole rows of about B
points each instead (2^16 keeps the arrays in the cache and is about twice
as fast at 10^7 points), the best a careful NumPy script does. The grid is
yardstick.py's: for about N points,
round(sqrt(N)) obliquities from 0 to 80 degrees and round(N / that)
velocities from 10 to 3500 ft/sec, both ends included, unless --obliquities
and --velocities give the two counts.

--check compares a sample of points with yardstick.py's penetration_row, cell
for cell in its printed form, and fails on a difference.

usage: /usr/bin/python3 bench/yardstick_numpy.py --points N [--block-points B] [--repeat K]
       [--check]
prints one line: points, seconds (the best of K), nanoseconds per point.
"""
import argparse
import math
import os
import sys
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import yardstick as plain  # noqa: E402  (the tables, constants and the row by hand)

# Verdict codes of the rows: none, base-first, nose-first.
VERDICT_WORDS = np.array(["none", "base-first", "nose-first"])

TABLES = {name: np.array(getattr(plain, name), dtype=np.float64) for name in (
    "OBLIQUITY_DEG", "OBLIQUITY_FACTOR", "CAP_LOSS", "NOSE_SHATTER", "ENERGY_SHARE", "TD_RATIO",
    "THICKNESS_FACTOR", "SCALE_FACTOR", "VELOCITY_FPS", "QUALITY_FACTOR", "YAW_TANGENT",
    "V_OVER_NBL", "RESIDUAL_FRACTION", "EXIT_DEFLECTION")}


def lookup(xs, ys, x):
    return np.interp(x, TABLES[xs], TABLES[ys])


def row_parts(obliquity):
    """What each row (one obliquity) needs, for every row at once."""
    theta = obliquity * plain.DEG_TO_RAD
    cos_ob = np.cos(theta)
    path_in = plain.PLATE_IN / cos_ob
    t_over_d = path_in / plain.SHELL_DIAMETER_IN
    cap_loss = lookup("OBLIQUITY_DEG", "CAP_LOSS", obliquity)
    shatter = lookup("OBLIQUITY_DEG", "NOSE_SHATTER", obliquity)
    nbl_m79 = (plain.NBL_CONSTANT * np.power(t_over_d, 0.7)
               * lookup("TD_RATIO", "THICKNESS_FACTOR", t_over_d)
               * lookup("TD_RATIO", "SCALE_FACTOR", t_over_d) * (1.0 - cap_loss * 0.25))
    return {
        "obliquity": obliquity,
        "cos_ob": cos_ob,
        "ob_factor": lookup("OBLIQUITY_DEG", "OBLIQUITY_FACTOR", obliquity),
        "cap_loss": cap_loss,
        "shatter": shatter,
        "energy_share": lookup("OBLIQUITY_DEG", "ENERGY_SHARE", obliquity),
        "nbl_m79": nbl_m79,
        # The KE density's divisor, the same for every velocity of the row.
        "ke_area": 0.7854 * plain.SHELL_DIAMETER_IN * plain.SHELL_DIAMETER_IN * path_in,
    }


def block_values(rows, velocity):
    """Every value of the points of some rows (columns of `rows`, shape (r, 1))
    at every velocity (shape (v,)): arrays of shape (r, v)."""
    cos_ob = rows["cos_ob"]
    v_normal = velocity * cos_ob
    quality = lookup("VELOCITY_FPS", "QUALITY_FACTOR", velocity)
    yaw_tangent = lookup("VELOCITY_FPS", "YAW_TANGENT", v_normal)
    nbl_true = rows["nbl_m79"] * rows["ob_factor"] * quality
    nbl_nose_first = nbl_true * (1.0 + rows["cap_loss"]) * rows["shatter"]
    v_over_nbl = velocity / nbl_true
    residual_fraction = lookup("V_OVER_NBL", "RESIDUAL_FRACTION", v_over_nbl)
    exit_tangent = lookup("V_OVER_NBL", "EXIT_DEFLECTION", v_over_nbl)
    verdict = (velocity >= nbl_true).astype(np.int8) + (velocity >= nbl_nose_first)
    penmode = np.choose(verdict, [0, 1, -2])
    ke_density = 0.5 * plain.SHELL_WEIGHT_LB / plain.G_FPS2 * velocity * velocity / rows["ke_area"]
    share = rows["energy_share"]
    energy_nbl = np.sqrt(nbl_true * nbl_true * (1.0 - share) + v_normal * v_normal * share)
    ratio = nbl_true / velocity
    left = np.maximum(1.0 - ratio * ratio, 0.0)
    residual = velocity * np.sqrt(left) * residual_fraction
    exit_ob = np.arctan((exit_tangent + yaw_tangent) * (1.0 - cos_ob) / cos_ob) * plain.RAD_TO_DEG
    deflection = (rows["obliquity"] - exit_ob) * 0.5 + (rows["shatter"] - 1.0) * 2.0
    return {
        "NBLM79": np.broadcast_to(rows["nbl_m79"], nbl_true.shape), "NBLTRUE": nbl_true,
        "NBLNF": nbl_nose_first, "PENMODE": penmode, "VTN": v_over_nbl, "VERDICT": verdict,
        "KEDENSITY": ke_density, "ENERGYNBL": energy_nbl, "EX": exit_ob, "DEF": deflection,
        "VR": residual,
    }


def grid(points, obliquities=None, velocities=None):
    n_obliquity = obliquities or max(1, round(math.sqrt(points)))
    n_velocity = velocities or max(1, round(points / n_obliquity))
    return (np.array(plain.even_steps(0.0, 80.0, n_obliquity)),
            np.array(plain.even_steps(10.0, 3500.0, n_velocity)))


def compute(obliquity, velocity, block_points=0, keep=None):
    """Every point, at once or block by block of whole rows of about
    `block_points`; `keep(first_row, values)` sees each block's values when
    given."""
    parts = row_parts(obliquity)
    rows_per_block = max(1, block_points // len(velocity)) if block_points else len(obliquity)
    for first in range(0, len(obliquity), rows_per_block):
        block = {name: value[first:first + rows_per_block, None] for name, value in parts.items()}
        values = block_values(block, velocity)
        if keep:
            keep(first, values)


def check(obliquity, velocity, samples=2000):
    """A sample of points against yardstick.py's own rows, as printed."""
    rng = np.random.default_rng(1)
    chosen = {(int(rng.integers(len(obliquity))), int(rng.integers(len(velocity))))
              for _ in range(samples)}
    chosen |= {(0, 0), (len(obliquity) - 1, len(velocity) - 1)}
    differences = 0

    def keep(first, values):
        nonlocal differences
        for i, j in chosen:
            r = i - first
            if not 0 <= r < values["NBLTRUE"].shape[0]:
                continue
            v = {name: values[name][r, j] for name in values}
            row = plain.ROW % (obliquity[i], velocity[j], v["NBLM79"], v["NBLTRUE"], v["NBLNF"],
                               v["PENMODE"], v["VTN"], VERDICT_WORDS[v["VERDICT"]],
                               v["KEDENSITY"], v["ENERGYNBL"], v["EX"], v["DEF"], v["VR"])
            expected = plain.penetration_row(float(obliquity[i]), float(velocity[j]))
            if row != expected:
                differences += 1
                if differences <= 5:
                    print("differs:\n  numpy %s  plain %s" % (row, expected), end="",
                          file=sys.stderr)

    compute(obliquity, velocity, 1 << 16, keep)
    print("checked %d points against yardstick.py: %d differ" % (len(chosen), differences),
          file=sys.stderr)
    return differences == 0


def main():
    parser = argparse.ArgumentParser(description="Penetration map with NumPy, for comparison.")
    parser.add_argument("--points", type=int, required=True, help="about how many grid points")
    parser.add_argument("--obliquities", type=int, help="rows of the grid (default: from N)")
    parser.add_argument("--velocities", type=int, help="points of a row (default: from N)")
    parser.add_argument("--block-points", type=int, default=0,
                        help="points a block of rows holds (default: every point at once)")
    parser.add_argument("--repeat", type=int, default=3, help="runs; the best is reported")
    parser.add_argument("--check", action="store_true", help="compare with yardstick.py")
    args = parser.parse_args()
    if args.points < 1 or args.repeat < 1:
        parser.error("--points and --repeat must be at least 1")
    obliquity, velocity = grid(args.points, args.obliquities, args.velocities)
    if args.check and not check(obliquity, velocity):
        return 1
    best = math.inf
    for _ in range(args.repeat):
        start = time.perf_counter()
        compute(obliquity, velocity, args.block_points)
        best = min(best, time.perf_counter() - start)
    points = len(obliquity) * len(velocity)
    print("%d points (%d obliquities x %d velocities) %s %.6f s %.1f ns/point" %
          (points, len(obliquity), len(velocity),
           "in blocks of %d points" % args.block_points if args.block_points else "at once",
           best, 1e9 * best / points))
    return 0


if __name__ == "__main__":
    sys.exit(main())
