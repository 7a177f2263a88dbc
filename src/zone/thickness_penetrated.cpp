// Not solved yet: the cells stay empty until the sweep's solver is in.
#include "zone/thickness_penetrated.h"

namespace nbl::zone {

std::optional<float> thickness_penetrated(const CoefficientTables&, const RunParameters&) {
  return std::nullopt;
}

}  // namespace nbl::zone
