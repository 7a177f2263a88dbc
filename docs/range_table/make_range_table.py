"""Makes the illustrative range table of a 16-inch, 2,700-lb AP shell fired at
2,500 ft/sec, for the examples of nblzone. It is not any real gun's range
table: it comes from the simple model below and nothing else.

Method:
- A point mass on a flat earth, no wind, no spin or yaw: gravity 32.174
  ft/sec^2 straight down and the drag against the velocity,
      deceleration = 0.5 * rho * v^2 * CD(Mach) * FORM_FACTOR * area / mass,
  with area the cross-section of the 16.0-inch diameter and mass 2,700 lb.
- Drag law: CD against Mach number, a smooth approximation of the shape of the
  drag curves of the standard projectiles used in exterior ballistics (flat at
  about 0.20 below Mach 0.8, a steep transonic rise to a peak of 0.40 near
  Mach 1.2, then a slow fall to 0.26 at Mach 3), written from general
  knowledge of that shape and not copied from any published table; linear
  between the points of DRAG_CURVE. The Mach number uses the speed of sound at
  sea level, 1,116.4 ft/sec, at every height.
- Atmosphere: density 0.0023769 slug/ft^3 at sea level, falling exponentially
  with height with a scale height of 30,000 ft.
- FORM_FACTOR 1.14 scales the drag curve to the shell; it was chosen so that
  the 40,000-yard range needs an elevation of about 40 degrees.
- Integration: classical fourth-order Runge-Kutta, time step 0.01 sec, from
  the muzzle at height 0. The fall of the shot is where the height returns to
  0, interpolated linearly within the last step: range, striking velocity and
  angle of fall (degrees below the horizontal) are taken there.
- Elevations from 0.1 degree up by 0.1 degree until a range of 40,000 yards
  is passed (or 45 degrees is reached); the table gives every 1,000 yards from
  2,000 to 40,000 yards (or as far as the longest range found), each value
  interpolated linearly in range between the two elevations that bracket it.

Output: CSV on stdout with the columns range (yards), velocity (ft/sec, whole
numbers), fall (degrees, 2 decimals) and elevation (degrees, 2 decimals).

usage: python3 docs/range_table/make_range_table.py > docs/range_table/16in_2700lb_2500fps.csv

The same method for another shell: --diameter (inches), --weight (lb),
--velocity (muzzle velocity, ft/sec) and --form-factor, each defaulting to
the 16-inch shell's value above; the README's example of many ships and guns
uses

    python3 docs/range_table/make_range_table.py --diameter 14 --weight 1500 \
        --velocity 2600 > docs/range_table/14in_1500lb_2600fps.csv
"""
import argparse
import math
import sys

DIAMETER_IN = 16.0
WEIGHT_LB = 2700.0
MUZZLE_VELOCITY_FPS = 2500.0
FORM_FACTOR = 1.14

G_FPS2 = 32.174
SEA_LEVEL_DENSITY_SLUG_FT3 = 0.0023769
SCALE_HEIGHT_FT = 30000.0
SOUND_SPEED_FPS = 1116.4
TIME_STEP_S = 0.01

ELEVATION_STEP_DEG = 0.1
MAX_ELEVATION_DEG = 45.0
FIRST_RANGE_YD = 2000
LAST_RANGE_YD = 40000
RANGE_STEP_YD = 1000

# (Mach number, drag coefficient): a smooth approximation, see above.
DRAG_CURVE = [
    (0.00, 0.200),
    (0.70, 0.200),
    (0.80, 0.204),
    (0.90, 0.220),
    (0.95, 0.250),
    (1.00, 0.305),
    (1.05, 0.355),
    (1.10, 0.385),
    (1.20, 0.400),
    (1.35, 0.392),
    (1.50, 0.375),
    (1.75, 0.345),
    (2.00, 0.318),
    (2.50, 0.282),
    (3.00, 0.260),
]


def drag_coefficient(mach):
    """CD at a Mach number, linear between the curve's points, flat beyond its ends."""
    if mach <= DRAG_CURVE[0][0]:
        return DRAG_CURVE[0][1]
    for (m0, cd0), (m1, cd1) in zip(DRAG_CURVE, DRAG_CURVE[1:]):
        if mach <= m1:
            return cd0 + (cd1 - cd0) * (mach - m0) / (m1 - m0)
    return DRAG_CURVE[-1][1]


