// The shell and the ship in words, for the summary and the chart's title.
#pragma once

#include <string>

#include "inputs/input_set.h"
#include "model/run_parameters.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

// "16-in 2700-lb shell with a 20 % AP cap"; in metric "406.4-mm 1224.7-kg
// shell ...".
std::string shell_text(const RunParameters& projectile, bool metric);

// "a 12.2-in belt inclined 19 deg and a 5.3-in deck, beam on".
std::string target_text(const Ship& ship, bool metric);

// "Immune zone of a 12.2-in belt and a 5.3-in deck against a 16-in 2700-lb
// shell": short enough for a chart's title line.
std::string chart_title(const RunParameters& projectile, const Ship& ship, bool metric);

// The projectile's inputs given, as the charts list their fixed
// inputs, then the plates: "projectile diameter 16 in, projectile weight
// 2700 lb, ...; belt 12.2 in (0.763 cal) inclined 19 deg, beam on; ...".
std::string given_inputs(const inputs::InputSet& inputs, const RunParameters& projectile,
                         const Ship& ship);

}  // namespace nbl::zone
