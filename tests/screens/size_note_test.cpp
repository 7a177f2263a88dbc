// The note under the title banner on a terminal smaller than the results page.
#include "screens/size_note.h"

#include <gtest/gtest.h>

namespace nbl {
namespace {

TEST(SmallScreenNote, OnlyBelow80By43AndSaysWhatTheTerminalHas) {
  const struct {
    ScreenSize terminal;
    const char* note;  // null: no note
  } cases[] = {
      {{80, 24}, "NOTE: THE RESULTS PAGE NEEDS 80 BY 43 CHARACTERS; THIS TERMINAL HAS 80 BY 24."},
      {{79, 43}, "NOTE: THE RESULTS PAGE NEEDS 80 BY 43 CHARACTERS; THIS TERMINAL HAS 79 BY 43."},
      {{200, 42}, "NOTE: THE RESULTS PAGE NEEDS 80 BY 43 CHARACTERS; THIS TERMINAL HAS 200 BY 42."},
      {{80, 43}, nullptr},
      {{132, 60}, nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> note = small_screen_note(c.terminal);
    ASSERT_EQ(note.has_value(), c.note != nullptr) << c.terminal.columns << "x" << c.terminal.lines;
    if (note) {
      EXPECT_EQ(*note, c.note);
    }
  }
  // One screen line even on a very wide and low terminal.
  EXPECT_LE(small_screen_note({9999, 42})->size(), 80u);
}

}  // namespace
}  // namespace nbl
