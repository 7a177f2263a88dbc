// AP cap weight, the model cap it follows, its hardness and its decapping
// plate thickness.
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

// True when a cap was chosen.
bool ask_cap_percent(Console& console, RunParameters& p) {
  // The path is kept because CAPPCT alone can't tell a typed value from one held with ENTER, and
  // the messages below differ.
  const EntryPath path =
      ask_number(console, p, Question::CAPPCT, {"Percent AP Cap Weight (0-50): "}).path;
  // Both outcomes go through this call, so the record is brought into line with the percentage
  // before anything is printed about the cap.
  if (!apply_cap_choice(p)) {
    console.print_line("No AP Cap.");
    return false;
  }
  if (path == EntryPath::Kept) {
    console.print_value_line("AP Cap Percent Used is", p.CAPPCT, "percent");
    console.print_line("AP Cap replaces Hood, so Hood Weight zeroed.");
  } else {
    console.print_line("AP Cap replaces any Hood, so Hood Weight zeroed.");
  }
  console.print_line("");
  return true;
}

void ask_cap_number(Console& console, RunParameters& p) {
  // With no cap chosen yet the number has to be typed.
  ask_number(console, p, Question::CAPNUM,
             {"Select AP Cap # --> 1 (6-in Mk 35-5) or 2 (Army 76mm M62): ", "AP Cap # Used is"});
  // Derived from the record after the cap number is stored; asked earlier, it would be worked out
  // from the previous run's cap.
  p.CAPBASEPCT = cap_base_percent(p);
}

void ask_hardness(Console& console, RunParameters& p) {
  print_set_off(console, capmult_note());
  console.print_text("Is AP Cap Soft/Tough = Under 350 Brinell Everywhere? (Y or N) ");
  if (ask_yes_no(console, p)) {
    // A soft cap skips the notch question and passes false for it, so an earlier Yes about the
    // notch is not what gets handed on.
    set_cap_hardness(p, true, false);
    console.print_line("");
    console.print_line("SKIPPING AP CAP NOTCH/HARDNESS LOGIC");
    return;
  }
  print_set_off(console, cap_notch_paragraph());
  console.print_text("AP Cap Edge Deeply Notched Or Face Hardness >= 600 Brinell? (Y or N) ");
  // The answer is read as the argument is evaluated, so the hardness is set after the reply. The
  // first false says that the cap is not soft.
  set_cap_hardness(p, false, ask_yes_no(console, p));
}

void ask_decapping_thickness(Console& console, RunParameters& p) {
  print_set_off(console, decapping_note());
  console.print_line("THIS VALUE CAN BE ACCURATE TO 4 DECIMAL PLACES.");
  console.print_line("");
  ask_number(console, p, Question::TDECAP,
             {"Decapping Plate Thickness in Calibers (0.0301-0.25; Default=0.0805): ",
              "Decapping Plate Thickness Used is", "Caliber"});
  // Recomputed whether the thickness was typed or kept, since other inputs in the record may have
  // changed since the last run.
  p.DECAPPED = decapped(p);
}

}  // namespace

bool ask_cap_selection(Console& console, RunParameters& params) {
  // Without a cap the other questions are skipped, and false tells the caller so. With one, the
  // order counts: cap number, hardness, then decapping thickness, each working on the record the
  // earlier steps left.
  if (!ask_cap_percent(console, params)) return false;
  ask_cap_number(console, params);
  ask_hardness(console, params);
  ask_decapping_thickness(console, params);
  return true;
}

}  // namespace nbl
