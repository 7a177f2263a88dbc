// The bare-nosed NBL from another source, the striking velocity, and what of
// the projectile goes on through the plate.
#include "console/console.h"
#include "dialog/ask_number.h"
#include "dialog/dialog.h"
#include "dialog/input_rules.h"
#include "model/run_parameters.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace nbl {

namespace {

// Asks for a bare-nosed NBL from another source and then for the striking velocity, storing both
// in the run's record. A zero NBL selects the M79 calculation. The penetrator weight is derived
// after both answers are held.
void ask_user_nbl(Console& console, RunParameters& p) {
  print_set_off(console, baseline_nbl_note());
  // The empty strings fill the places before blank_line_after_entry, which is set by position. The
  // lines below report the value, typed or kept.
  ask_number(console, p, Question::USERNBL,
             {"Non-M79 Bare-Nosed NBL (Ft/Sec; 3500 Maximum): ", "", "", "", true});
  if (p.USERNBL == 0) {
    console.print_line("ZERO: NBL = M79 CALCULATIONS + CAP/HOOD/WINDSCREEN.");
  } else {
    console.print_value_line("USING NON-M79 NBL =", p.USERNBL, "FT/SEC + CAP/HOOD/WINDSCREEN.");
  }
}

void ask_velocity(Console& console, RunParameters& p) {
  console.print_line("");
  ask_number(
      console, p, Question::VS,
      {"Striking Velocity (Ft/Sec) (3500 Maximum): ", "Striking Velocity Used is", "ft/sec"});
}

}  // namespace

void ask_baseline_and_velocity(Console& console, RunParameters& params) {
  ask_user_nbl(console, params);
  ask_velocity(console, params);
  derive_penetrator_weight(params);
  console.print_line("");
}

}  // namespace nbl
