// A plate's entries walked once through the dialog, at the start-up obliquity
// and velocity: no refusal depends on those, which the zone sets in range.
#include "zone/ship_setup.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "dialog/input_rules.h"
#include "dialog/range_rule.h"
#include "inputs/input_set.h"
#include "inputs/input_values.h"
#include "model/rounding.h"

namespace nbl::zone {

namespace {

std::string refused(const ZoneRequest& r, const std::string& given, const char* input,
                    const RunParameters& held, const std::string& more = "", bool beyond = false) {
  return inputs::refused_value(given, *inputs::find_input(input), held, r.inputs.metric, more,
                               beyond);
}

// The plate's entries, or the message of a refused value.
std::string set_up_plate(const ZoneRequest& r, const PlateOptions& options, Plate& plate,
                         RunParameters& p) {
  plate.entries = r.inputs.entries;
  plate.entries.type(Question::T, options.T);
  if (options.QUAL) plate.entries.type(Question::QUAL, *options.QUAL);
  if (options.PE) plate.entries.type(Question::PE, *options.PE);
  set_startup_values(p);
  EntriesOutcome outcome = apply_entries(plate.entries, p);
  plate.T = R(options.T, 1000);
  if (outcome.refused == Question::T) {
    // Too thin is refused; too thick is a plate the model cannot take, which
    // the zone counts as never penetrated, as long as its thickness and its
    // calibres stay within single precision once rounded. The solve of the
    // thickness penetrated holds any thickness accepted: one calibre.
    const float TD = calibres(plate.T, p.D);
    if (!(TD > 6))
      return refused(r, options.text, "thickness", p, "; thicker plates are beyond the model");
    if (!std::isfinite(TD)) {
      const float thickest = largest_roundable(1000) * std::min(1.0f, p.D);
      return refused(r, options.text, "thickness", p,
                     "; thicker plates are beyond the model, up to about " +
                         format_number(thickest) + " inches");
    }
    plate.beyond_six_calibers = true;
    plate.entries.type(Question::T, p.D);
    set_startup_values(p);
    outcome = apply_entries(plate.entries, p);
  }
  // A number beyond single precision that the dialog's own words do not refuse.
  const auto beyond = [&plate, &p](Question q) {
    return inputs::beyond_single_precision(inputs::input_of(q), plate.entries.value(q), p);
  };
  if (outcome.refused == Question::QUAL)
    return refused(r, options.quality_text, "quality", p, "", beyond(Question::QUAL));
  if (outcome.refused == Question::PE)
    return refused(r, options.elongation_text, "elongation", p, "", beyond(Question::PE));
  if (outcome.refused) return inputs::refused_input(r.inputs, *outcome.refused, p);
  if (std::string error = inputs::unasked_input(r.inputs, outcome.asked); !error.empty())
    return error;
  plate.TD = calibres(plate.T, p.D);
  plate.QUAL = p.QUAL;
  plate.PE = p.PE;
  return "";
}

}  // namespace

ShipSetup set_up_ship(const ZoneRequest& request) {
  ShipSetup setup;
  setup.ship.attitude = request.attitude;
  for (const auto& [given, plate] :
       {std::pair{&request.belt, &setup.ship.belt}, {&request.deck, &setup.ship.deck}}) {
    if (!*given) continue;
    plate->emplace();
    setup.error = set_up_plate(request, **given, **plate, setup.projectile);
    if (!setup.error.empty()) return setup;
  }
  return setup;
}

}  // namespace nbl::zone
