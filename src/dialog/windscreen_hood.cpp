// Windscreen weight and multiplier, then the hood, which replaces any AP cap.
#include "console/console.h"
#include "dialog/ask_number.h"
#include "dialog/dialog.h"
#include "dialog/input_rules.h"
#include "model/run_parameters.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace nbl {

namespace {

void ask_windscreen_multiplier(Console& console, RunParameters& p) {
  print_set_off(console, windscreen_variants_note());
  ask_number(console, p, Question::WSMULT,
             {"Windscreen Effects Multiplier (to fit tests) (Default=1): ",
              "Windscreen Effects Multiplier Used is"});
}

// The weight is asked before the multiplier because its answer decides whether the multiplier is
// asked at all: when apply_windscreen_choice reports no windscreen, the function returns before
// the WSMULT question.
void ask_windscreen(Console& console, RunParameters& p) {
  print_screen(console, windscreen_note());
  console.print_line("");
  const EntryPath path =
      ask_number(console, p, Question::WSPCT, {"Percent Windscreen Weight (0-25): "}).path;
  if (!apply_windscreen_choice(p)) {
    console.print_line("No windscreen.");
    return;
  }
  // Only a value kept with ENTER is printed back here; after a typed one the walk goes straight on
  // to the multiplier.
  if (path == EntryPath::Kept)
    console.print_value_line("Windscreen Percent Used is", p.WSPCT, "percent");
  ask_windscreen_multiplier(console, p);
}

constexpr const char* kHoodReplacesCap =
    "Hood replaces AP Cap, so AP Cap Weight zeroed & cap entries set to defaults.";

}  // namespace

// Returns true when a hood is in place, false when there is none. The hood answer alone decides
// this: the windscreen is asked first in either case, and its outcome is left in `params` without
// being reported to the caller.
bool ask_windscreen_and_hood(Console& console, RunParameters& params) {
  ask_windscreen(console, params);
  print_set_off(console, hood_paragraph());
  const EntryPath path =
      ask_number(console, params, Question::HOODPCT, {"Percent Hood Weight (0-50): "}).path;
  if (apply_hood_choice(params)) {
    if (path == EntryPath::Kept) {
      console.print_value_line("Hood Percent Used is", params.HOODPCT, "percent");
    }
    console.print_line(kHoodReplacesCap);
    return true;
  }
  console.print_line("No Hood.");
  console.print_line("");
  return false;
}

}  // namespace nbl
