// The immune-zone tool's command line: the range table, the ship's belt and
// deck, the sampling and the outputs, on top of the sweep's options for the
// projectile and its coverings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sweep/options.h"
#include "zone/angles.h"

namespace nbl::zone {

// One plate of the ship as given; what is not given keeps its start-up value.
struct PlateOptions {
  float T = 0;  // inches, as typed
  std::string text;
  std::optional<float> QUAL, PE;
  std::string quality_text, elongation_text;
};

struct ZoneRequest {
  sweep::SweepRequest inputs;  // the projectile and its coverings, as nblsweep takes them
  std::string range_table;
  std::optional<PlateOptions> belt, deck;
  BeltAttitude attitude;
  std::optional<double> step;  // yards; none: the table's own rows
  std::string step_text;
  bool summary = false;
  std::string svg_path;  // empty: no chart
  bool help = false;
  bool version = false;
};

// The request, or the one-line message of the first thing wrong with it.
struct ZoneParsed {
  std::optional<ZoneRequest> request;
  std::string error;
};
ZoneParsed parse_zone_options(const std::vector<std::string>& args);

std::string zone_help_text();

}  // namespace nbl::zone
