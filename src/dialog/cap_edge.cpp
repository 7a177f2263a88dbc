// The cap edge effect: allowed or not, its drop and thickness multiplier, the
// minimum plate thickness at the run's obliquity and whether it occurs.
#include "console/console.h"
#include "console/entry.h"
#include "dialog/ask_number.h"
#include "dialog/dialog.h"
#include "dialog/input_rules.h"
#include "model/run_parameters.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace nbl {

namespace {

// Settles the cap edge effect for a run. A soft cap or a No restores the defaults and ends the
// step; a Yes takes the drop and the multiplier and then decides whether the effect occurs.
// SOFTCAP must therefore be settled before this step is called.
constexpr const char* kRestoring =
    "RESTORING DEFAULT DROP = -12% & THICKNESS MULTIPLIER = 1.00 FOR FUTURE RUN.";

void ask_drop_and_multiplier(Console& console, RunParameters& p) {
  console.print_line("");
  console.print_line("ENTER NEGATIVE VALUE -- EFFECT CANNOT MAKE PENETRATION MORE DIFFICULT.");
  console.print_line("");
  // The limits and the start-up value come from the question's row, not from these words. A change
  // to the row needs the same change in the prompt, here and for the multiplier below.
  ask_number(console, p, Question::EDGEDROP,
             {"% NBL Decrease for Cap Edge Effect (to fit tests) (Default=-12): ",
              "Cap Edge Effect % NBL Decrease Used is "});
  print_set_off(console, edge_multiplier_paragraph());
  ask_number(console, p, Question::EDGETMULT,
             {"Cap Edge Effect Minimum Thickness Multiplier (0.1-2.0) (Default=1): ",
              "Cap Edge Effect Plate Thickness Multiplier Used is "});
}

}  // namespace

void ask_cap_edge(Console& console, RunParameters& params) {
  console.print_line("");
  if (params.SOFTCAP == 1) {
    console.print_line("SOFT/TOUGH CAP HAS NO CAP EDGE EFFECT.");
    console.print_line(kRestoring);
    restore_edge_defaults(params);
    return;
  }
  print_screen(console, cap_edge_note());
  console.print_line("");
  console.print_text("Allow Cap Edge Effect? ('Y' or 'N'): ");
  if (!ask_yes_no(console, params)) {
    restore_edge_defaults(params);
    console.print_line(kRestoring);
    return;
  }
  params.EDGEOK = 1;
  ask_drop_and_multiplier(console, params);
  // Comes last so that the decision is made with the drop and multiplier just stored.
  decide_edge_hit(params);
}

}  // namespace nbl
