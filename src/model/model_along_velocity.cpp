// The model's share that reads no striking velocity, kept from the last run worked out.
#include "model/model_along_velocity.h"

#include <cstring>
#include <type_traits>

#include "model/model.h"
#include "model/post_penetration.h"

namespace nbl {

// Bit for bit: a field that only compares equal (0 and -0) might still give other bits.
bool same_but_velocity(const RunParameters& a, const RunParameters& b) {
  static_assert(std::is_trivially_copyable_v<RunParameters>);
  RunParameters a_at_b_velocity = a;
  a_at_b_velocity.VS = b.VS;
  return std::memcmp(&a_at_b_velocity, &b, sizeof(RunParameters)) == 0;
}

ModelResults ModelAlongVelocity::run(const CoefficientTables& tables, RunParameters& params) {
  if (held_ && same_but_velocity(params, before_)) {
    const float VS = params.VS;
    params = after_;
    params.VS = VS;
  } else {
    before_ = params;
    results_ = ModelResults{};
    // run_model's order; the penetration mode it sets in between is read by neither step
    // after it.
    compute_bare_nbl(tables, params, results_);
    compute_covering_effects(tables, params, results_);
    compute_true_nbl(tables, params, results_);
    compute_ke_density(params, results_);
    after_ = params;
    held_ = true;
  }
  ModelResults results = results_;
  set_penetration_mode(params, results);
  return results;
}

}  // namespace nbl
