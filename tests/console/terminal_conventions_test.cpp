// TERM and NO_COLOR decide which escape sequences a terminal is sent.
#include "console/terminal_conventions.h"

#include <gtest/gtest.h>

namespace nbl {
namespace {

// Three cases of TERM switch both flags off: null, empty and exactly "dumb". The match is on the
// whole word, so "dumb-ish" keeps escapes and colour. NO_COLOR counts by being non-empty, not by
// its value: "" leaves colour on, while "0" drops it just as "1" does.
TEST(TerminalConventions, DumbOrUnsetTermSendsNothingAndNoColorOnlyDropsColour) {
  const struct {
    const char* term;
    const char* no_color;
    bool escapes, colour;
  } cases[] = {
      {"xterm-256color", nullptr, true, true},
      {"xterm", "", true, true},
      {"xterm", "1", true, false},
      {"screen", "0", true, false},
      {"dumb", nullptr, false, false},
      {nullptr, nullptr, false, false},
      {"", nullptr, false, false},
      {"dumb-ish", nullptr, true, true},
  };
  for (const auto& c : cases) {
    const TerminalConventions conventions = conventions_from_environment(c.term, c.no_color);
    EXPECT_EQ(conventions.escapes, c.escapes) << (c.term ? c.term : "(unset)");
    EXPECT_EQ(conventions.colour, c.colour) << (c.term ? c.term : "(unset)");
  }
}

}  // namespace
}  // namespace nbl
