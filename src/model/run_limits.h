// The two limits of a run that the dialog, the results page, the solver and
// the tools all test: the highest striking velocity and the steepest
// obliquity the calculator takes.
#pragma once

namespace nbl {

// ft/sec: the highest striking velocity entry, and so the true NBL above which
// the page says no penetration is possible.
constexpr float kMaxStrikingVelocity = 3500;

// degrees from the plate normal: the steepest obliquity entry (held as
// 79.9999), beyond which the model has no coefficients.
constexpr float kMaxObliquity = 80;

}  // namespace nbl
