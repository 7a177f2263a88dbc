"""A hand-written penetration map in plain Python, as an analyst would make one
without our tools: the comparison point for the sweep benchmarks.

It is not our model and does not agree with it numerically; it does the same
kind and amount of work per point. Each point of the grid costs exactly:

- ten look-ups, each one bisect.bisect_right in a table of 30 entries and a
  linear interpolation (6 float operations: 3 subtractions, 1 multiplication,
  1 division, 1 addition; these 60 are not in the count below);
- 45 float operations (+, -, *, /) in the penetration arithmetic itself,
  counted line by line in penetration_row (comparisons are not counted);
- one math.pow, two math.sqrt, one math.cos and one math.atan;
- one CSV row of 13 fields made with %-formatting and written to the output.

The grid is obliquity (0 to 80 degrees) by striking velocity (10 to 3500
ft/sec), both evenly spaced with their ends included. For about N points it
takes round(sqrt(N)) obliquities and round(N / that) velocities (at least one
of each), so N = 100000 gives 316 x 316 = 99856 points. The exact count is
printed on stderr at the end. Grid values are worked out once, before the
loop, so they add nothing to the work per point.

usage: python3 bench/yardstick.py --points N [--out FILE]   (default stdout)
"""
import argparse
import bisect
import math
import sys

# The tables below are made up for this benchmark: smooth curves of realistic
# magnitudes, 30 entries each, not taken from any published source.

