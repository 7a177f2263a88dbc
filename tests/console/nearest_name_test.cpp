// The suggestion after a misspelt name: the nearest name when it is close
// enough to be meant, the first of equals, nothing when none is close.
#include "console/nearest_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nbl {
namespace {

TEST(NearestName, CloseNamesOnlyAndTheFirstOfEquals) {
  const std::vector<std::string> names = {"thickness", "obliquity", "velocity", "help",
                                          "version",   "belt",      "deck",     "cap",
                                          "cases",     "edge",      "edge-drop"};
  const struct {
    const char* typed;
    const char* nearest;  // nullptr: no suggestion
  } cases[] = {
      {"thicknes", "thickness"},    // a letter left out
      {"thickkness", "thickness"},  // one too many
      {"hlep", "help"},             // two neighbours swapped count one edit
      {"bet", "belt"},              // one edit in four letters
      {"velocty", "velocity"},
      {"obliqity", "obliquity"},
      {"edge-drp", "edge-drop"},
      {"vrsoin", "version"},  // two edits in seven letters
      {"vrsn", nullptr},      // three edits: too far
      {"cas", nullptr},       // one edit in three letters: too short to guess
      {"dek", "deck"},
      {"xyz", nullptr},
      {"", nullptr},
      {"thickness", nullptr},  // a name of the list is not misspelt
  };
  for (const auto& c : cases) {
    const std::optional<std::string> found = nearest_name(c.typed, names);
    if (c.nearest == nullptr) {
      EXPECT_FALSE(found) << c.typed << " -> " << found.value_or("");
    } else {
      EXPECT_EQ(found.value_or("(none)"), c.nearest) << c.typed;
    }
  }
  // Two names one edit away: the first in the list.
  EXPECT_EQ(nearest_name("dack", {"back", "deck"}).value_or(""), "back");
  EXPECT_EQ(nearest_name("dack", {"deck", "back"}).value_or(""), "deck");
  // A nearer name later in the list wins over a farther one first.
  EXPECT_EQ(nearest_name("velocit", {"velocities", "velocity"}).value_or(""), "velocity");
}

}  // namespace
}  // namespace nbl
