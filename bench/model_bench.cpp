// The whole model with the post-penetration quantities, per run, over a table
// of realistic runs (bare, windscreen, hood, caps, base-first, user NBL).
#include <benchmark/benchmark.h>

#include <vector>

#include "control/run_parameters.h"
#include "dialog/input_rules.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "report/post_penetration.h"

namespace nbl {
namespace {

struct Entries {
  float D, WT, T, OB, WSPCT, HOODPCT, CAPPCT, CAPNUM, USERNBL, VS;
};

// Derives a run the way the dialog would from these entries.
RunParameters make_run(const Entries& e) {
  RunParameters p;
  set_startup_values(p);
  p.D = e.D;
  p.WT = e.WT;
  p.T = e.T;
  p.OB = e.OB;
  p.WSPCT = e.WSPCT;
  p.HOODPCT = e.HOODPCT;
  p.VS = e.VS;
  p.USERNBL = e.USERNBL;
  derive_weight_ratio_and_scale(p);
  p.TD = calibres(p.T, p.D);
  clamp_thickness(p);
  derive_angles_and_raw_thickness(p);
  if (e.CAPPCT > 0) {
    p.CAPPCT = e.CAPPCT;
    p.CAPNUM = e.CAPNUM;
    p.CAPBASEPCT = cap_base_percent(p);
    p.DECAPPED = decapped(p);
    p.TSHATOB = shatter_thickness_at_obliquity(p.TSHAT, mk35_shatter_thickness(p.OB));
    if (p.TD >= p.TSHATOB) p.DECAPPED = 1;
    p.INTACTOK = 1;
    p.EDGEOK = 1;
    if (const auto tedge = edge_minimum_thickness(p)) {
      p.TEDGE = *tedge;
      p.EDGEHIT = p.TD >= p.TEDGE ? 1.0f : 0.0f;
    }
  }
  derive_penetrator_weight(p);
  return p;
}

const std::vector<RunParameters>& realistic_runs() {
  static const std::vector<RunParameters> runs = [] {
    const Entries entries[] = {
        {3, 15, 3, 0, 0, 0, 0, 0, 0, 1500},         {3, 15, 3, 30, 0, 0, 0, 0, 0, 2000},
        {3, 15, 1.5f, 60, 0, 0, 0, 0, 0, 2600},     {3, 15, 0.3f, 70, 0, 0, 0, 0, 0, 855},
        {3, 15, 0.3f, 70, 5.1f, 0, 0, 0, 0, 900},   {6, 105, 0.6f, 30, 0, 5.2f, 0, 0, 0, 1500},
        {6, 130, 4.2f, 30, 0, 0, 25, 1, 0, 1500},   {6, 130, 1.5f, 60, 0, 0, 20, 1, 0, 1500},
        {3, 15, 1.5f, 55, 3, 0, 13.9f, 2, 0, 2500}, {16, 2700, 12, 20, 2, 0, 0, 0, 0, 2000},
        {3, 15, 3, 60, 0, 0, 0, 0, 1000, 1200},     {8, 260, 10, 45, 0, 0, 15, 2, 0, 1800},
    };
    std::vector<RunParameters> v;
    for (const Entries& e : entries) v.push_back(make_run(e));
    return v;
  }();
  return runs;
}

void BM_RunModelWithExitQuantities(benchmark::State& state) {
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  const std::vector<RunParameters>& runs = realistic_runs();
  std::size_t i = 0;
  for (auto _ : state) {
    RunParameters p = runs[i];
    i = (i + 1) % runs.size();
    ModelResults m;
    run_model(tables, p, m);
    ExitValues exit;
    exit.EXITNBL = m.NBLTRUERAW;
    if (m.PENMODE == -1 || m.PENMODE == -2) compute_energy_nbl(p, m, exit);
    if (m.PENMODE != 1 && p.VS >= m.NBLTRUE) {
      compute_exit_angles(p, exit);
      compute_remaining_velocity(p, exit);
    }
    benchmark::DoNotOptimize(exit);
    benchmark::DoNotOptimize(m);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunModelWithExitQuantities);

}  // namespace
}  // namespace nbl
