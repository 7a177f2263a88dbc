// The text of a number as the page, the echo lines and the tables print it, the shortest text
// of a stored float and the one-decimal text of a chart coordinate.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace nbl {

// The longest text write_number gives: a sign, seven digits, the point and a
// three-character exponent ("-1.234568E+38", "-0.0001234568").
constexpr std::size_t kNumberTextMax = 13;

// Writes the value as the console prints it, without the blanks around it:
// seven significant digits in the "%.7G" form, negative zero as 0. The text
// goes at `out`, which has room for kNumberTextMax characters, with no
// terminating NUL; returns the end of the text.
char* write_number(char* out, float value);

// The same text as a string.
std::string format_number(float value);

// The longest text write_shortest gives: a sign, nine digits, the point and "e+38".
constexpr std::size_t kShortestTextMax = 15;

// Writes the shortest text that reads back as the same float, as std::to_chars(float) writes
// it: of the fewest digits that do, the ones nearest the value (ties to even); in fixed form
// ("0.0805", "33554448", the whole value's every digit) or exponent form ("1e-05",
// "2.840192e+37"), whichever is shorter, fixed when both are as long; "-0" for negative zero,
// "inf", "-inf", "nan" and "-nan" for the rest. Room for kShortestTextMax characters at `out`,
// no NUL; returns the end of the text.
char* write_shortest(char* out, float value);

// The longest text write_one_decimal gives: a sign, the 309 digits of the largest double, the
// point and one decimal.
constexpr std::size_t kOneDecimalTextMax = std::numeric_limits<double>::max_exponent10 + 4;

// Writes the value with one decimal, as "%.1f" and std::to_chars(double, fixed, 1) write it:
// the exact binary value rounded to tenths, ties to even, a sign on every negative value
// ("-0.0" included); "inf", "-inf", "nan" and "-nan" for the rest. Room for kOneDecimalTextMax
// characters at `out`, no NUL; returns the end of the text.
char* write_one_decimal(char* out, double value);

}  // namespace nbl
