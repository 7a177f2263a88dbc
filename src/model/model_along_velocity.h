// The model of a run of runs that differ from one to the next mostly in the striking velocity,
// as along a table's velocity axis. Only the penetration mode reads the velocity: the NBL
// values, the covering effects and the KE density are the same for every velocity, so they are
// worked out again only when some other parameter has changed.
#pragma once

#include "model/coefficient_tables.h"
#include "model/model_results.h"
#include "model/run_parameters.h"

namespace nbl {

// Every field but VS the same, bit for bit: two such runs have the same NBL values, covering
// effects and KE density.
bool same_but_velocity(const RunParameters& a, const RunParameters& b);

class ModelAlongVelocity {
 public:
  // What run_model gives on these parameters and a cleared ModelResults, bit for bit, and the
  // same parameters written.
  ModelResults run(const CoefficientTables& tables, RunParameters& params);

 private:
  bool held_ = false;
  RunParameters before_;  // the parameters of the last run worked out, as they came in
  RunParameters after_;   // the same after the model wrote its share of them
  ModelResults results_;  // its results but the penetration mode
};

}  // namespace nbl