# Obliquity, degrees from the plate normal.
OBLIQUITY_DEG = [
    0.0, 3.0, 6.0, 9.0, 12.0, 15.0, 18.0, 21.0, 24.0, 27.0, 30.0, 33.0, 36.0, 39.0, 42.0, 45.0,
    48.0, 51.0, 54.0, 57.0, 60.0, 63.0, 66.0, 69.0, 72.0, 75.0, 78.0, 81.0, 84.0, 87.0
]
# Rise of the limit with obliquity beyond the longer path through the plate.
OBLIQUITY_FACTOR = [
    1.0, 1.0, 1.001, 1.002, 1.005, 1.009, 1.015, 1.022, 1.032, 1.043, 1.056, 1.072, 1.091,
    1.112, 1.136, 1.162, 1.192, 1.224, 1.26, 1.3, 1.343, 1.389, 1.439, 1.493, 1.55, 1.612,
    1.678, 1.747, 1.822, 1.9
]
# Fraction of the cap's help lost with obliquity.
CAP_LOSS = [
    0.08, 0.08063, 0.08219, 0.08455, 0.08763, 0.09141, 0.09584, 0.1009, 0.1066, 0.1129, 0.1197,
    0.1272, 0.1352, 0.1437, 0.1528, 0.1624, 0.1726, 0.1832, 0.1944, 0.2061, 0.2183, 0.231,
    0.2442, 0.2579, 0.2721, 0.2867, 0.3018, 0.3174, 0.3335, 0.35
]
# Nose-first limit over the true limit, from nose damage at obliquity.
NOSE_SHATTER = [
    1.0, 1.0, 1.001, 1.003, 1.005, 1.007, 1.011, 1.015, 1.019, 1.024, 1.03, 1.036, 1.043, 1.05,
    1.058, 1.067, 1.076, 1.086, 1.096, 1.107, 1.119, 1.131, 1.144, 1.157, 1.171, 1.186, 1.201,
    1.217, 1.233, 1.25
]
# Share of the normal velocity in the energy-based limit.
ENERGY_SHARE = [
    0.0, 0.005763, 0.0163, 0.02995, 0.0461, 0.06443, 0.0847, 0.1067, 0.1304, 0.1556, 0.1822,
    0.2102, 0.2396, 0.2701, 0.3019, 0.3348, 0.3688, 0.4039, 0.4401, 0.4773, 0.5155, 0.5546,
    0.5947, 0.6357, 0.6776, 0.7204, 0.764, 0.8085, 0.8539, 0.9
]
# Plate thickness along the shell's path over the shell's diameter, calibres.
TD_RATIO = [
    0.7, 0.83, 0.96, 1.09, 1.22, 1.35, 1.48, 1.61, 1.74, 1.87, 2.0, 2.13, 2.26, 2.39, 2.52,
    2.65, 2.78, 2.91, 3.04, 3.17, 3.3, 3.43, 3.56, 3.69, 3.82, 3.95, 4.08, 4.21, 4.34, 4.47
]
# Correction of the power law for thick plates.
THICKNESS_FACTOR = [
    1.06, 1.039, 1.021, 1.005, 0.9897, 0.9764, 0.9644, 0.9537, 0.9441, 0.9354, 0.9277, 0.9207,
    0.9145, 0.9089, 0.9039, 0.8994, 0.8953, 0.8917, 0.8885, 0.8855, 0.8829, 0.8806, 0.8784,
    0.8766, 0.8749, 0.8733, 0.872, 0.8707, 0.8696, 0.8686
]
# Scale effect: thick plates are relatively tougher.
SCALE_FACTOR = [
    1.0, 1.012, 1.022, 1.031, 1.038, 1.045, 1.05, 1.054, 1.058, 1.061, 1.064, 1.067, 1.069,
    1.07, 1.072, 1.073, 1.074, 1.075, 1.076, 1.076, 1.077, 1.077, 1.078, 1.078, 1.078, 1.079,
    1.079, 1.079, 1.079, 1.079
]
# Velocity, ft/sec.
VELOCITY_FPS = [
    0.0, 125.0, 250.0, 375.0, 500.0, 625.0, 750.0, 875.0, 1000.0, 1125.0, 1250.0, 1375.0,
    1500.0, 1625.0, 1750.0, 1875.0, 2000.0, 2125.0, 2250.0, 2375.0, 2500.0, 2625.0, 2750.0,
    2875.0, 3000.0, 3125.0, 3250.0, 3375.0, 3500.0, 3625.0
]
# Plate quality against the striking velocity (strain-rate hardening).
QUALITY_FACTOR = [
    0.97, 0.9721, 0.9741, 0.9762, 0.9783, 0.9803, 0.9824, 0.9845, 0.9866, 0.9886, 0.9907,
    0.9928, 0.9948, 0.9969, 0.999, 1.001, 1.003, 1.005, 1.007, 1.009, 1.011, 1.013, 1.016,
    1.018, 1.02, 1.022, 1.024, 1.026, 1.028, 1.03
]
# Tangent of the extra turn of the shell against the normal velocity.
YAW_TANGENT = [
    0.15, 0.1331, 0.1185, 0.1057, 0.09459, 0.08492, 0.0765, 0.06917, 0.0628, 0.05725, 0.05242,
    0.04821, 0.04455, 0.04137, 0.0386, 0.03619, 0.03409, 0.03226, 0.03067, 0.02929, 0.02808,
    0.02703, 0.02612, 0.02533, 0.02464, 0.02404, 0.02351, 0.02306, 0.02266, 0.02232
]
# Striking velocity over the true limit.
V_OVER_NBL = [
    0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4,
    3.6, 3.8, 4.0, 4.2, 4.4, 4.6, 4.8, 5.0, 5.2, 5.4, 5.6, 5.8
]
# Share of the energy-balance residual velocity kept after the plug is punched out.
RESIDUAL_FRACTION = [
    0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.232, 0.4074, 0.5399, 0.64, 0.7157, 0.7729, 0.8162, 0.8489,
    0.8736, 0.8922, 0.9063, 0.917, 0.9251, 0.9312, 0.9358, 0.9392, 0.9419, 0.9438, 0.9454,
    0.9465, 0.9473, 0.948, 0.9485, 0.9489
]
# How strongly the shell turns towards the normal in the plate.
EXIT_DEFLECTION = [
    1.2, 1.062, 0.9449, 0.8459, 0.7621, 0.6911, 0.6311, 0.5803, 0.5372, 0.5008, 0.47, 0.4439,
    0.4218, 0.4031, 0.3873, 0.3739, 0.3625, 0.3529, 0.3448, 0.3379, 0.3321, 0.3272, 0.323,
    0.3195, 0.3165, 0.314, 0.3118, 0.31, 0.3085, 0.3072
]

# The shell and the plate of the map.
SHELL_DIAMETER_IN = 8.0
SHELL_WEIGHT_LB = 260.0
PLATE_IN = 6.0
NBL_CONSTANT = 1540.0  # ft/sec at 1 calibre along the path
G_FPS2 = 32.174
DEG_TO_RAD = math.pi / 180.0
RAD_TO_DEG = 180.0 / math.pi

HEADER = "obliquity,velocity,NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,KEDENSITY,ENERGYNBL,EX,DEF,VR\n"
ROW = "%.2f,%.1f,%.0f,%.0f,%.0f,%d,%.4f,%s,%.0f,%.0f,%.1f,%.1f,%.0f\n"


def lookup(xs, ys, x):
    """Linear interpolation in a table; the end values outside it."""
    i = bisect.bisect_right(xs, x)
    if i == 0:
        return ys[0]
    if i == len(xs):
        return ys[-1]
    x0 = xs[i - 1]
    y0 = ys[i - 1]
    return y0 + (ys[i] - y0) * (x - x0) / (xs[i] - x0)  # 6 float operations


