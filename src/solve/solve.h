// The inverse questions of a run: the thickest plate the shell goes through, or the greatest
// obliquity, with every other input as the dialog holds it. The candidates are every value the
// dialog accepts on its 0.001 grid (candidates.h); through means a base-first or
// nose-first penetration on the results page.
#pragma once

#include <optional>

#include "model/coefficient_tables.h"
#include "model/run_parameters.h"
#include "solve/candidates.h"
#include "solve/profile.h"

namespace nbl::solve {

// A candidate as typed at the prompt and as the dialog stored it (T or OB used): 18 inches
// against a 3-inch shot is held as 17.99997, 80 degrees as 79.9999.
struct SolvedValue {
  float typed = 0;
  float used = 0;
};

// The answer for one held run; the names are those of a thickness solve (TPEN...), an
// obliquity solve has the same (OBPEN...).
struct Solution {
  // A candidate's page stops before its verdict: the solve ends there and nothing below is set.
  bool guarded = false;
  // TPEN: the thickest candidate penetrated with every thinner one penetrated too; none when
  // the thinnest is not penetrated.
  std::optional<SolvedValue> pen;
  // TPENNEXT: the first candidate penetrated after the first one that is not (the first one
  // penetrated when pen is none); none when there is none.
  std::optional<SolvedValue> next;
  // TPENMAX: the thickest candidate penetrated anywhere.
  std::optional<SolvedValue> max;
  // TPENGAPS: the stretches of candidates not penetrated between the thinnest and the thickest
  // penetrated one.
  int gaps = 0;
  // TPENLIMIT: the limit itself (6 calibres, 80 degrees) is penetrated.
  bool limit = false;
  // The run at pen: its record, the model's results and the page's values.
  std::optional<CandidateRun> at_pen;
};

// The answer, found by bisection between candidates whose runs bound every candidate between
// them: the scan's answer (solve_by_scan) from a few hundred candidate runs for a realistic
// run. The tables are filled; the held record is one the dialog made. Along a varied input,
// the same warm start passed to each point in turn lets each solve start from where the one
// before found its changes (profile.h): the same answer from far fewer runs.
Solution solve(const CoefficientTables& tables, const RunParameters& held, SolvedInput input,
               WarmStart* warm = nullptr);

// The answer from a run of every candidate, the reference: tens of thousands of runs.
Solution solve_by_scan(const CoefficientTables& tables, const RunParameters& held,
                       SolvedInput input);

}  // namespace nbl::solve
