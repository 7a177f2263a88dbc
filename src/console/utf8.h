// UTF-8 as the tools read names and write JSON strings: well-formed
// sequences only (no overlong forms, no surrogates, nothing above U+10FFFF).
#pragma once

#include <cstddef>
#include <string_view>

namespace nbl {

// The length of the well-formed UTF-8 sequence at `i` (1 to 4), or 0 when
// the byte there does not start one.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// The code point of the well-formed sequence of `length` bytes at `i`.
char32_t utf8_code_point(std::string_view text, std::size_t i, std::size_t length);

// Whether every byte of the text belongs to a well-formed UTF-8 sequence.
bool is_utf8(std::string_view text);

}  // namespace nbl
