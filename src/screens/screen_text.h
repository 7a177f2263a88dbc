// The constant texts the program shows: the title banner, the introduction
// pages, the topic notes of the dialog and its freely worded paragraphs.
#pragma once

#include <string_view>
#include <vector>

namespace nbl {

class Console;

using ScreenLines = std::vector<std::string_view>;

// Prints every line of a text, each with a line end.
void print_screen(Console& console, const ScreenLines& lines);

// A note or paragraph of the dialog, set off by an empty line before and after.
void print_set_off(Console& console, const ScreenLines& lines);

}  // namespace nbl
