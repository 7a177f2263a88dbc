// Round-number ticks, their labels, and the cells of a varied input's points.
#include "charts/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/library_maths.h"

namespace nbl::charts {

std::vector<double> Ticks::values() const {
  std::vector<double> v;
  for (long long k = first; k <= last; ++k) v.push_back(static_cast<double>(k) * step);
  return v;
}

namespace {

// The largest magnitude a tick stands at: far beyond any single-precision
// value, and small enough that a span of two such values stays finite.
constexpr double kLargestTick = 1e300;
// The narrowest span an axis gets, relative to its values and at least: wide
// enough that a tick's index stays a small whole number.
constexpr double kNarrowestRelativeSpan = 1e-9;
constexpr double kNarrowestSpan = 1e-200;

double limited(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? 0 : std::copysign(kLargestTick, v);
  return std::clamp(v, -kLargestTick, kLargestTick);
}

}  // namespace

Ticks round_ticks(double lo, double hi, int max_intervals) {
  lo = limited(lo);
  hi = limited(hi);
  if (lo > hi) std::swap(lo, hi);
  if (!(hi > lo)) {
    const double spread = lo != 0 ? std::fabs(lo) * 0.1 : 1.0;
    lo -= spread;
    hi += spread;
  }
  const double narrowest =
      std::max(std::max(std::fabs(lo), std::fabs(hi)) * kNarrowestRelativeSpan, kNarrowestSpan);
  if (hi - lo < narrowest) {
    const double middle = lo / 2 + hi / 2;
    lo = middle - narrowest / 2;
    hi = middle + narrowest / 2;
  }
  // A range across zero needs two intervals whatever the step.
  max_intervals = std::max(max_intervals, 2);
  // From a step too fine for the limit, through 1, 2, 5 times each power of
  // ten, to the first step whose ticks cover the data in few enough intervals.
  double power = maths::pow(10.0, std::floor(maths::log10((hi - lo) / max_intervals)));
  for (;; power *= 10) {
    for (double multiple : {1.0, 2.0, 5.0}) {
      Ticks t;
      t.step = multiple * power;
      // A value within a billionth of a step of a tick counts as on it.
      t.first = static_cast<long long>(std::floor(lo / t.step + 1e-9));
      t.last = static_cast<long long>(std::ceil(hi / t.step - 1e-9));
      if (t.last == t.first) ++t.last;
      if (t.last - t.first <= max_intervals) return t;
    }
  }
}

namespace {

// The value in exponent form with its digits down to the step's place, so
// that neighbouring ticks differ; trailing zeros of the digits go, as in the
// page's numbers.
std::string exponent_label(double value, int step_place) {
  const int value_place = static_cast<int>(std::floor(maths::log10(std::fabs(value))));
  const int digits = std::clamp(value_place - step_place + 1, 1, 15);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, value);
  std::string text = buffer;
  const std::size_t e = text.find('E');
  std::size_t end = e;
  while (end > 0 && text[end - 1] == '0') --end;
  if (end > 0 && text[end - 1] == '.') --end;
  return text.substr(0, end) + text.substr(e);
}

// The value with the decimals of the step's place; negative zero as 0.
std::string fixed_label(double value, int step_place) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, -step_place), value);
  std::string text = buffer;
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
}

}  // namespace

std::string tick_label(double value, double step) {
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(value)) return "0";
  // The place of the step's first digit.
  const int step_place = static_cast<int>(std::floor(maths::log10(step) + 1e-9));
  if (step_place >= -5 && step_place < 6) return fixed_label(value, step_place);
  // Very large and very small steps: the shorter of the two forms, the fixed
  // one only where it fits (at most 17 decimals and 17 whole digits).
  if (std::fabs(value) < step / 2) return "0";
  const std::string exponent = exponent_label(value, step_place);
  if (step_place < -17 || std::fabs(value) >= 1e17) return exponent;
  const std::string fixed = fixed_label(value, step_place);
  return fixed.size() <= exponent.size() ? fixed : exponent;
}

// The extent of a varied input's cells: the grid itself, or one step around a
// single value. That step is held to a width a chart can show: at most the
// value itself (or 1) either side, at least a ten-thousandth of that.
std::pair<double, double> extent(const ChartAxis& a) {
  if (a.count > 1) return {a.from, a.last()};
  const double scale = std::max(std::fabs(a.from), 1.0);
  const double half = std::clamp(a.step / 2, scale * 1e-4, scale);
  return {a.from - half, a.from + half};
}

// The edges of cell i along an axis: halfway to its neighbours, within the extent.
std::pair<double, double> cell(const ChartAxis& a, std::size_t i) {
  const double centre = a.from + static_cast<double>(i) * a.step;
  const auto [lo, hi] = extent(a);
  return {std::max(lo, centre - a.step / 2), std::min(hi, centre + a.step / 2)};
}

}  // namespace nbl::charts
