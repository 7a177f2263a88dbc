// The two obliquities a falling shell meets on a ship: the side belt's and
// the deck's, from the angle of fall, the belt's inclination and the plan
// angle between the line of fire and the belt's normal.
#pragma once

namespace nbl::zone {

// The belt's attitude towards the line of fire, in degrees.
struct BeltAttitude {
  double incline = 0;  // from the vertical; positive when the top leans outboard towards the gun
  double plan = 0;     // horizontal angle from beam on (0) to the line of fire
};

// The angle between the shell's path and the belt's normal, in degrees:
// acos(cos f cos i cos p - sin f sin i) for a fall f below the horizontal.
double belt_obliquity(double fall, const BeltAttitude& belt);

// The angle between the shell's path and the deck's normal: 90 - f.
double deck_obliquity(double fall);

}  // namespace nbl::zone