def derivatives(state, drag_scale):
    """Rates of change of (x, y, vx, vy) in feet and ft/sec."""
    _, y, vx, vy = state
    speed = math.hypot(vx, vy)
    density = SEA_LEVEL_DENSITY_SLUG_FT3 * math.exp(-y / SCALE_HEIGHT_FT)
    k = drag_scale * density * drag_coefficient(speed / SOUND_SPEED_FPS) * speed
    return (vx, vy, -k * vx, -G_FPS2 - k * vy)


def fall_of_shot(elevation_deg, form_factor=None):
    """(range in yards, striking velocity in ft/sec, angle of fall in degrees)
    where the shell comes back to the height of the muzzle."""
    form_factor = FORM_FACTOR if form_factor is None else form_factor
    area_ft2 = math.pi / 4.0 * (DIAMETER_IN / 12.0) ** 2
    mass_slug = WEIGHT_LB / G_FPS2
    drag_scale = 0.5 * form_factor * area_ft2 / mass_slug
    theta = math.radians(elevation_deg)
    state = (0.0, 0.0, MUZZLE_VELOCITY_FPS * math.cos(theta), MUZZLE_VELOCITY_FPS * math.sin(theta))
    h = TIME_STEP_S
    while True:
        k1 = derivatives(state, drag_scale)
        s2 = tuple(s + 0.5 * h * d for s, d in zip(state, k1))
        k2 = derivatives(s2, drag_scale)
        s3 = tuple(s + 0.5 * h * d for s, d in zip(state, k2))
        k3 = derivatives(s3, drag_scale)
        s4 = tuple(s + h * d for s, d in zip(state, k3))
        k4 = derivatives(s4, drag_scale)
        new = tuple(s + h / 6.0 * (a + 2.0 * b + 2.0 * c + d)
                    for s, a, b, c, d in zip(state, k1, k2, k3, k4))
        if new[1] < 0.0 and new[3] < 0.0:
            # Linear within the step to the height 0.
            w = state[1] / (state[1] - new[1])
            x, _, vx, vy = (s + w * (n - s) for s, n in zip(state, new))
            return x / 3.0, math.hypot(vx, vy), math.degrees(math.atan2(-vy, vx))
        state = new


def trajectories():
    """Falls of shot for rising elevations until 40,000 yards is passed or 45 degrees reached:
    a list of (range, velocity, fall, elevation)."""
    falls = []
    step = 1
    while True:
        elevation = step * ELEVATION_STEP_DEG
        if elevation > MAX_ELEVATION_DEG + 1e-9:
            return falls
        falls.append(fall_of_shot(elevation) + (elevation,))
        if falls[-1][0] >= LAST_RANGE_YD:
            return falls
        step += 1


def table_rows(falls):
    """Rows every 1,000 yards, linear in range between the bracketing elevations."""
    rows = []
    target = FIRST_RANGE_YD
    for lower, upper in zip(falls, falls[1:]):
        if upper[0] <= lower[0]:
            break  # past the elevation of longest range
        while target <= LAST_RANGE_YD and lower[0] <= target <= upper[0]:
            w = (target - lower[0]) / (upper[0] - lower[0])
            rows.append((target,) + tuple(a + w * (b - a) for a, b in zip(lower[1:], upper[1:])))
            target += RANGE_STEP_YD
    return rows


def main():
    global DIAMETER_IN, WEIGHT_LB, MUZZLE_VELOCITY_FPS, FORM_FACTOR
    parser = argparse.ArgumentParser(description="An illustrative range table (see above).")
    parser.add_argument("--diameter", type=float, default=DIAMETER_IN, help="inches")
    parser.add_argument("--weight", type=float, default=WEIGHT_LB, help="pounds")
    parser.add_argument("--velocity", type=float, default=MUZZLE_VELOCITY_FPS,
                        help="muzzle velocity, ft/sec")
    parser.add_argument("--form-factor", type=float, default=FORM_FACTOR)
    args = parser.parse_args()
    DIAMETER_IN, WEIGHT_LB = args.diameter, args.weight
    MUZZLE_VELOCITY_FPS, FORM_FACTOR = args.velocity, args.form_factor
    falls = trajectories()
    if falls[0][0] > FIRST_RANGE_YD:
        sys.exit("make_range_table: the lowest elevation already passes %d yards" % FIRST_RANGE_YD)
    out = sys.stdout
    out.write("range,velocity,fall,elevation\n")
    for range_yd, velocity, fall, elevation in table_rows(falls):
        out.write("%d,%d,%.2f,%.2f\n" % (range_yd, math.floor(velocity + 0.5), fall, elevation))


if __name__ == "__main__":
    main()
