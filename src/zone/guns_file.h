// A guns file: one row per gun and shell, CSV with the columns `gun`,
// `range-table` (the gun's range table, a relative path being relative to
// the guns file's folder), `step` (optional) and the projectile and covering
// columns of a cases file, each cell taken as its option takes its value; an
// empty cell keeps the option's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "inputs/input_set.h"
#include "zone/range_samples.h"
#include "zone/zone_options.h"

namespace nbl::zone {

// The most rows of a guns file.
constexpr std::size_t kMaxGunRows = 10000;

// One gun and its shell, as the zone's options would give them.
struct Gun {
  std::string name;
  std::size_t line = 0;     // in the guns file; 0 for the gun of the options
  inputs::InputSet inputs;  // the options' projectile with the row's cells over it
  std::string range_table;  // the path read
  std::optional<double> step;
  std::string step_text;
  std::string where;        // the row, for messages: `guns.csv line 3`
  std::string table_where;  // its range-table cell: `guns.csv line 3, column "range-table"`
  std::vector<RangeRow> table;
};

struct GunsRead {
  std::vector<Gun> guns;
  std::string error;  // one line naming the file, the line and the column
};

// The guns file at `path`, each row over the request's projectile, with
// each gun's range table read.
GunsRead read_guns(const std::string& path, const ZoneRequest& request);

}  // namespace nbl::zone
