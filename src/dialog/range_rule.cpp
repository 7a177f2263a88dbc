// The words of plain range rules.
#include "dialog/range_rule.h"

#include <cmath>

#include "console/number_text.h"

namespace nbl {

namespace {

bool limited(const Bound& b) { return std::isfinite(b.value); }

std::string with_unit(std::string text, const char* unit) {
  if (*unit) text += std::string(" ") + unit;
  return text;
}

// The two ends in words: "0 to 80", "above 0.1 and at most 2", "10 or more", "below 0".
std::string bounds_words(const Range& r, const char* unit) {
  const std::string low = format_number(r.low.value), high = format_number(r.high.value);
  if (limited(r.low) && limited(r.high)) {
    if (r.low.included && r.high.included) return with_unit(low + " to " + high, unit);
    return with_unit((r.low.included ? "at least " : "above ") + low + " and " +
                         (r.high.included ? "at most " : "below ") + high,
                     unit);
  }
  if (limited(r.low))
    return r.low.included ? with_unit(low, unit) + " or more" : with_unit("above " + low, unit);
  if (limited(r.high)) return with_unit((r.high.included ? "at most " : "below ") + high, unit);
  return with_unit("any value", unit);
}

}  // namespace

std::string range_words(const Range& r, const char* unit) {
  if (r.k == kWholeNumbers) {
    // Two whole numbers in a row are simply the one or the other: "1 or 2".
    if (limited(r.low) && limited(r.high) && r.low.included && r.high.included &&
        r.high.value - r.low.value == 1)
      return with_unit(format_number(r.low.value) + " or " + format_number(r.high.value), unit);
    const bool from_to = limited(r.low) && limited(r.high) && r.low.included && r.high.included;
    return "a whole number " + std::string(from_to ? "from " : "") + bounds_words(r, unit);
  }
  std::string words = bounds_words(r, unit);
  if (r.tested == Tested::AfterRounding) words += " after rounding to " + rounding_step_words(r.k);
  if (std::isfinite(r.ceiling)) {
    words += " (above " + format_number(r.ceiling) + " counts as " + format_number(r.ceiling) + ")";
    return words;  // the ceiling also holds a rounding that overflows
  }
  // Without a limit of its own, a value is bounded by its rounding, which must stay finite.
  const std::string largest = format_number(largest_roundable(r.k));
  if (!limited(r.high)) words += ", up to about " + largest;
  if (!limited(r.low)) words += ", down to about -" + largest;
  return words;
}

float largest_roundable(double k) {
  const float inf = kNoLimit;
  const auto finite_at = [k](float v) { return std::isfinite(R(v, k)); };
  float x = static_cast<float>(std::numeric_limits<float>::max() / k);
  while (finite_at(std::nextafter(x, inf))) x = std::nextafter(x, inf);
  while (!finite_at(x)) x = std::nextafter(x, 0.0f);
  return x;
}

std::string rounding_step_words(double k) { return format_number(static_cast<float>(1 / k)); }

}  // namespace nbl
