// The entry rule that is a plain range: the typed value, tested before or after its rounding,
// or a whole number that is not rounded; and the words of what such a range accepts.
#pragma once

#include <limits>
#include <string>

#include "model/rounding.h"

namespace nbl {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// One end of a range: its value, and whether the value itself is accepted.
struct Bound {
  float value;
  bool included;
};
constexpr Bound at_least(float value) { return {value, true}; }
constexpr Bound above(float value) { return {value, false}; }
constexpr Bound at_most(float value) { return {value, true}; }
constexpr Bound below(float value) { return {value, false}; }
constexpr Bound kNoLow = {-kNoLimit, true};
constexpr Bound kNoHigh = {kNoLimit, true};

enum class Tested { BeforeRounding, AfterRounding };

// Rounding to k-ths, R(v, k): 1000 for 3 decimals, 10000 for 4; kWholeNumbers for the inputs
// that are not rounded and refuse a value that is not whole.
constexpr double kThreeDecimals = 1000;
constexpr double kFourDecimals = 10000;
constexpr double kWholeNumbers = 0;

struct Range {
  Bound low;
  Bound high;
  double k;
  Tested tested = Tested::BeforeRounding;
  // A rounded value above the ceiling is held as the ceiling; the dialog then says so.
  float ceiling = kNoLimit;
};

// The value to keep of a typed value (stored as a float) into `kept`, or false when it is
// refused; when given, `clamped` tells whether the ceiling replaced it. A value whose rounding
// overflows single precision comes back infinite; the caller refuses it.
// Inline: both walks of the dialog run it for every typed value.
inline bool accept_in_range(const Range& r, float typed, float& kept, bool* clamped = nullptr) {
  const auto holds = [&r](float v) {
    const bool low_ok = r.low.included ? v >= r.low.value : v > r.low.value;
    const bool high_ok = r.high.included ? v <= r.high.value : v < r.high.value;
    return low_ok && high_ok;
  };
  if (r.k == kWholeNumbers) {
    if (!is_whole(typed) || !holds(typed)) return false;
    kept = typed;
    return true;
  }
  const float rounded = R(typed, r.k);
  if (!holds(r.tested == Tested::AfterRounding ? rounded : typed)) return false;
  const bool above_ceiling = rounded > r.ceiling;
  if (clamped) *clamped = above_ceiling;
  kept = above_ceiling ? r.ceiling : rounded;
  return true;
}

// What the range accepts, with its unit ("" for none), for example "0 to 25 percent after
// rounding to 0.001" or "above 0, up to about 3.402824E+35" where only the rounding's overflow
// bounds it.
std::string range_words(const Range& range, const char* unit);

// The largest value whose rounding to k-ths stays finite in single precision.
float largest_roundable(double k);

// The step of a rounding to k-ths as the dialog prints a number: "0.001" for 1000.
std::string rounding_step_words(double k);

}  // namespace nbl
