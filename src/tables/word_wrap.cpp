// Greedy line breaking: each line ends at the last break that fits.
#include "tables/word_wrap.h"

namespace nbl::tables {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The blank the first line of `rest` ends before, or kNone to leave it whole.
std::size_t line_end(std::string_view rest, std::size_t width, LineBreaks breaks) {
  if (breaks == LineBreaks::Words) {
    const std::size_t blank = rest.rfind(' ', width);
    if (blank != kNone && blank > 0) return blank;
    return rest.find(' ', 1);  // a word too long for a line, alone on it
  }
  if (breaks == LineBreaks::Phrases) {
    // The later of a "; " and a ": " that fit, the mark kept within the width.
    std::size_t best = kNone;
    for (const std::string_view mark : {"; ", ": "}) {
      const std::size_t at = rest.rfind(mark, width - 1);
      if (at != kNone && at > 0 && (best == kNone || at > best)) best = at;
    }
    if (best == kNone) {
      const std::size_t at = rest.rfind(", ", width - 1);
      if (at != kNone && at > 0) best = at;
    }
    if (best != kNone) return best + 1;
    return line_end(rest, width, LineBreaks::Words);
  }
  for (const std::string_view mark : {"; ", ", "}) {
    const std::size_t at = rest.rfind(mark, width);
    if (at != kNone && at > 0) return at + 1;
  }
  return kNone;
}

}  // namespace

std::vector<std::string> break_lines(std::string_view text, std::size_t width, LineBreaks breaks) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    const std::size_t blank = line_end(text, width, breaks);
    if (blank == kNone) break;
    lines.emplace_back(text.substr(0, blank));
    text.remove_prefix(blank + 1);
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace nbl::tables
