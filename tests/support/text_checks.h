// Small text tests shared by the checks of sessions and sweeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// The start of a text in brackets, for a fault report.
inline std::string shown(std::string_view text) {
  constexpr std::size_t kShown = 120;
  std::string s(text.substr(0, kShown));
  if (text.size() > kShown) s += "...";
  return "[" + s + "]";
}

}  // namespace nbl::testing
