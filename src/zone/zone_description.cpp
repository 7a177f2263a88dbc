// Numbers in the page's text; units as the sweep's titles have them.
#include "zone/zone_description.h"

#include "console/number_text.h"

namespace nbl::zone {

namespace {

std::string degrees(double angle) { return format_number(static_cast<float>(angle)) + " deg"; }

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

}  // namespace

std::string shell_text(const RunParameters& p) {
  std::string text = format_number(p.D) + "-in " + format_number(p.WT) + "-lb shell";
  std::string coverings;
  const auto add = [&coverings](const std::string& covering) {
    coverings += (coverings.empty() ? " with a " : " and a ") + covering;
  };
  if (p.WSPCT > 0) add(format_number(p.WSPCT) + " % windscreen");
  if (p.HOODPCT > 0) add(format_number(p.HOODPCT) + " % hood");
  if (p.CAPPCT > 0) add(format_number(p.CAPPCT) + " % AP cap");
  return text + coverings;
}

std::string target_text(const Ship& ship) {
  std::string text;
  if (ship.belt) {
    text = "a " + format_number(ship.belt->T) + "-in belt" + plate_metal(*ship.belt);
    if (ship.attitude.incline != 0) text += " inclined " + degrees(ship.attitude.incline);
  }
  if (ship.deck) {
    if (!text.empty()) text += " and ";
    text += "a " + format_number(ship.deck->T) + "-in deck" + plate_metal(*ship.deck);
  }
  if (ship.belt) {
    text += ship.attitude.plan == 0 ? ", beam on" : ", plan angle " + degrees(ship.attitude.plan);
  }
  return text;
}

std::string given_inputs(const sweep::SweepRequest& inputs, const Ship& ship) {
  RunParameters startup;
  set_startup_values(startup);
  std::string text;
  for (const sweep::InputOption& o : sweep::input_options()) {
    const Question q = o.question;
    const bool projectile = q == Question::D || q == Question::WT;
    if (!projectile && !inputs.is_given(q)) continue;
    if (!text.empty()) text += ", ";
    text += o.label;
    if (!o.field) continue;
    const std::optional<float> typed = inputs.fixed.typed(q);
    text += " " + format_number(typed ? *typed : startup.*o.field);
    if (*o.short_unit) text += std::string(" ") + o.short_unit;
  }
  const bool covering = inputs.is_given(Question::WSPCT) || inputs.is_given(Question::HOODPCT) ||
                        inputs.is_given(Question::CAPPCT);
  if (!covering) text += "; no windscreen, hood or AP cap";
  const auto plate = [](const char* name, const Plate& p) {
    return std::string("; ") + name + " " + format_number(p.T) + " in (" + format_number(p.TD) +
           " cal)" + plate_metal(p);
  };
  if (ship.belt) {
    text += plate("belt", *ship.belt);
    if (ship.attitude.incline != 0) text += " inclined " + degrees(ship.attitude.incline);
    text += ship.attitude.plan == 0 ? ", beam on" : ", plan angle " + degrees(ship.attitude.plan);
  }
  if (ship.deck) text += plate("deck", *ship.deck);
  return text;
}

std::string chart_title(const RunParameters& p, const Ship& ship) {
  std::string plates;
  if (ship.belt) plates = "a " + format_number(ship.belt->T) + "-in belt";
  if (ship.deck)
    plates += (plates.empty() ? "a " : " and a ") + format_number(ship.deck->T) + "-in deck";
  return "Immune zone of " + plates + " against a " + format_number(p.D) + "-in " +
         format_number(p.WT) + "-lb shell";
}

}  // namespace nbl::zone
