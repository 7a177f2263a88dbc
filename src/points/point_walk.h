// The dialog's walk for the points of a space, one after the other in row
// order from any point: each case's fixed inputs once, and at each point only
// the questions from the first varied input whose value changed on. The walk
// up to each varied question is kept while the inputs before it stay the
// same: along the last dimension of a sweep of the obliquity and the
// velocity, the questions up to the velocity are walked once for each
// obliquity. The place is stepped along, not divided out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "points/point_space.h"

namespace nbl::points {

class PointWalk {
 public:
  // Before point `first`; the space outlives the walk.
  PointWalk(const PointSpace& space, std::size_t first);

  // The record and outcome of the next point: what apply_entries gives on the
  // start-up values with that point's entries.
  EntriesOutcome next(RunParameters& p);

  // Where the point `next` gave last stands: its case and its place.
  std::size_t case_index() const { return case_; }
  const std::size_t* place() const { return at_.data(); }

 private:
  void step();
  void start_case();

  const PointSpace& space_;
  std::vector<std::size_t> at_;
  std::size_t case_ = 0;
  std::size_t walked_case_;
  bool started_ = false;
  RunEntries entries_;
  // The varied inputs in the order of their questions: each one's offset in
  // its values at the current place, and its value typed last.
  struct Input {
    const VariedInput* varied;
    std::ptrdiff_t offset;
    std::uint32_t bits;
  };
  std::vector<Input> inputs_;
  // prefixes_[j]: the walk stopped before input j's question, with the inputs
  // before it typed; the first `valid_` of them are those of the current
  // entries.
  std::vector<EntriesWalk> prefixes_;
  std::size_t valid_ = 0;
  // The inputs whose values changed from the point before: one bit each.
  std::uint64_t changed_ = 0;
};

}  // namespace nbl::points
