// Text broken into lines between words, for the help text and chart legends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace nbl::tables {

// The words of `text` in lines of at most `width` characters (a longer word
// stands alone on its line).
std::vector<std::string> words_in_lines(const std::string& text, std::size_t width);

}  // namespace nbl::tables
