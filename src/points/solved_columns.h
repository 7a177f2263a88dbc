// The answer of a solved point in a row of a table of runs: TPEN as typed, T
// used, TPENNEXT, TPENMAX, TPENGAPS and TPENLIMIT (OBPEN, OB, ... for an
// obliquity), before the page's values of the run at TPEN.
#pragma once

#include <array>
#include <cstddef>

#include "inputs/metric_units.h"
#include "solve/solve.h"

namespace nbl::points {

constexpr std::size_t kSolvedCells = 6;

// A cell of the answer: none where there is no answer, none at all when a
// guarded page stopped the solve. Thicknesses are lengths, in the table's unit.
struct SolvedCell {
  bool has = false;
  float value = 0;
  inputs::PageUnit unit = inputs::PageUnit::None;
};

// The names of the six cells, without metric units.
const std::array<const char*, kSolvedCells>& solved_names(solve::SolvedInput input);
// The unit of cell i.
inputs::PageUnit solved_unit(solve::SolvedInput input, std::size_t i);

std::array<SolvedCell, kSolvedCells> solved_cells(solve::SolvedInput input,
                                                  const solve::Solution& s);

}  // namespace nbl::points
