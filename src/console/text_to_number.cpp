// Conversion of the start of a typed line to a number, in the "C" locale.
#include "console/text_to_number.h"

#include <cstdlib>
#include <string>

namespace nbl {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// Length of the number at the start of s, 0 when there is none.
std::size_t number_length(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t int_start = i;
  i = skip_digits(s, i);
  std::size_t digits = i - int_start;
  if (i < s.size() && s[i] == '.') {
    const std::size_t frac_start = ++i;
    i = skip_digits(s, i);
    digits += i - frac_start;
  }
  if (digits == 0) return 0;
  // An exponent counts only with at least one digit after E and its sign.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exp_end = skip_digits(s, j);
    if (exp_end > j) i = exp_end;
  }
  return i;
}

}  // namespace

bool is_plain_number(std::string_view text) {
  return !text.empty() && number_length(text) == text.size();
}

double text_to_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  const std::string_view rest = text.substr(start);
  const std::size_t length = number_length(rest);
  if (length == 0) return 0;
  // strtod reads exactly this prefix: it is a plain decimal number, so no
  // "inf", "nan" or hexadecimal form can be taken in.
  const std::string number(rest.substr(0, length));
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace nbl
