// The order of the dialog steps: the cap questions only without a hood, the
// cap effects only with a cap, the baseline and velocity always last.
#include "dialog/dialog.h"

namespace nbl {

void run_dialog(Console& console, RunParameters& params) {
  ask_projectile_and_plate(console, params);
  const bool hood = ask_windscreen_and_hood(console, params);
  if (!hood && ask_cap_selection(console, params)) {
    ask_cap_shatter_and_intact(console, params);
    ask_cap_edge(console, params);
  }
  ask_baseline_and_velocity(console, params);
}

}  // namespace nbl
