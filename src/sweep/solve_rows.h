// The cells a solved sweep adds to each row: the answer of the inverse question at the point,
// before the values of the results page at that answer.
#pragma once

#include <cmath>
#include <limits>

#include "dialog/entries.h"
#include "sweep/solve.h"

namespace nbl::sweep {

// The solved input of a point as it is checked: one calibre (the diameter as typed, or the
// start-up one) or 0 degrees, values the dialog accepts for any diameter it accepts. The
// solver replaces it by each candidate; the start-up value (3 inches) is refused below a
// half-inch shot and must not stop the sweep.
void hold_solved_input(SolvedInput input, RunEntries& e);

// "TPEN,T,TPENNEXT,TPENMAX,TPENGAPS,TPENLIMIT," or the obliquity's OBPEN... names.
const char* solved_header(SolvedInput input);

// Characters solved_cells writes at most.
constexpr std::size_t kSolvedCellsMax = 6 * 14;

// ",TPEN,T,TPENNEXT,TPENMAX,TPENGAPS,TPENLIMIT" of the solution at `out`; the end of the text.
// A guarded solution leaves every cell empty; so do answers there are none of.
char* write_solved_cells(char* out, const Solution& s);

// What a solved sweep's chart draws of one point: NaN where there is no answer.
struct SolvedChartPoint {
  float pen = std::numeric_limits<float>::quiet_NaN();  // TPEN as typed
  float max = std::numeric_limits<float>::quiet_NaN();  // TPENMAX as typed
  bool guarded = false;
};

SolvedChartPoint solved_chart_point(const Solution& s);

}  // namespace nbl::sweep
