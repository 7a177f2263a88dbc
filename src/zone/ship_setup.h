// The ship of a request: each plate's thickness, quality factor and
// elongation through the dialog's rules with the projectile's diameter, and
// the projectile's own options checked as the inputs' rows check them.
#pragma once

#include <string>

#include "model/run_parameters.h"
#include "zone/zone_options.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

// The ship and the projectile as the dialog holds it (diameter, weight,
// coverings), or the one-line message of the first value refused.
struct ShipSetup {
  Ship ship;
  RunParameters projectile;
  std::string error;
};

ShipSetup set_up_ship(const ZoneRequest& request);

}  // namespace nbl::zone
