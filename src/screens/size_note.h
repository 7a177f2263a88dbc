// The screen the results page is laid out for, and the note under the title
// banner on a terminal that is smaller.
#pragma once

#include <optional>
#include <string>

#include "console/console.h"

namespace nbl {

// 80 columns by 43 lines: the page and its question fit without scrolling.
constexpr ScreenSize kPageScreen{80, 43};

// One line saying what the page needs and what the terminal has, when the
// terminal is narrower or shorter than kPageScreen; nothing otherwise.
std::optional<std::string> small_screen_note(ScreenSize terminal);

}  // namespace nbl
