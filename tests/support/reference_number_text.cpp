// Seven significant digits through snprintf("%.7G"), whole values below
// 1E+07 through std::to_string, negative zero as 0; the other texts through
// snprintf and strtof, or through std::to_chars.
#include "support/reference_number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <charconv>
#endif

namespace nbl::testing {

std::string reference_format_number(float value) {
  if (value == 0) value = 0;  // negative zero prints as 0
  if (std::fabs(value) < 1e7f && value == std::floor(value)) {
    return std::to_string(static_cast<long>(value));
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

std::string printf_one_decimal(double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.1f", value);
  return buffer;
}

namespace {

// A decimal of `count` significant digits (no sign): the digits and the place of the first.
struct Decimal {
  std::string digits;
  int first;
};

// The nearest decimal of `count` digits, "%.*e" of the C library.
Decimal nearest_decimal(float magnitude, int count) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(magnitude));
  Decimal d{std::string(1, buffer[0]), 0};
  const char* p = buffer + 1;
  if (*p == '.') {
    for (++p; std::isdigit(static_cast<unsigned char>(*p)); ++p) d.digits += *p;
  }
  d.first = std::atoi(p + 1);
  return d;
}

// The next decimal of as many digits, one unit up in the last place.
Decimal next_up(Decimal d) {
  int i = static_cast<int>(d.digits.size()) - 1;
  for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    d.digits = "1" + d.digits.substr(0, d.digits.size() - 1);
    ++d.first;
  }
  return d;
}

bool reads_back(const Decimal& d, float magnitude) {
  const std::string text =
      d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.first);
  const float back = std::strtof(text.c_str(), nullptr);
  return std::memcmp(&back, &magnitude, sizeof back) == 0;
}

// The decimal of `count` digits that reads back, nearest first; below a power of two the
// float below is nearer, so the nearest may fall outside and the one above it read back.
bool shortest_of(float magnitude, int count, Decimal& found) {
  const Decimal nearest = nearest_decimal(magnitude, count);
  if (reads_back(nearest, magnitude)) {
    found = nearest;
    return true;
  }
  const Decimal above = next_up(nearest);
  if (reads_back(above, magnitude)) {
    found = above;
    return true;
  }
  return false;
}

}  // namespace

std::string printf_shortest(float value, int digits) {
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const float magnitude = std::fabs(value);
  int count = digits < 1 ? 1 : (digits > 9 ? 9 : digits);
  Decimal d;
  if (shortest_of(magnitude, count, d)) {
    while (count > 1 && shortest_of(magnitude, count - 1, d)) --count;
  } else {
    while (!shortest_of(magnitude, ++count, d)) {
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const int n = static_cast<int>(d.digits.size());
  // Fixed form when no longer than the exponent form.
  const int exponent_length = n + (n > 1 ? 1 : 0) + 4;
  const int fixed_length =
      d.first >= n - 1 ? d.first + 1 : (d.first >= 0 ? n + 1 : n + 1 - d.first);
  if (fixed_length <= exponent_length) {
    if (d.first >= n - 1) {  // a whole number: every digit of the float
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
      return sign + buffer;
    }
    if (d.first >= 0)
      return sign + d.digits.substr(0, d.first + 1) + "." + d.digits.substr(d.first + 1);
    return sign + "0." + std::string(-d.first - 1, '0') + d.digits;
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.first < 0 ? '-' : '+', std::abs(d.first));
  return sign + d.digits.substr(0, 1) + (n > 1 ? "." + d.digits.substr(1) : "") + exponent;
}

#ifndef __EMSCRIPTEN__

std::string to_chars_number_text(float value) {
  if (value == 0) return "0";
  char buffer[64];
  if (!std::isfinite(value)) {
    const std::string sign = std::signbit(value) ? "-" : "";
    return sign + (std::isnan(value) ? "NAN" : "INF");
  }
  char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                            std::chars_format::scientific, 6)
                  .ptr;
  const std::string text(buffer, end);
  const std::size_t e = text.find('e');
  const std::string sign = value < 0 ? "-" : "";
  const std::size_t start = sign.size();
  std::string digits = text.substr(start, 1) + text.substr(start + 2, e - start - 2);
  const int first = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());
  if (first < -4 || first >= 7) {
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", first < 0 ? '-' : '+', std::abs(first));
    return sign + digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + exponent;
  }
  if (first >= 0) {
    if (n <= first + 1) return sign + digits + std::string(first + 1 - n, '0');
    return sign + digits.substr(0, first + 1) + "." + digits.substr(first + 1);
  }
  return sign + "0." + std::string(-first - 1, '0') + digits;
}

std::string to_chars_shortest(float value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string to_chars_one_decimal(double value) {
  char buffer[400];
  return std::string(
      buffer,
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1).ptr);
}

#endif

}  // namespace nbl::testing
