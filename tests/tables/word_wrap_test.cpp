// The one line breaker: help and legends between words, a chart's fixed
// inputs after their clauses.
#include "tables/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nbl::tables {
namespace {

using Lines = std::vector<std::string>;

TEST(LineBreaker, EachLineEndsAtTheLastBreakThatFits) {
  const struct {
    const char* text;
    std::size_t width;
    LineBreaks breaks;
    Lines lines;
  } cases[] = {
      {"", 10, LineBreaks::Words, {""}},
      {"short text", 10, LineBreaks::Words, {"short text"}},
      {"the thickest plate penetrated",
       12,
       LineBreaks::Words,
       {"the thickest", "plate", "penetrated"}},
      // A word longer than the line stands alone on its own line.
      {"a penetrator weight", 5, LineBreaks::Words, {"a", "penetrator", "weight"}},
      // A "; " that fits comes before any ", " after it; the mark stays.
      {"diameter 3 in; weight 15 lb, plate 3 in",
       30,
       LineBreaks::Clauses,
       {"diameter 3 in;", "weight 15 lb, plate 3 in"}},
      {"diameter 3 in, weight 15 lb, plate 3 in",
       30,
       LineBreaks::Clauses,
       {"diameter 3 in, weight 15 lb,", "plate 3 in"}},
      // The mark may stand one beyond the width: the blank after it is the break.
      {"abcde, fgh", 5, LineBreaks::Clauses, {"abcde,", "fgh"}},
      // Without a clause that fits, the rest stays whole; a blank is no break.
      {"no clause mark at all here", 10, LineBreaks::Clauses, {"no clause mark at all here"}},
      {"a, long clause without its own breaks",
       10,
       LineBreaks::Clauses,
       {"a,", "long clause without its own breaks"}},
      // Phrases: the later of a "; " and a ": " that fit, else a ", ", else a
      // blank; the line never runs past the width but for a long word.
      {"Deck glancing (above 80, not penetrated): 2000 to 14680 yards",
       45,
       LineBreaks::Phrases,
       {"Deck glancing (above 80, not penetrated):", "2000 to 14680 yards"}},
      {"zones: 1 to 2; 3 to 4; 5 to 6",
       22,
       LineBreaks::Phrases,
       {"zones: 1 to 2; 3 to 4;", "5 to 6"}},
      {"a 12-in belt and a 6-in deck, beam on",
       30,
       LineBreaks::Phrases,
       {"a 12-in belt and a 6-in deck,", "beam on"}},
      {"no marks in this line at all",
       12,
       LineBreaks::Phrases,
       {"no marks in", "this line at", "all"}},
      {"abcde; fgh", 5, LineBreaks::Phrases, {"abcde;", "fgh"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(break_lines(c.text, c.width, c.breaks), c.lines) << c.text << " in " << c.width;
}

}  // namespace
}  // namespace nbl::tables
