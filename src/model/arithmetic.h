// The arithmetic of the model and the post-penetration quantities: every operation in double,
// every named quantity stored as a float, every constant the float nearest its written value.
#pragma once

namespace nbl {

// A single-precision constant widened to double, so that it does not pull the operation it
// takes part in down to single precision: single(57.29578f) is the float 57.29578 exactly.
constexpr double single(float constant) { return constant; }

// A float quantity widened to double at the start of a formula.
constexpr double wide(float quantity) { return quantity; }

// The degrees in one radian, as the model and the results page use it.
constexpr double kDegreesPerRadian = single(57.29578f);

}  // namespace nbl
