// Obliquities in double precision: the dialog rounds them as typed entries
// afterwards, so only their last digits matter here.
#include "zone/angles.h"

#include <algorithm>
#include <cmath>

#include "model/library_maths.h"

namespace nbl::zone {
namespace {

constexpr double kPi = 3.14159265358979323846;
double radians(double degrees) { return degrees * kPi / 180; }
double degrees(double radians) { return radians * 180 / kPi; }

}  // namespace

double belt_obliquity(double fall, const BeltAttitude& belt) {
  const double f = radians(fall), i = radians(belt.incline), p = radians(belt.plan);
  const double cosine =
      maths::cos(f) * maths::cos(i) * maths::cos(p) - maths::sin(f) * maths::sin(i);
  // Rounding can carry the cosine a hair past 1 beam on with no fall.
  return degrees(maths::acos(std::clamp(cosine, -1.0, 1.0)));
}

double deck_obliquity(double fall) { return 90 - fall; }

}  // namespace nbl::zone
