// What a solved sweep keeps of each point besides its row: the solved input held while the
// point is checked, and what its chart draws.
#pragma once

#include <cmath>
#include <limits>

#include "dialog/entries.h"
#include "solve/solve.h"

namespace nbl::sweep {

// The solved input of a point as it is checked: one calibre (the diameter as typed, or the
// start-up one) or 0 degrees, values the dialog accepts for any diameter it accepts. The
// solver replaces it by each candidate; the start-up value (3 inches) is refused below a
// half-inch shot and must not stop the sweep.
void hold_solved_input(solve::SolvedInput input, RunEntries& e);

// What a solved sweep's chart draws of one point: NaN where there is no answer.
struct SolvedChartPoint {
  float pen = std::numeric_limits<float>::quiet_NaN();  // TPEN as typed
  float max = std::numeric_limits<float>::quiet_NaN();  // TPENMAX as typed
  bool guarded = false;
};

// TPEN and TPENMAX as the table has them: thicknesses in mm with `metric`.
SolvedChartPoint solved_chart_point(const solve::Solution& s, solve::SolvedInput input,
                                    bool metric);

}  // namespace nbl::sweep
