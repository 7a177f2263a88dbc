// The immune-zone tool's command line: the range table, the ship's belt and
// deck, the sampling and the outputs, beside the options the tools share for
// the projectile, its coverings and the table's form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "inputs/input_set.h"
#include "tables/table_form.h"
#include "zone/angles.h"

namespace nbl::zone {

// One plate of the ship as given; what is not given keeps its start-up value.
struct PlateOptions {
  float T = 0;  // inches, as typed (converted from mm with --metric)
  std::optional<float> QUAL, PE;
  // The values as given, and each option with its value for messages.
  std::string T_value, quality_value, elongation_value;
  std::string text, quality_text, elongation_text;
};

struct ZoneRequest {
  inputs::InputSet inputs;  // the projectile and its coverings, as nblsweep takes them
  tables::TableForm form;   // CSV or JSON Lines, LF or CR LF
  std::string range_table;
  std::optional<PlateOptions> belt, deck;
  BeltAttitude attitude;
  // In the range table's unit, yards (metres with --metric); none: the
  // table's own rows.
  std::optional<double> step;
  std::string step_text;
  bool summary = false;
  std::string svg_path;  // empty: no chart
  std::size_t jobs = 0;  // threads; 0: every core it may run on, for a long table
  bool help = false;
  bool version = false;
};

// The request, or the one-line message of the first thing wrong with it.
struct ZoneParsed {
  std::optional<ZoneRequest> request;
  std::string error;
};
ZoneParsed parse_zone_options(const std::vector<std::string>& args);

// The unit of the ranges: "yards", or "metres" with --metric.
const char* range_unit(bool metric);

std::string zone_help_text();

}  // namespace nbl::zone
