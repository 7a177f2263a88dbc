// The thickest plate a shell goes through at one obliquity and velocity, with
// every thinner one also penetrated: the TPEN of the thickness solver.
#pragma once

#include <optional>

#include "model/coefficient_tables.h"
#include "model/run_parameters.h"
#include "solve/profile.h"

namespace nbl::zone {

// TPEN for the run held (its thickness aside), in inches as typed; none when
// the thinnest plate the dialog accepts is not penetrated, or when a
// candidate's page stops before its verdict (the solve is guarded).
// The warm start, when given, is that of the same plate at the range before.
std::optional<float> thickness_penetrated(const CoefficientTables& tables,
                                          const RunParameters& held,
                                          solve::WarmStart* warm = nullptr);

}  // namespace nbl::zone
