// Seven significant digits, as the page prints every value: the digits of
// the exact binary value rounded to seven (ties to even), then laid out in
// fixed or exponent form as "%.7G" lays them out. The shortest text of a float
// and the one-decimal text of a double, from the same exact integers.
#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/exact_decimal.h"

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

// Elsewhere (the smallest values, denormals, 2^23 and up) the same rounding
// with wider integers: value * 10^(6 - exponent) holds seven whole digits.
Digits digits_by_wide_integers(std::uint32_t bits) {
  const Binary v = binary_of(bits);
  int exponent = decimal_place_estimate(v);
  Scaled scaled = scale_exactly(v.M, v.e, kDigits - 1 - exponent);
  if (scaled.whole >= kPastSeven) {
    ++exponent;
    scaled = scale_exactly(v.M, v.e, kDigits - 1 - exponent);
  }
  std::uint64_t seven = rounded(scaled);
  if (seven == kPastSeven) {
    seven = kLowestSeven;
    ++exponent;
  }
  return {static_cast<std::uint32_t>(seven), exponent};
}

// Appends `count` characters from `from`.
char* put(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<std::size_t>(count));
  return out + count;
}

char* put_zeros(char* out, int count) {
  for (; count > 0; --count) *out++ = '0';
  return out;
}

// A two-digit exponent with its sign, after `letter`: "E-05", "e+38".
char* put_exponent(char* out, char letter, int exponent) {
  *out++ = letter;
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);  // two digits: at most 45
  *out++ = static_cast<char>('0' + magnitude / 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// "INF", "-nan" and the like, in the letters' case given.
char* write_non_finite(char* out, bool negative, bool nan, const char* inf_text,
                       const char* nan_text) {
  if (negative) *out++ = '-';
  return put(out, nan ? nan_text : inf_text, 3);
}

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The shortest decimal that reads back as the float M * 2^e: `digits` without trailing zeros,
// the last of them standing at 10^exponent. Found among the whole numbers of
// value * 10^p, p chosen so that there are 10 or 11 whole digits: the rounding interval of the
// float is then at least 44 units wide.
struct Shortest {
  std::uint64_t digits;
  int exponent;
};

Shortest shortest_digits(std::uint32_t bits) {
  const Binary v = binary_of(bits);
  // The interval of values that read back as this float: halfway to each neighbour, the ends
  // included when M is even (a tie reads as the even neighbour); half as wide below a power of
  // two, where the float below is nearer.
  const bool ends_included = (v.M & 1) == 0;
  const bool nearer_below = (bits & 0x7fffff) == 0 && (bits >> 23) > 1;
  const std::uint64_t X = 4 * v.M;  // in quarters of the last place, 2^(e - 2)
  const int f = v.e - 2;
  const int p = 9 - decimal_place_estimate(v);
  const Scaled low = scale_exactly(X - (nearer_below ? 1 : 2), f, p);
  const Scaled value = scale_exactly(X, f, p);
  const Scaled high = scale_exactly(X + 2, f, p);
  // The whole numbers inside the interval, lowest to highest.
  std::uint64_t lowest = low.whole + (low.rest != Rest::None || !ends_included ? 1 : 0);
  std::uint64_t highest = high.whole - (high.rest == Rest::None && !ends_included ? 1 : 0);
  // The coarsest power of ten with a multiple inside.
  int zeros = 0;
  std::uint64_t unit = 1;
  while ((lowest + 9) / 10 <= highest / 10) {
    lowest = (lowest + 9) / 10;
    highest /= 10;
    ++zeros;
    unit *= 10;
  }
  // Of its multiples, the one nearest the value, ties to even.
  std::uint64_t nearest = value.whole / unit;
  const std::uint64_t below = value.whole - nearest * unit;
  bool up;
  if (zeros == 0) {
    up = rounded(value) != value.whole;
  } else {
    const std::uint64_t twice = 2 * below;
    up = twice > unit || (twice == unit && (value.rest != Rest::None || (nearest & 1) != 0));
  }
  if (up) ++nearest;
  if (nearest < lowest) nearest = lowest;
  if (nearest > highest) nearest = highest;
  int exponent = zeros - p;
  while (nearest % 10 == 0) {
    nearest /= 10;
    ++exponent;
  }
  return {nearest, exponent};
}

// A value below 1000 that is the float k / 10^4 for a whole k from 1 on (the
// page's ratios to four places, its angles and changes to one or two) has
// seven significant digits that are k's, with the point before its last four:
// the float is within half its last place of k / 10^4, which is less than
// half a unit of its seventh digit. A test proves it for every such k.
constexpr float kFourPlacesBelow = 1000;
constexpr double kFourPlaces = 10000;

// The text of such a magnitude, or nullptr for any other.
char* write_four_places(char* out, float magnitude) {
  if (!(magnitude >= 1 / kFourPlaces && magnitude < kFourPlacesBelow)) return nullptr;
  const auto k = static_cast<std::uint32_t>(static_cast<double>(magnitude) * kFourPlaces + 0.5);
  if (static_cast<float>(k / kFourPlaces) != magnitude) return nullptr;
  out = std::to_chars(out, out + 3, k / 10000).ptr;
  const std::uint32_t places = k % 10000;
  if (places == 0) return out;
  // The four places after the point, trailing zeros dropped.
  out[0] = '.';
  out[1] = static_cast<char>('0' + places / 1000);
  out[2] = static_cast<char>('0' + places / 100 % 10);
  out[3] = static_cast<char>('0' + places / 10 % 10);
  out[4] = static_cast<char>('0' + places % 10);
  char* end = out + 5;
  while (end[-1] == '0') --end;
  return end;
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
  if (!std::isfinite(value)) {
    return write_non_finite(out, std::signbit(value), std::isnan(value), "INF", "NAN");
  }

  if (value < 0) *out++ = '-';
  if (char* end = write_four_places(out, std::fabs(value))) return end;
  const std::uint32_t bits = bits_of(value) & 0x7fffffff;
  Digits d;
  if (!digits_by_integers(bits, d)) d = digits_by_wide_integers(bits);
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
    return put_exponent(out, 'E', d.exponent);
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
  out = put_zeros(out, -d.exponent - 1);
  return put(out, digits, count);
}

std::string format_number(float value) {
  char text[kNumberTextMax];
  return std::string(text, write_number(text, value));
}

char* write_shortest(char* out, float value) {
  const std::uint32_t bits = bits_of(value);
  const bool negative = (bits >> 31) != 0;
  const std::uint32_t magnitude_bits = bits & 0x7fffffff;
  if (!std::isfinite(value)) {
    return write_non_finite(out, negative, std::isnan(value), "inf", "nan");
  }
  if (negative) *out++ = '-';
  // Whole values below 100000 print as their digits: no shorter form reads back.
  const float magnitude = std::fabs(value);
  if (magnitude < 100000) {
    const auto whole = static_cast<std::int32_t>(magnitude);
    if (static_cast<float>(whole) == magnitude) return std::to_chars(out, out + 5, whole).ptr;
  }

  const Shortest s = shortest_digits(magnitude_bits);
  char digits[11];
  const int count =
      static_cast<int>(std::to_chars(digits, digits + sizeof digits, s.digits).ptr - digits);
  const int first = s.exponent + count - 1;  // the place of the first digit
  const int exponent_length = count + (count > 1 ? 1 : 0) + 4;
  int fixed_length = count + 1 - first;  // "0.000ddd"
  if (first >= count - 1) {
    fixed_length = first + 1;  // a whole number
  } else if (first >= 0) {
    fixed_length = count + 1;  // "ddd.ddd"
  }
  if (fixed_length <= exponent_length) {
    if (first >= count - 1) {
      // A whole number in fixed form shows the float's every digit, not the shortest ones
      // padded with zeros: 33554448, not 33554450. It is below 10^14.
      const Binary v = binary_of(magnitude_bits);
      const std::uint64_t whole = v.e >= 0 ? v.M << v.e : v.M >> -v.e;
      return std::to_chars(out, out + 14, whole).ptr;
    }
    if (first >= 0) {
      out = put(out, digits, first + 1);
      *out++ = '.';
      return put(out, digits + first + 1, count - first - 1);
    }
    *out++ = '0';
    *out++ = '.';
    out = put_zeros(out, -first - 1);
    return put(out, digits, count);
  }
  *out++ = digits[0];
  if (count > 1) {
    *out++ = '.';
    out = put(out, digits + 1, count - 1);
  }
  return put_exponent(out, 'e', first);
}

namespace {

constexpr std::uint32_t kBillion = 1000000000;

// The digits of the whole number M * 2^e (M below 2^53, e from 0 to 971), in base 10^9 limbs
// from the lowest: doubled 29 bits at a time.
char* write_large_whole(char* out, std::uint64_t M, int e) {
  std::uint32_t limbs[36];  // 309 digits
  int count = 0;
  for (; M != 0; M /= kBillion) limbs[count++] = static_cast<std::uint32_t>(M % kBillion);
  while (e > 0) {
    const int step = e < 29 ? e : 29;
    e -= step;
    std::uint64_t carry = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint64_t x = (static_cast<std::uint64_t>(limbs[i]) << step) + carry;
      limbs[i] = static_cast<std::uint32_t>(x % kBillion);
      carry = x / kBillion;
    }
    for (; carry != 0; carry /= kBillion)
      limbs[count++] = static_cast<std::uint32_t>(carry % kBillion);
  }
  out = std::to_chars(out, out + 9, limbs[count - 1]).ptr;
  for (int i = count - 2; i >= 0; --i) {
    std::uint32_t x = limbs[i];
    for (int k = 8; k >= 0; --k, x /= 10) out[k] = static_cast<char>('0' + x % 10);
    out += 9;
  }
  return out;
}

}  // namespace

char* write_one_decimal(char* out, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  if (!std::isfinite(value)) {
    return write_non_finite(out, negative, std::isnan(value), "inf", "nan");
  }
  if (negative) *out++ = '-';
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t field = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t M = biased == 0 ? field : field | (std::uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  if (e >= 0) {
    out = write_large_whole(out, M, e);
    *out++ = '.';
    *out++ = '0';
    return out;
  }
  // Tenths: 10 * M * 2^e = 5M / 2^s, rounded to the nearest, ties to even.
  const std::uint64_t five = 5 * M;
  const int s = -e - 1;
  std::uint64_t tenths = five;
  if (s >= 64) {
    tenths = 0;  // below 2^-8 of a tenth
  } else if (s > 0) {
    tenths = five >> s;
    const std::uint64_t rest = five & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    if (rest > half || (rest == half && (tenths & 1) != 0)) ++tenths;
  }
  out = std::to_chars(out, out + 20, tenths / 10).ptr;
  *out++ = '.';
  *out++ = static_cast<char>('0' + tenths % 10);
  return out;
}

}  // namespace nbl
