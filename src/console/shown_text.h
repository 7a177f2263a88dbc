// Text from outside the program (a value given on the command line, a cell
// or a column name of a file, a file name) as the tools show it: made
// visible, so that no control character reaches a terminal or splits a
// one-line message, and in a message cut short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nbl {

// The most bytes of a value a message shows; a longer one is cut there,
// never inside a character, and "..." follows. Only the first
// kShownMost + 1 bytes of a text decide how it is shown.
constexpr std::size_t kShownMost = 120;

// The text with every character a terminal could take as a control made
// visible: line feed, carriage return and tab as \n, \r and \t, the other C0
// controls, DEL and a byte that is not UTF-8 as \xHH, a C1 control (U+0080
// to U+009F) as \u0080; everything else as it is.
std::string visible(std::string_view text);

// The same, cut to kShownMost bytes with "..." after a cut: a value fit for
// a one-line message.
std::string shown(std::string_view text);

}  // namespace nbl
