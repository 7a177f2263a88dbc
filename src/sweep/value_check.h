// The check of a sweep along the striking velocity without walking every
// point: the velocity is the last question and its rule reads nothing else
// the run holds, so each velocity is refused or not once for the whole sweep,
// and the walk up to it depends only on the other varied input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "dialog/questions.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

// What the check of every point found: the first point refused in row order
// and its question, else the questions asked at any point, and with a cases
// file those asked at the points of each case.
struct CheckedPoints {
  std::optional<std::size_t> refused_point;
  Question refused_question = Question::D;
  std::uint32_t asked = 0;
  std::vector<std::uint32_t> case_asked;
};

// The check by value when the grid allows it (the velocity varied along a
// dimension of its own, with a plain range as its rule); else nothing, and
// every point is walked.
std::optional<CheckedPoints> check_by_value(const Grid& grid);

}  // namespace nbl::sweep
