// A ships file: one row per protected part of a ship (the belt and deck over
// the magazines, over the machinery, ...), CSV with the columns `ship`,
// `part` (optional) and any of the ship's options by name. Each cell is
// taken as its option takes its value; an empty cell keeps the option's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "zone/zone_options.h"

namespace nbl::zone {

// The most rows of a ships file.
constexpr std::size_t kMaxShipRows = 10000;

// One protected part of a ship, as the zone's options would give it.
struct ShipPart {
  std::string ship, part;  // part may be empty
  std::size_t line = 0;    // in the ships file; 0 for the ship of the options
  std::optional<PlateOptions> belt, deck;
  BeltAttitude attitude;
};

struct ShipsRead {
  std::vector<ShipPart> parts;
  std::string error;  // one line naming the file, the line and the column
};

// The ships file at `path`, each row over the request's ship options.
ShipsRead read_ships(const std::string& path, const ZoneRequest& request);

}  // namespace nbl::zone
