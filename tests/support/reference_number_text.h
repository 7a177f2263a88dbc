// The number texts as the C and C++ libraries make them: the yardsticks that the number texts
// are checked and timed against. Never used by the programs themselves.
#pragma once

#include <string>

namespace nbl::testing {

// The page's number text as it was first made, through the C library's "%.7G".
std::string reference_format_number(float value);

// "%.1f": the one-decimal text of a chart coordinate.
std::string printf_one_decimal(double value);

// The shortest text that reads back as the value, found with the C library alone: of the
// fewest digits that "%.*e" rounds to and strtof reads back as the value, the nearest; laid out
// as std::to_chars(float) lays it out. `digits` is where the search starts.
std::string printf_shortest(float value, int digits);

#ifndef __EMSCRIPTEN__
// Through std::to_chars, which the C++ library of the WebAssembly build lacks for floating
// point: the page's seven digits from to_chars(double, scientific, 6) in the "%.7G" layout,
// the shortest text of to_chars(float), and to_chars(double, fixed, 1).
std::string to_chars_number_text(float value);
std::string to_chars_shortest(float value);
std::string to_chars_one_decimal(double value);
#endif

}  // namespace nbl::testing
