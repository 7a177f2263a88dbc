// What a solved sweep keeps of each point besides its row: the solved input held while the
// point is checked, and what its chart draws.
#pragma once

#include "charts/solved_chart.h"
#include "dialog/entries.h"
#include "solve/solve.h"

namespace nbl::sweep {

// The solved input of a point as it is checked: one calibre (the diameter as typed, or the
// start-up one) or 0 degrees, values the dialog accepts for any diameter it accepts. The
// solver replaces it by each candidate; the start-up value (3 inches) is refused below a
// half-inch shot and must not stop the sweep.
void hold_solved_input(solve::SolvedInput input, RunEntries& e);

// TPEN and TPENMAX as the table has them: thicknesses in mm with `metric`.
charts::SolvedChartPoint solved_chart_point(const solve::Solution& s, solve::SolvedInput input,
                                            bool metric);

}  // namespace nbl::sweep
