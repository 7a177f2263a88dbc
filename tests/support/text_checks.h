// Small text tests shared by the checks of sessions and sweeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/utf8.h"

namespace nbl::testing {

inline bool starts_with(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

inline bool ends_with(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// How often `what` stands in `text`, not overlapping.
inline std::size_t count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size()))
    ++n;
  return n;
}

// Whether the text holds a character a terminal could take as a control: a C0
// control (a tab only when `tab_too`), DEL, a C1 control (U+0080 to U+009F)
// or a byte that is not UTF-8.
inline bool holds_control_character(std::string_view text, bool tab_too = true) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = utf8_sequence_length(text, i);
    if (n == 0) return true;
    const char32_t c = utf8_code_point(text, i, n);
    if ((c < 0x20 && (tab_too || c != '\t')) || (c >= 0x7f && c <= 0x9f)) return true;
    i += n;
  }
  return false;
}

// The start of a text in brackets, for a fault report.
inline std::string shown(std::string_view text) {
  constexpr std::size_t kShown = 120;
  std::string s(text.substr(0, kShown));
  if (text.size() > kShown) s += "...";
  return "[" + s + "]";
}

}  // namespace nbl::testing
