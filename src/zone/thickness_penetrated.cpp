// The thickness solver on the plate's run at one range.
#include "zone/thickness_penetrated.h"

#include "solve/solve.h"

namespace nbl::zone {

std::optional<float> thickness_penetrated(const CoefficientTables& tables,
                                          const RunParameters& held, solve::WarmStart* warm) {
  const solve::Solution s = solve::solve(tables, held, solve::SolvedInput::Thickness, warm);
  if (s.guarded || !s.pen) return std::nullopt;
  return s.pen->typed;
}

}  // namespace nbl::zone
