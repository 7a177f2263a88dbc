// The model of one run in its fixed order, followed by the penetration mode and KE density that
// the results page reads.
#include "model/model.h"
#include "model/post_penetration.h"

namespace nbl {

void run_model_to_verdict(const CoefficientTables& tables, RunParameters& params,
                          ModelResults& results) {
  compute_bare_nbl(tables, params, results);
  compute_covering_effects(tables, params, results);
  compute_true_nbl(tables, params, results);
  set_penetration_mode(params, results);
}

void run_model(const CoefficientTables& tables, RunParameters& params, ModelResults& results) {
  run_model_to_verdict(tables, params, results);
  compute_ke_density(params, results);
}

}  // namespace nbl
