// The one line breaker of the tools' texts: help texts and chart legends
// broken between words, a chart's line of fixed inputs after its clauses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nbl::tables {

// Where a line may end; the blank at the break is dropped.
enum class LineBreaks {
  // At any blank between words; a word longer than a line stands alone.
  Words,
  // After a "; " where one fits, else after a ", ", the mark kept at the line's
  // end; a clause longer than a line leaves the rest in one line.
  Clauses,
  // After a "; " or ": " where one fits, else after a ", ", else at a blank
  // between words; a word longer than a line stands alone.
  Phrases,
};

// `text` in lines of at most `width` characters, each as long as the breaks
// allow. A clause's mark may stand one character beyond the width.
std::vector<std::string> break_lines(std::string_view text, std::size_t width,
                                     LineBreaks breaks = LineBreaks::Words);

}  // namespace nbl::tables
