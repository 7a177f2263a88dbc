// The candidate grid of each solved input and one candidate's run.
#include "solve/candidates.h"

#include <cmath>

#include "dialog/input_rules.h"
#include "model/model.h"
#include "model/post_penetration.h"
#include "model/run_limits.h"

namespace nbl::solve {

namespace {

// The smallest thickness the dialog accepts for the diameter, as a candidate index: the
// calibre value only rises with the plate, so the accepted ones follow the refused ones.
std::int64_t thinnest_accepted(std::int64_t limit, float D) {
  std::int64_t refused = 0, accepted = limit;
  while (accepted - refused > 1) {
    const std::int64_t mid = refused + (accepted - refused) / 2;
    (accept_thickness(CandidateGrid::typed(mid), D) ? accepted : refused) = mid;
  }
  return accepted;
}

CandidateGrid grid_of(const RunParameters& held, SolvedInput input) {
  CandidateGrid grid;
  if (input == SolvedInput::Obliquity) {
    grid.first = 0;
    grid.last = std::llround(1000.0 * static_cast<double>(kMaxObliquity));
    return grid;
  }
  // 6 calibres of a diameter held to 3 decimals is a whole number of thousandths.
  const std::int64_t limit = std::llround(6000.0 * static_cast<double>(held.D));
  if (limit < 1 || !accept_thickness(CandidateGrid::typed(limit), held.D)) return grid;
  grid.first = thinnest_accepted(limit, held.D);
  grid.last = limit;
  return grid;
}

}  // namespace

float CandidateGrid::typed(std::int64_t i) {
  // The decimal text of i thousandths reads back (in double, then single precision) as the
  // double nearest i / 1000, which is this quotient: both are correctly rounded.
  return static_cast<float>(static_cast<double>(i) / 1000.0);
}

RunEntries held_answers(const RunParameters& held) {
  RunEntries e;
  e.answer(Question::SOFTCAP, held.SOFTCAP == 1);
  // The notch answer leaves its mark only in the hard cap's multiplier.
  RunParameters notched = held;
  set_cap_hardness(notched, false, true);
  e.answer(Question::NOTCHED, held.SOFTCAP != 1 && held.CAPMULT == notched.CAPMULT);
  e.answer(Question::INTACT, held.INTACTOK == 1);
  e.answer(Question::EDGE, held.EDGEOK == 1);
  return e;
}

Candidates::Candidates(const CoefficientTables& tables, const RunParameters& held,
                       SolvedInput input)
    : tables_(tables),
      held_(held),
      input_(input),
      entries_(held_answers(held)),
      grid_(grid_of(held, input)) {
  // A record the dialog cannot take again unchanged (a cap without its number) has no
  // candidates: the solved input is always accepted, so any refusal is another question's.
  if (grid_.size() == 0) return;
  RunEntries e = entries_;
  e.type(solved_question(input_), CandidateGrid::typed(grid_.first));
  RunParameters p = held_;
  if (apply_entries(e, p).refused) grid_ = CandidateGrid{};
}

float Candidates::used(const RunParameters& p) const {
  return input_ == SolvedInput::Thickness ? p.T : p.OB;
}

float Candidates::used(std::int64_t i) const {
  RunEntries e = entries_;
  e.type(solved_question(input_), CandidateGrid::typed(i));
  RunParameters p = held_;
  apply_entries(e, p);
  return used(p);
}

CandidateRun Candidates::run(std::int64_t i) const {
  CandidateRun r;
  r.index = i;
  RunEntries e = entries_;
  e.type(solved_question(input_), CandidateGrid::typed(i));
  r.params = held_;
  apply_entries(e, r.params);
  run_model(tables_, r.params, r.model);
  r.page = compute_page_values(r.params, r.model);
  return r;
}

void Candidates::run_to_verdict(std::int64_t i, CandidateRun& r) const {
  r.index = i;
  RunEntries e = entries_;
  e.type(solved_question(input_), CandidateGrid::typed(i));
  r.params = held_;
  apply_entries(e, r.params);
  r.model = ModelResults{};
  run_model_to_verdict(tables_, r.params, r.model);
  r.page = compute_page_verdict(r.params, r.model);
}

void Candidates::at_this_velocity(const CandidateRun& other, CandidateRun& r) const {
  r.index = other.index;
  r.params = other.params;
  r.params.VS = held_.VS;
  r.model = other.model;
  set_penetration_mode(r.params, r.model);
  r.page = compute_page_verdict(r.params, r.model);
}

}  // namespace nbl::solve
