// The six cells of an answer, from the solution.
#include "points/solved_columns.h"

namespace nbl::points {

// Turns a solution into six cells in the order of their names: four values of the solved input,
// then the gap count and the limit flag as floats. The input solved for picks the set of names and
// whether the four values carry a length unit.
const std::array<const char*, kSolvedCells>& solved_names(solve::SolvedInput input) {
  static constexpr std::array<const char*, kSolvedCells> kThickness = {
      "TPEN", "T", "TPENNEXT", "TPENMAX", "TPENGAPS", "TPENLIMIT"};
  static constexpr std::array<const char*, kSolvedCells> kObliquity = {
      "OBPEN", "OB", "OBPENNEXT", "OBPENMAX", "OBPENGAPS", "OBPENLIMIT"};
  return input == solve::SolvedInput::Thickness ? kThickness : kObliquity;
}

inputs::PageUnit solved_unit(solve::SolvedInput input, std::size_t i) {
  // The four values of the solved input; the count of gaps and the flag have none.
  return input == solve::SolvedInput::Thickness && i < 4 ? inputs::PageUnit::Length
                                                         : inputs::PageUnit::None;
}

std::array<SolvedCell, kSolvedCells> solved_cells(solve::SolvedInput input,
                                                  const solve::Solution& s) {
  const inputs::PageUnit unit = solved_unit(input, 0);
  // A missing value becomes the default cell, has false and value 0, so has must be read before
  // value.
  const auto of = [unit](const std::optional<solve::SolvedValue>& v, bool used = false) {
    return v ? SolvedCell{true, used ? v->used : v->typed, unit} : SolvedCell{};
  };
  // Zero gaps is still an answer, so these two cells are empty only when the solve was guarded.
  const bool answered = !s.guarded;
  return {of(s.pen),
          of(s.pen, true),
          of(s.next),
          of(s.max),
          SolvedCell{answered, static_cast<float>(s.gaps), inputs::PageUnit::None},
          SolvedCell{answered, s.limit ? 1.0f : 0.0f, inputs::PageUnit::None}};
}

}  // namespace nbl::points
