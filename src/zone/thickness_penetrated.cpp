// The sweep's thickness solve on the plate's run at one range.
#include "zone/thickness_penetrated.h"

#include "sweep/solve.h"

namespace nbl::zone {

std::optional<float> thickness_penetrated(const CoefficientTables& tables,
                                          const RunParameters& held) {
  const sweep::Solution s = sweep::solve(tables, held, sweep::SolvedInput::Thickness);
  if (s.guarded || !s.pen) return std::nullopt;
  return s.pen->typed;
}

}  // namespace nbl::zone
