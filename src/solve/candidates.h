// The candidates of an inverse question: every plate thickness or obliquity the dialog accepts on
// its 0.001 grid, each one typed into the held run and taken through the dialog's steps, the
// model and the results page exactly as the tools run a point.
#pragma once

#include <cstdint>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "report/page_values.h"

namespace nbl::solve {

// The input that is solved for; every other input keeps its held value.
enum class SolvedInput {
  Thickness,  // inches, candidates from the thinnest plate accepted to 6 calibres
  Obliquity,  // degrees, candidates from 0 to 80
};

// The dialog's question of the solved input.
constexpr Question solved_question(SolvedInput input) {
  return input == SolvedInput::Thickness ? Question::T : Question::OB;
}

// Candidate i, first <= i <= last, is typed as i thousandths of an inch or a degree. The last
// one is the limit: 6 calibres (held as 5.99999 D) or 80 degrees (held as 79.9999).
struct CandidateGrid {
  std::int64_t first = 0;
  std::int64_t last = -1;  // below first: no candidate at all
  // The value typed for candidate i, as the dialog reads its decimal text.
  static float typed(std::int64_t i);
  std::int64_t size() const { return last < first ? 0 : last - first + 1; }
};

// One candidate's run: the record after the dialog's steps, the model and the page's values.
struct CandidateRun {
  std::int64_t index = 0;
  RunParameters params;
  ModelResults model;
  PageValues page;
  bool guarded() const { return page.verdict == Verdict::Guarded; }
  bool through() const { return penetrated(page.verdict); }
};

// The candidates of one held run. The held record holds every input as the dialog stored it
// (the solved one is replaced); a candidate is the dialog run again on it with ENTER at every
// numeric question but the solved one, which gets the candidate, and the Y/N answers the record
// holds.
class Candidates {
 public:
  Candidates(const CoefficientTables& tables, const RunParameters& held, SolvedInput input);

  SolvedInput input() const { return input_; }
  const RunParameters& held() const { return held_; }
  const CandidateGrid& grid() const { return grid_; }
  const CoefficientTables& tables() const { return tables_; }
  CandidateRun run(std::int64_t i) const;
  // The same run as far as its verdict, into r: the KE density and the exit lines are left
  // unset.
  void run_to_verdict(std::int64_t i, CandidateRun& r) const;
  // Into r, the run to its verdict of the same candidate of another held record that differs
  // from this one only in the striking velocity: only the penetration mode and the page read it.
  void at_this_velocity(const CandidateRun& other, CandidateRun& r) const;
  // The value the dialog stored for the solved input: T or OB.
  float used(const RunParameters& p) const;
  // The same for candidate i, from the dialog's steps alone.
  float used(std::int64_t i) const;

 private:
  const CoefficientTables& tables_;
  RunParameters held_;
  SolvedInput input_;
  RunEntries entries_;
  CandidateGrid grid_;
};

// The Y/N answers that give back the flags a record holds: soft or hard cap, notched, intact
// effect and edge effect allowed. With ENTER at every numeric question they take the dialog
// through the same questions to the same record.
RunEntries held_answers(const RunParameters& held);

}  // namespace nbl::solve
