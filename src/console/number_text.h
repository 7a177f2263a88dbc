// The text of a number as the page, the echo lines and the tables print it.
#pragma once

#include <cstddef>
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

}  // namespace nbl
