// Seven significant digits, as the page prints every value: the digits of
// the exact binary value rounded to seven (ties to even), then laid out in
// fixed or exponent form as "%.7G" lays them out.
#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace nbl {

namespace {

constexpr int kDigits = 7;
constexpr std::uint32_t kLowestSeven = 1000000;
constexpr std::uint32_t kPastSeven = 10000000;

// A positive value rounded to seven significant digits: `seven` from
// 1000000 to 9999999, the first of them standing at 10^exponent.
struct Digits {
  std::uint32_t seven;
  int exponent;
};

// The powers of ten that the integer rounding multiplies by.
constexpr std::uint64_t kPowersOfTen[] = {
    1,        10,        100,        1000,        10000,        100000,       1000000,
    10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};

// From 2^-19 up to 2^23, where the value is M * 2^-shift with M below 2^24
// and at most 12 decimal places are needed: M * 10^places fits 64 bits, so
// floor(value * 10^places) and the remainder are exact integers.
constexpr int kLowestBinaryExponent = -19;
constexpr int kPastBinaryExponent = 23;

bool digits_by_integers(std::uint32_t bits, Digits& d) {
  const int binary_exponent = static_cast<int>(bits >> 23) - 127;
  if (binary_exponent < kLowestBinaryExponent || binary_exponent >= kPastBinaryExponent) {
    return false;
  }
  const std::uint64_t mantissa = (bits & 0x7fffff) | 0x800000;
  const int shift = 23 - binary_exponent;
  // floor(log10(2^binary_exponent)): the first digit's place, or one short
  // of it. 1233 / 4096 is log10(2) closely enough for these exponents.
  int exponent = (binary_exponent * 1233 + 4096 * 64) / 4096 - 64;
  std::uint64_t scaled = mantissa * kPowersOfTen[kDigits - 1 - exponent];
  std::uint64_t seven = scaled >> shift;
  if (seven >= kPastSeven) {
    ++exponent;
    scaled = mantissa * kPowersOfTen[kDigits - 1 - exponent];
    seven = scaled >> shift;
  }
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (seven & 1) != 0)) ++seven;
  if (seven == kPastSeven) {  // 9999999.5 units carry into the next power of ten
    seven = kLowestSeven;
    ++exponent;
  }
  d = {static_cast<std::uint32_t>(seven), exponent};
  return true;
}

// Elsewhere (the smallest values, denormals, 2^23 and up) through the
// standard library's exact rounding of the double, "D.DDDDDDe+XX".
Digits digits_by_to_chars(float magnitude) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, static_cast<double>(magnitude),
                                  std::chars_format::scientific, kDigits - 1)
                        .ptr;
  Digits d{static_cast<std::uint32_t>(text[0] - '0'), 0};
  for (int i = 2; i <= kDigits; ++i)
    d.seven = d.seven * 10 + static_cast<std::uint32_t>(text[i] - '0');
  for (const char* e = text + kDigits + 3; e < end; ++e) d.exponent = d.exponent * 10 + (*e - '0');
  if (text[kDigits + 2] == '-') d.exponent = -d.exponent;
  return d;
}

char* write_non_finite(char* out, float value) {
  if (std::signbit(value)) *out++ = '-';
  std::memcpy(out, std::isnan(value) ? "NAN" : "INF", 3);
  return out + 3;
}

// Appends `count` characters from `from`.
char* put(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<std::size_t>(count));
  return out + count;
}

}  // namespace

char* write_number(char* out, float value) {
  if (value == 0) {  // negative zero prints as 0
    *out = '0';
    return out + 1;
  }
  // Whole values below 1E+07 print as their digits, exactly as "%.7G" does;
  // the common case, done without the digit rounding.
  if (std::fabs(value) < 1e7f) {
    const auto whole = static_cast<std::int32_t>(value);
    if (static_cast<float>(whole) == value) return std::to_chars(out, out + 8, whole).ptr;
  }
  if (!std::isfinite(value)) return write_non_finite(out, value);

  if (value < 0) *out++ = '-';
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  bits &= 0x7fffffff;
  Digits d;
  if (!digits_by_integers(bits, d)) d = digits_by_to_chars(std::fabs(value));
  char digits[kDigits];
  std::to_chars(digits, digits + kDigits, d.seven);
  // Trailing zeros are dropped, and the point with them.
  int count = kDigits;
  while (count > 1 && digits[count - 1] == '0') --count;

  if (d.exponent < -4 || d.exponent >= kDigits) {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      out = put(out, digits + 1, count - 1);
    }
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(d.exponent);  // two digits: at most 45
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
  }
  if (d.exponent >= 0) {
    const int whole_digits = d.exponent + 1;
    out = put(out, digits, whole_digits);
    if (count > whole_digits) {
      *out++ = '.';
      out = put(out, digits + whole_digits, count - whole_digits);
    }
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  for (int zeros = -d.exponent - 1; zeros > 0; --zeros) *out++ = '0';
  return put(out, digits, count);
}

std::string format_number(float value) {
  char text[kNumberTextMax];
  return std::string(text, write_number(text, value));
}

}  // namespace nbl
