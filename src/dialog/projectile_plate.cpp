// The six projectile and plate questions and the quantities derived from them.
#include "console/console.h"
#include "console/entry.h"
#include "dialog/dialog.h"
#include "dialog/input_rules.h"
#include "model/run_parameters.h"
#include "screens/screen_text.h"
#include "screens/screens.h"

namespace nbl {

namespace {

void ask_diameter(Console& console, RunParameters& p) {
  NumericEntry entry{"Projectile Diameter (Inches): ",
                     "Projectile Diameter Used is",
                     "inch",
                     "inches",
                     reset_value::D,
                     accept_diameter};
  enter_number(console, p.D, entry);
}

void ask_weight(Console& console, RunParameters& p) {
  console.print_line("");
  console.print_line("WEIGHT CAN BE ENTERED TO 5 DECIMAL PLACES FOR VERY SMALL PROJECTILES.");
  console.print_line("IF PROJECTILE WEIGHS 1 POUND OR MORE, 3-DECIMAL-PLACE RULE APPLIES.");
  console.print_line("");
  NumericEntry entry{"Projectile Total Weight (Pounds): ",
                     "Projectile Weight Used is",
                     "pound",
                     "pounds",
                     reset_value::WT,
                     [&p](float typed) { return accept_weight(typed, p.D); }};
  // A kept weight can overflow WT/D^3 against a new, tiny diameter.
  entry.keep_allowed = [&p](float held) { return weight_usable(held, p.D); };
  enter_number(console, p.WT, entry);
  derive_weight_ratio_and_scale(p);
}

void print_thickness_limits(Console& console, const RunParameters& p) {
  console.print_line("");
  const float maximum = static_cast<float>(6 * static_cast<double>(p.D));
  console.print_value_line("MAXIMUM ALLOWED PLATE THICKNESS IS 6 CALIBERS =", maximum, "INCH",
                           "INCHES");
  const float minimum = static_cast<float>(static_cast<double>(0.001f) * p.D);
  console.print_value_line("MINIMUM ALLOWED PLATE THICKNESS IS .001 CALIBER =", minimum, "INCH");
  console.print_line("");
}

void ask_thickness(Console& console, RunParameters& p) {
  print_thickness_limits(console, p);
  // The calibre value of the thickness held, for ENTER; a refusal leaves 3 inches.
  p.TD = calibres(p.T, p.D);
  NumericEntry entry{"Plate Thickness (Inches): ",
                     "Plate Thickness Used is",
                     "inch",
                     "inches",
                     reset_value::T,
                     [&p](float typed) { return accept_thickness(typed, p.D); }};
  enter_number(console, p.T, entry);
  derive_thickness_calibres(p);
  console.print_value_line("PLATE THICKNESS IN CALIBERS =", p.TD);
}

void ask_quality(Console& console, RunParameters& p) {
  print_set_off(console, quality_factor_paragraph());
  NumericEntry entry{"Plate Quality Factor (Dimensionless): ",
                     "Plate Quality Factor Used is",
                     "",
                     "",
                     reset_value::QUAL,
                     accept_quality};
  enter_number(console, p.QUAL, entry);
}

void ask_elongation(Console& console, RunParameters& p) {
  print_set_off(console, elongation_paragraph());
  // The clamp message depends on the typed value after rounding, so the rule
  // hands that value out as well.
  float rounded_typed = 0;
  NumericEntry entry{"Percent Elongation of Armor Metal Used (Range Allowed 10-25): ",
                     "Percent Elongation Used is",
                     "percent",
                     "",
                     reset_value::PE,
                     [&rounded_typed](float typed) {
                       const std::optional<float> rounded = accept_elongation(typed);
                       if (!rounded) return rounded;
                       rounded_typed = *rounded;
                       return std::optional<float>(clamp_elongation(*rounded));
                     }};
  if (enter_number(console, p.PE, entry) == EntryPath::Typed && rounded_typed > 25) {
    console.print_value_line("Percent Elongation Used is", p.PE, "percent");
  }
}

void ask_obliquity(Console& console, RunParameters& p) {
  console.print_line("");
  NumericEntry entry{"Obliquity Angle ('OB' = 0 = Right Angles) (Degrees) (80 Deg Maximum): ",
                     "Obliquity Angle Used is",
                     "degree",
                     "degrees",
                     reset_value::OB,
                     accept_obliquity};
  enter_number(console, p.OB, entry);
  console.print_line("");
  p.OB = limit_obliquity(p.OB);
}

}  // namespace

void ask_projectile_and_plate(Console& console, RunParameters& params) {
  ask_diameter(console, params);
  ask_weight(console, params);
  ask_thickness(console, params);
  ask_quality(console, params);
  ask_elongation(console, params);
  ask_obliquity(console, params);
  derive_angles_and_raw_thickness(params);
}

}  // namespace nbl
