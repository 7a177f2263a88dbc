// The whole model with the post-penetration quantities, per run, over a table
// of realistic runs (bare, windscreen, hood, caps, base-first, user NBL).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "model/post_penetration.h"
#include "model/run_parameters.h"

namespace nbl {
namespace {

// Times one evaluation of the model per iteration, cycling through a fixed set of runs. Rows of
// typed entries pass once through the dialog's own entry handling and become ready parameters in a
// function-local static. The benchmark fills the coefficient tables and fetches those runs before
// its timed loop. Each iteration then copies one run, evaluates the model and computes the further
// quantities its result calls for.
struct Entries {
  float D, WT, T, OB, WSPCT, HOODPCT, CAPPCT, CAPNUM, USERNBL, VS;
};

// Derives a run exactly as the dialog would from these typed entries, with a
// hard cap that allows the intact and edge effects.
RunParameters make_run(const Entries& e) {
  RunEntries entries;
  entries.type(Question::D, e.D);
  entries.type(Question::WT, e.WT);
  entries.type(Question::T, e.T);
  entries.type(Question::OB, e.OB);
  entries.type(Question::WSPCT, e.WSPCT);
  entries.type(Question::HOODPCT, e.HOODPCT);
  entries.type(Question::CAPPCT, e.CAPPCT);
  // The cap number is typed only when the cap percentage is above zero, so the 0 in the uncapped
  // rows never reaches the dialog.
  if (e.CAPPCT > 0) entries.type(Question::CAPNUM, e.CAPNUM);
  entries.answer(Question::INTACT, true);
  entries.answer(Question::EDGE, true);
  entries.type(Question::USERNBL, e.USERNBL);
  entries.type(Question::VS, e.VS);
  RunParameters p;
  set_startup_values(p);
  if (apply_entries(entries, p).refused) throw std::invalid_argument("benchmark run refused");
  return p;
}

const std::vector<RunParameters>& realistic_runs() {
  // Built on the first call and shared afterwards; calling this before the timed loop keeps the
  // dialog work out of the measurement.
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
    // Works on a copy, so the shared table gives the same inputs on every pass; the cost of the
    // copy is part of the timing.
    RunParameters p = runs[i];
    i = (i + 1) % runs.size();
    ModelResults m;
    run_model(tables, p, m);
    ExitValues exit;
    // The raw limit is the starting value, set before the energy step, which runs only for modes
    // -1 and -2.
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