def penetration_row(obliquity, velocity):
    """One point of the map as a CSV row. The numbers at the ends of the lines
    count the float operations: 45 in all."""
    theta = obliquity * DEG_TO_RAD  # 1
    cos_ob = math.cos(theta)
    path_in = PLATE_IN / cos_ob  # 1
    t_over_d = path_in / SHELL_DIAMETER_IN  # 1
    v_normal = velocity * cos_ob  # 1 (4)

    ob_factor = lookup(OBLIQUITY_DEG, OBLIQUITY_FACTOR, obliquity)
    cap_loss = lookup(OBLIQUITY_DEG, CAP_LOSS, obliquity)
    shatter = lookup(OBLIQUITY_DEG, NOSE_SHATTER, obliquity)
    energy_share = lookup(OBLIQUITY_DEG, ENERGY_SHARE, obliquity)
    thickness_factor = lookup(TD_RATIO, THICKNESS_FACTOR, t_over_d)
    scale_factor = lookup(TD_RATIO, SCALE_FACTOR, t_over_d)
    quality = lookup(VELOCITY_FPS, QUALITY_FACTOR, velocity)
    yaw_tangent = lookup(VELOCITY_FPS, YAW_TANGENT, v_normal)

    # De Marre-style power law on the thickness along the path, less part of the cap's help.
    nbl_m79 = (NBL_CONSTANT * math.pow(t_over_d, 0.7) * thickness_factor * scale_factor
               * (1.0 - cap_loss * 0.25))  # 6 (10)
    nbl_true = nbl_m79 * ob_factor * quality  # 2 (12)
    nbl_nose_first = nbl_true * (1.0 + cap_loss) * shatter  # 3 (15)
    v_over_nbl = velocity / nbl_true  # 1 (16)

    residual_fraction = lookup(V_OVER_NBL, RESIDUAL_FRACTION, v_over_nbl)
    exit_tangent = lookup(V_OVER_NBL, EXIT_DEFLECTION, v_over_nbl)

    if velocity < nbl_true:
        penmode, verdict = 0, "none"
    elif velocity < nbl_nose_first:
        penmode, verdict = 1, "base-first"
    else:
        penmode, verdict = -2, "nose-first"

    # Kinetic energy (ft-lb) per cubic inch of plate under the shell's cross-section.
    ke_density = (0.5 * SHELL_WEIGHT_LB / G_FPS2 * velocity * velocity
                  / (0.7854 * SHELL_DIAMETER_IN * SHELL_DIAMETER_IN * path_in))  # 8 (24)
    # Energy limit: the true limit blended with the normal velocity.
    energy_nbl = math.sqrt(nbl_true * nbl_true * (1.0 - energy_share)
                           + v_normal * v_normal * energy_share)  # 6 (30)
    # Residual velocity by the energy balance, never below zero.
    ratio = nbl_true / velocity  # 1 (31)
    left = 1.0 - ratio * ratio  # 2 (33)
    if left < 0.0:
        left = 0.0
    residual = velocity * math.sqrt(left) * residual_fraction  # 2 (35)
    # Exit obliquity (degrees from the normal) and deflection.
    exit_ob = math.atan((exit_tangent + yaw_tangent) * (1.0 - cos_ob) / cos_ob) * RAD_TO_DEG  # 5 (40)
    deflection = (obliquity - exit_ob) * 0.5 + (shatter - 1.0) * 2.0  # 5 (45)

    return ROW % (obliquity, velocity, nbl_m79, nbl_true, nbl_nose_first, penmode, v_over_nbl,
                  verdict, ke_density, energy_nbl, exit_ob, deflection, residual)


def even_steps(lo, hi, count):
    """count evenly spaced values from lo to hi, both ends included."""
    if count == 1:
        return [lo]
    step = (hi - lo) / (count - 1)
    return [lo + step * i for i in range(count)]


def main():
    parser = argparse.ArgumentParser(description="Penetration map by hand, for comparison.")
    parser.add_argument("--points", type=int, required=True, help="about how many grid points")
    parser.add_argument("--out", help="CSV file (default stdout)")
    args = parser.parse_args()
    if args.points < 1:
        parser.error("--points must be at least 1")

    n_obliquity = max(1, round(math.sqrt(args.points)))
    n_velocity = max(1, round(args.points / n_obliquity))
    obliquities = even_steps(0.0, 80.0, n_obliquity)
    velocities = even_steps(10.0, 3500.0, n_velocity)

    out = open(args.out, "w", newline="") if args.out else sys.stdout
    out.write(HEADER)
    rows = 0
    for obliquity in obliquities:
        for velocity in velocities:
            out.write(penetration_row(obliquity, velocity))
            rows += 1
    if out is not sys.stdout:
        out.close()
    print("%d points (%d obliquities x %d velocities)" % (rows, n_obliquity, n_velocity),
          file=sys.stderr)


if __name__ == "__main__":
    main()
