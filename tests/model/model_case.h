// Run parameters for the model tests, derived by the dialog's own rules: the entries as typed at
// its prompts go through apply_entries, which works out every derived value, the cap reset, the
// shatter and edge thicknesses and the penetrator weight exactly as the dialog does. Values the
// dialog never admits (a band limit to the last digit, a robustness corner) are held as if kept
// from an earlier run and kept by ENTER, so that only the dialog's derivations run on them.
#pragma once

#include <gtest/gtest.h>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/run_parameters.h"

namespace nbl::test {

inline CoefficientTables filled_tables() {
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  return tables;
}

// The projectile and plate questions as typed; ENTER, or N, at every other question.
inline RunEntries plate_entries(float D, float WT, float T, float OB, float QUAL = 1,
                                float PE = 25) {
  RunEntries e;
  e.type(Question::D, D);
  e.type(Question::WT, WT);
  e.type(Question::T, T);
  e.type(Question::OB, OB);
  e.type(Question::QUAL, QUAL);
  e.type(Question::PE, PE);
  return e;
}

// An AP cap of CAPPCT percent that follows model cap CAPNUM, with the hardness answers that give
// CAPMULT: 0.5 soft/tough, 0.75 hard and notched, 0.6 hard.
inline void add_cap(RunEntries& e, float CAPPCT, float CAPNUM, float CAPMULT = 0.6f) {
  e.type(Question::CAPPCT, CAPPCT);
  e.type(Question::CAPNUM, CAPNUM);
  e.answer(Question::SOFTCAP, CAPMULT == 0.5f);
  e.answer(Question::NOTCHED, CAPMULT == 0.75f);
}

// What the dialog reaches from the values held (the start-up values unless given) with these
// entries; an entry the dialog would refuse fails the test.
inline RunParameters derive(const RunEntries& e, RunParameters held = kStartupParameters) {
  const EntriesOutcome outcome = apply_entries(e, held);
  EXPECT_FALSE(outcome.refused.has_value())
      << "the dialog refuses question " << static_cast<int>(outcome.refused.value_or(Question::D));
  return held;
}

// A projectile without coverings against a plate, typed at the prompts.
inline RunParameters plate_case(float D, float WT, float T, float OB, float QUAL = 1,
                                float PE = 25) {
  return derive(plate_entries(D, WT, T, OB, QUAL, PE));
}

// The six projectile and plate values held as they are, with everything else entered as in
// plate_case.
inline RunParameters held_plate_case(float D, float WT, float T, float OB, float QUAL = 1,
                                     float PE = 25, const RunEntries& e = {}) {
  RunParameters held = kStartupParameters;
  held.D = D;
  held.WT = WT;
  held.T = T;
  held.OB = OB;
  held.QUAL = QUAL;
  held.PE = PE;
  return derive(e, held);
}

}  // namespace nbl::test
