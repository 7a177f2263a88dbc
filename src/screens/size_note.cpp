// The note on a terminal smaller than the results page.
#include "screens/size_note.h"

namespace nbl {

std::optional<std::string> small_screen_note(ScreenSize terminal) {
  if (terminal.columns >= kPageScreen.columns && terminal.lines >= kPageScreen.lines)
    return std::nullopt;
  auto by = [](ScreenSize size) {
    return std::to_string(size.columns) + " BY " + std::to_string(size.lines);
  };
  return "NOTE: THE RESULTS PAGE NEEDS " + by(kPageScreen) + " CHARACTERS; THIS TERMINAL HAS " +
         by(terminal) + ".";
}

}  // namespace nbl
