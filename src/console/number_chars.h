// The text of a number written into a caller's buffer, for output paths that
// must not allocate: the same text as format_number.
#pragma once

#include <cstddef>

namespace nbl {

// Room for the longest text a single-precision value gives ("-1.234567E-38").
constexpr std::size_t kNumberChars = 16;

// Writes the value's text at `out` (at least kNumberChars bytes, no
// terminating zero) and returns its length.
std::size_t put_number(float value, char* out);

}  // namespace nbl
