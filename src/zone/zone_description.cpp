// Numbers in the page's text; units as the charts' titles have them, and in
// metric as the inputs' units convert the page's values.
#include "zone/zone_description.h"

#include "console/number_text.h"
#include "inputs/metric_units.h"
#include "model/rounding.h"

namespace nbl::zone {

namespace {

std::string degrees(double angle) { return format_number(static_cast<float>(angle)) + " deg"; }

// "12.2-in", or "309.9-mm" in metric.
std::string length(float inches, bool metric) {
  if (!metric) return format_number(inches) + "-in";
  return inputs::page_value_text(inches, inputs::PageUnit::Length, true) + "-mm";
}

// The quality and elongation of a plate when they are not the start-up ones.
std::string plate_metal(const Plate& plate) {
  RunParameters startup;
  set_startup_values(startup);
  std::string text;
  if (plate.QUAL != startup.QUAL) text += "quality " + format_number(plate.QUAL);
  if (plate.PE != startup.PE) {
    if (!text.empty()) text += ", ";
    text += format_number(plate.PE) + " % elongation";
  }
  return text.empty() ? "" : " (" + text + ")";
}

// "a 12.2-in belt and a 5.3-in deck".
std::string plates(const Ship& ship, bool metric, bool with_metal) {
  std::string text;
  if (ship.belt) {
    text =
        "a " + length(ship.belt->T, metric) + " belt" + (with_metal ? plate_metal(*ship.belt) : "");
    if (with_metal && ship.attitude.incline != 0)
      text += " inclined " + degrees(ship.attitude.incline);
  }
  if (ship.deck) {
    if (!text.empty()) text += " and ";
    text +=
        "a " + length(ship.deck->T, metric) + " deck" + (with_metal ? plate_metal(*ship.deck) : "");
  }
  return text;
}

std::string shell(const RunParameters& p, bool metric) {
  const std::string weight =
      metric ? format_number(R(static_cast<float>(p.WT * inputs::kKgPerPound), 10)) + "-kg"
             : format_number(p.WT) + "-lb";
  return length(p.D, metric) + " " + weight + " shell";
}

}  // namespace

std::string shell_text(const RunParameters& p, bool metric) {
  std::string coverings;
  const auto add = [&coverings](const std::string& covering) {
    coverings += (coverings.empty() ? " with a " : " and a ") + covering;
  };
  if (p.WSPCT > 0) add(format_number(p.WSPCT) + " % windscreen");
  if (p.HOODPCT > 0) add(format_number(p.HOODPCT) + " % hood");
  if (p.CAPPCT > 0) add(format_number(p.CAPPCT) + " % AP cap");
  return shell(p, metric) + coverings;
}

std::string target_text(const Ship& ship, bool metric) {
  std::string text = plates(ship, metric, true);
  if (ship.belt) {
    text += ship.attitude.plan == 0 ? ", beam on" : ", plan angle " + degrees(ship.attitude.plan);
  }
  return text;
}

std::string chart_title(const RunParameters& p, const Ship& ship, bool metric) {
  return "Immune zone of " + plates(ship, metric, false) + " against a " + shell(p, metric);
}

std::string given_inputs(const inputs::InputSet& inputs, const RunParameters& projectile,
                         const Ship& ship) {
  // The projectile always; the plate, obliquity and velocity are the zone's own.
  inputs::FixedInputs fixed;
  fixed.always = [](Question q) { return q == Question::D || q == Question::WT; };
  fixed.varies = [](Question) { return false; };
  fixed.from_cases = [](Question) { return false; };
  // The projectile's inputs as the dialog holds them, the same at every range.
  EntriesOutcome every_input;
  every_input.asked = ~std::uint32_t{0};
  inputs::note_used(fixed.used, projectile, every_input);
  std::string text = inputs::fixed_inputs_text(inputs, fixed);
  const auto plate = [&inputs](const char* name, const Plate& p) {
    std::string thickness = length(p.T, inputs.metric);
    thickness[thickness.rfind('-')] = ' ';
    return std::string("; ") + name + " " + thickness + " (" + format_number(p.TD) + " cal)" +
           plate_metal(p);
  };
  if (ship.belt) {
    text += plate("belt", *ship.belt);
    if (ship.attitude.incline != 0) text += " inclined " + degrees(ship.attitude.incline);
    text += ship.attitude.plan == 0 ? ", beam on" : ", plan angle " + degrees(ship.attitude.plan);
  }
  if (ship.deck) text += plate("deck", *ship.deck);
  return text;
}

}  // namespace nbl::zone
