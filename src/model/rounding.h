// Rounding of stored values to k-ths, R(x, k) = INT(x*k + 0.5)/k, the same
// rounding of a formed expression, and the whole-number test of the velocity
// and NBL entries.
#pragma once

#include <cmath>

namespace nbl {

// x*k + 0.5 is formed in double and stored as a float before INT; the quotient
// is stored as a float. So R(2.0004999, 1000) is 2.001: the sum rounds up once
// it is held in single precision.
inline float R(float x, double k) {
  const float shifted = static_cast<float>(static_cast<double>(x) * k + 0.5);
  return static_cast<float>(static_cast<double>(std::floor(shifted)) / k);
}

// INT(x): the greatest whole number not above x, kept as a float so that
// values beyond the range of any integer type stay defined.
inline float INT(float x) { return std::floor(x); }

// A whole number equals its INT.
inline bool is_whole(float v) { return v == std::floor(v); }

// INT(expression + 0.5) / divisor for the expressions of the model and the page
// that are not a plain R(x, k): the expression (already formed in double) plus
// 0.5 is stored as a float before INT, and the quotient is stored as a float.
inline float round_to(double expression, double divisor) {
  const float shifted = static_cast<float>(expression + 0.5);
  return static_cast<float>(static_cast<double>(std::floor(shifted)) / divisor);
}

}  // namespace nbl
