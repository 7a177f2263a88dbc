// The penetration model: the bare-nosed M79 NBL, the nose-covering effects and the true and
// nose-first NBL of one run. It never prints or fails. It reads the run parameters and writes
// six of them, all in the covering effects: CAPSHAT in every run, and PENWT, WSDESTROYED,
// HOODDESTROYED, EDGEHIT and DECAPPED where the plate face treats the coverings otherwise than
// the dialog set them.
#pragma once

#include "model/coefficient_tables.h"
#include "model/model_results.h"
#include "model/run_parameters.h"

namespace nbl {

// NBLM79RAW, and the OBCOEF, TDROW and TDWEIGHT that the nose-first limit needs.
void compute_bare_nbl(const CoefficientTables& tables, const RunParameters& params,
                      ModelResults& results);

// WSEFFECT, HOODEFFECT, CAPEFFECT and CAPSHAT. Writes PENWT, WSDESTROYED, HOODDESTROYED,
// EDGEHIT and DECAPPED in the windscreen-intact case, WSDESTROYED also for a windscreen on a
// plate under 0.03 calibre and for a hood without a windscreen.
void compute_covering_effects(const CoefficientTables& tables, RunParameters& params,
                              ModelResults& results);

// NBLTRUERAW, the whole-number NBLM79 and NBLTRUE, and the nose-first NBLNF (not worked out
// with a user NBL).
void compute_true_nbl(const CoefficientTables& tables, const RunParameters& params,
                      ModelResults& results);

// The whole model in its order, then the penetration mode and the KE density.
void run_model(const CoefficientTables& tables, RunParameters& params, ModelResults& results);

// The same without the KE density, which no verdict reads: all a question of penetrated or not
// needs.
void run_model_to_verdict(const CoefficientTables& tables, RunParameters& params,
                          ModelResults& results);

}  // namespace nbl
