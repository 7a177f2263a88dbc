// The immune-zone tool's command line: the range table, the ship's belt and
// deck, the sampling and the outputs, beside the options the tools share for
// the projectile, its coverings and the table's form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The ship's own options (a ship's part in a ships file), as given and not
// yet checked against each other or typed in their units.
struct ShipOptions {
  PlateOptions belt, deck;
  bool belt_given = false, deck_given = false;
  BeltAttitude attitude;
  // Each of the ship's options given, named as messages name it: "--belt"
  // or the cell of a file.
  std::vector<std::pair<std::string, std::string>> given;
};

// Whether `name` is one of the ship's options: belt, belt-incline,
// belt-quality, belt-elongation, deck, deck-quality, deck-elongation,
// plan-angle (the names of a ships file's columns).
bool is_ship_option(std::string_view name);
std::vector<std::string> ship_option_names();

// Takes the ship's option `name` with `value` over `ship`, `given` naming
// it in messages ("--belt 12.2", or the cell of a file with its text): the
// message of a value that is not a number or outside the angles accepted,
// or "". `label` names the option alone ("--belt-incline", or the cell).
std::string take_ship_option(ShipOptions& ship, std::string_view name, const std::string& value,
                             const std::string& given, const std::string& label);

// Each plate's values typed in the request's units into `belt` and `deck`
// (none for a plate not given); the message of an option of a plate not
// given, or "". `elsewhere` says where else a plate may be given, for that
// message ("--belt T").
std::string settle_ship(const ShipOptions& ship, bool metric, std::optional<PlateOptions>& belt,
                        std::optional<PlateOptions>& deck, bool in_file);

// Why the zone sets an input or option itself ("each plate's thickness is
// --belt or --deck"), or nullptr for one it takes.
const char* zone_sets_reason(std::string_view name);

// The message of a step not above 0 or beyond single precision, `given`
// naming it ("--step 0", or a file's cell), or "".
std::string step_fault(double step, const std::string& given, bool metric);

struct ZoneRequest {
  inputs::InputSet inputs;  // the projectile and its coverings, as nblsweep takes them
  tables::TableForm form;   // CSV or JSON Lines, LF or CR LF
  std::string range_table;
  // Many ships' parts and guns from files; empty: the ship and the gun of
  // the options, which also give the values of a file's empty cells.
  std::string ships_path, guns_path;
  ShipOptions ship_options;
  std::optional<PlateOptions> belt, deck;
  BeltAttitude attitude;
  // In the range table's unit, yards (metres with --metric); none: the
  // table's own rows.
  std::optional<double> step;
  std::string step_text;
  bool summary = false;
  std::string svg_path;  // empty: no chart
  // Threads for one zone's ranges, or for the pairs of many ships and guns;
  // 0: every core it may run on, once there is enough work.
  std::size_t jobs = 0;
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
