// Values in messages: every control character made visible, and a long
// value cut at 120 bytes, never inside a character.
#include "console/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nbl {
namespace {

TEST(ShownText, ControlsMadeVisibleAndLongValuesCut) {
  const std::string x119(119, 'x'), x120(120, 'x');
  std::string escaped_line_ends;
  for (int i = 0; i < 60; ++i) escaped_line_ends += "\\n";
  const struct {
    std::string text, shown;
  } cases[] = {
      {"1.5", "1.5"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[2J", "\\x1b[2J"},
      {std::string("nul ") + '\0', "nul \\x00"},
      {"del \x7f", "del \\x7f"},
      {"csi \xc2\x9b", "csi \\u009b"},
      {"latin-1 \xe9", "latin-1 \\xe9"},
      {"\xc3\xa9t\xc3\xa9 \xf0\x9f\x9a\xa2", "\xc3\xa9t\xc3\xa9 \xf0\x9f\x9a\xa2"},
      {x120, x120},
      {x120 + "y", x120 + "..."},
      {x119 + "\xc3\xa9", x119 + "..."},                   // the character would end past the cut
      {std::string(61, '\n'), escaped_line_ends + "..."},  // cut after 60 escapes of 2 bytes
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.text), c.shown) << c.text;
  EXPECT_EQ(visible(std::string(300, '\n')).size(), 600u);
  EXPECT_EQ(visible("a\x1b"), "a\\x1b");
}

}  // namespace
}  // namespace nbl
