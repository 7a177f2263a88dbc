// The six projectile and plate questions and the quantities derived from them.
#include "console/console.h"
#include "dialog/ask_number.h"
#include "dialog/dialog.h"
#include "dialog/input_rules.h"
#include "model/run_parameters.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace nbl {

namespace {

// Asked first because the weight and thickness rules both read D; nothing is derived here, since
// WD3 also needs the weight.
void ask_diameter(Console& console, RunParameters& p) {
  ask_number(console, p, Question::D,
             {"Projectile Diameter (Inches): ", "Projectile Diameter Used is", "inch", "inches"});
}

// The typed value picks the rounding: 0.123456 is kept as 0.12346, 2.34567 as 2.346.
void ask_weight(Console& console, RunParameters& p) {
  console.print_line("");
  console.print_line("WEIGHT CAN BE ENTERED TO 5 DECIMAL PLACES FOR VERY SMALL PROJECTILES.");
  console.print_line("IF PROJECTILE WEIGHS 1 POUND OR MORE, 3-DECIMAL-PLACE RULE APPLIES.");
  console.print_line("");
  ask_number(
      console, p, Question::WT,
      {"Projectile Total Weight (Pounds): ", "Projectile Weight Used is", "pound", "pounds"});
  // Needed even when ENTER keeps the old weight, because a new D alone changes both WD3 and
  // SCALEFAC.
  derive_weight_ratio_and_scale(p);
}

// Reads D only, so it can run before T is asked: 8 inches gives limits of 48 and 0.008 inches.
void print_thickness_limits(Console& console, const RunParameters& p) {
  console.print_line("");
  console.print_value_line("MAXIMUM ALLOWED PLATE THICKNESS IS 6 CALIBERS =", thickest_plate(p.D),
                           "INCH", "INCHES");
  console.print_value_line("MINIMUM ALLOWED PLATE THICKNESS IS .001 CALIBER =", thinnest_plate(p.D),
                           "INCH");
  console.print_line("");
}

void ask_thickness(Console& console, RunParameters& p) {
  print_thickness_limits(console, p);
  // The calibre value of the thickness held, for ENTER; a refusal leaves 3 inches.
  p.TD = calibres(p.T, p.D);
  ask_number(console, p, Question::T,
             {"Plate Thickness (Inches): ", "Plate Thickness Used is", "inch", "inches"});
  // The row for T has no keep rule, so a kept plate can exceed the limit under a new diameter: 3
  // inches on 0.4 is 7.5 calibres, and the clamp brings T down to about 2.4 inches. T must be
  // final here, as later steps read both T and TD.
  derive_thickness_calibres(p);
  console.print_value_line("PLATE THICKNESS IN CALIBERS =", p.TD);
}

void ask_quality(Console& console, RunParameters& p) {
  print_set_off(console, quality_factor_paragraph());
  ask_number(console, p, Question::QUAL,
             {"Plate Quality Factor (Dimensionless): ", "Plate Quality Factor Used is"});
}

// Typing 30 stores 25, while 9.9996 is refused because the lower limit is tested before rounding.
void ask_elongation(Console& console, RunParameters& p) {
  print_set_off(console, elongation_paragraph());
  const Answered answered =
      ask_number(console, p, Question::PE,
                 {"Percent Elongation of Armor Metal Used (Range Allowed 10-25): ",
                  "Percent Elongation Used is", "percent"});
  // A typed value above the ceiling is held at it, and said.
  if (answered.clamped) console.print_value_line("Percent Elongation Used is", p.PE, "percent");
}

void ask_obliquity(Console& console, RunParameters& p) {
  console.print_line("");
  // An entry of 80 is held as 79.9999.
  ask_number(console, p, Question::OB,
             {"Obliquity Angle ('OB' = 0 = Right Angles) (Degrees) (80 Deg Maximum): ",
              "Obliquity Angle Used is", "degree", "degrees"});
  console.print_line("");
}

}  // namespace

void ask_projectile_and_plate(Console& console, RunParameters& params) {
  ask_diameter(console, params);
  ask_weight(console, params);
  ask_thickness(console, params);
  ask_quality(console, params);
  ask_elongation(console, params);
  ask_obliquity(console, params);
  // Runs last because it needs the clamped T and the held OB. TDRAW stays unrounded: 1 inch on 3
  // gives 0.33333 where TD holds 0.333.
  derive_angles_and_raw_thickness(params);
}

}  // namespace nbl
