// The shattered-cap multiplier, the shatter plate thickness at the run's
// obliquity, and the intact (tilted) cap effect.
#include <string_view>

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

// Takes the inputs for a cap that shatters and for one that stays intact. The shatter multiplier
// comes first, then the shatter thickness, shown before and after the entry, and last the intact
// effect with its own multiplier. The obliquity in OB must already be set, because the thickness
// at angle is worked out from it.
void ask_shattered_multiplier(Console& console, RunParameters& p) {
  print_set_off(console, shattered_effect_note());
  ask_number(console, p, Question::SHATMULT,
             {"Shattered AP Cap Effects Multiplier (to fit tests) (Default=1): ",
              "Shattered AP Cap Multiplier Used is"});
}

void ask_shatter_thickness(Console& console, RunParameters& p) {
  // Depends on the obliquity alone, so one value serves both the old thickness shown first and the
  // settling after the entry.
  const float TMK35SHAT = mk35_shatter_thickness(p.OB);
  // Brings the thickness at angle up to this run's obliquity. Without it the "old" line would pair
  // the held thickness at normal with a figure from an earlier angle.
  p.TSHATOB = shatter_thickness_at_obliquity(p.TSHAT, TMK35SHAT);
  print_set_off(console, shatter_thickness_note());
  // Built once and reused. The figures are display text, so a changed default in the rules has to
  // be changed here too.
  static const ScreenLines defaults = {"SHATTER PLATE THICKNESS DEFAULTS:",
                                       "  0.66  CALIBER @ NORMAL FOR HARD CAP #1",
                                       "  0.528 CALIBER @ NORMAL FOR HARD CAP #2",
                                       "  0.33  CALIBER @ NORMAL FOR ANY SOFT/TOUGH CAP",
                                       "ENTER ZERO OR NEGATIVE NUMBER TO SET/RESET DEFAULTS.",
                                       ""};
  print_screen(console, defaults);
  console.print_value_line(">>>OLD CAP SHATTER THICKNESS AT NORMAL (0 DEG) IS", p.TSHAT, "CALIBER");
  console.print_value_line(">>>OLD CAP SHATTER THICKNESS AT OB ANGLE       IS", p.TSHATOB,
                           "CALIBER");
  console.print_line("");
  // No label is passed for a kept value; the branch below words that case itself.
  const EntryPath path =
      ask_number(console, p, Question::TSHAT,
                 {"AP Cap Shatter Plate Thickness in Calibers @ Normal (Maximum=1): "})
          .path;
  console.print_line("");
  if (path == EntryPath::Kept) {
    console.print_line(">>CAP SHATTER THICKNESS AT NORMAL IN CALIBERS UNCHANGED");
  } else {
    console.print_value_line(">>>NEW CAP SHATTER THICKNESS @ NORMAL        IS", p.TSHAT, "CALIBER");
  }
  // Runs for a kept thickness as well as a typed one, and before the last line, which prints
  // TSHATOB as it stands after settling.
  settle_shatter_thickness(p, TMK35SHAT);
  console.print_value_line(">>>NEW CAP SHATTER THICKNESS AT NEW OB ANGLE IS", p.TSHATOB, "CALIBER");
}

void ask_intact_effect(Console& console, RunParameters& p) {
  print_set_off(console, intact_effect_note());
  console.print_text("Allow Intact Cap Effect (Y or N)? ");
  const bool allowed = ask_yes_no(console, p);
  // Records a No as well as a Yes, so it has to come before the early return. After a No the
  // multiplier isn't asked.
  set_intact_effect(p, allowed);
  if (!allowed) return;
  print_set_off(console, intact_multiplier_note());
  ask_number(console, p, Question::INTMULT,
             {"Intact AP Cap Effects Multiplier (to fit tests) (Default=1): ",
              "Intact AP Cap Multiplier Used is"});
}

}  // namespace

void ask_cap_shatter_and_intact(Console& console, RunParameters& params) {
  ask_shattered_multiplier(console, params);
  ask_shatter_thickness(console, params);
  ask_intact_effect(console, params);
}

}  // namespace nbl
