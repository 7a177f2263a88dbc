// The points of a table of runs: cases, each with the entries its runs start
// from, times a grid of points in any number of dimensions, along which some
// inputs vary. An input that varies reads its value from an array with a
// stride for each dimension, 0 along a dimension it does not vary with, as
// NumPy broadcasts: the sweep's one or two varied inputs are such arrays, and
// so are the library's arrays of inputs.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "dialog/entries.h"

namespace nbl::points {

// One input that varies over the points of every case.
struct VariedInput {
  Question question;
  // The typed values, as the dialog stores a typed number; 1 or 0 for the Y
  // or N of a Y/N answer.
  const float* values = nullptr;
  std::vector<std::ptrdiff_t> strides;  // in elements, one for each dimension
};

struct PointSpace {
  // The cases, at least one: how many, and the entries case c's runs start
  // from, made when asked (a cases file keeps its rows compactly).
  std::size_t case_count = 1;
  std::function<void(std::size_t c, RunEntries& e)> case_entries;
  std::vector<std::size_t> shape;   // of each case's points; the last dimension varies fastest
  std::vector<VariedInput> varied;  // each of another question

  // One case, whose runs start from `entries`.
  void one_case(const RunEntries& entries) {
    case_count = 1;
    case_entries = [entries](std::size_t, RunEntries& e) { e = entries; };
  }
  std::size_t points_per_case() const;
  std::size_t size() const { return case_count * points_per_case(); }
  // The place of point n within its case: one index for each dimension.
  void place_of(std::size_t n, std::size_t* at) const;
  // The entries of point n: its case's, with the varied inputs at its place.
  void entries_at(std::size_t n, RunEntries& e) const;
};

// Types a varied input's value into the entries: a number, or a Y/N answer.
inline void type_varied(RunEntries& e, Question q, float value) {
  if (is_yes_no(q)) {
    e.answer(q, value != 0);
  } else {
    e.type(q, value);
  }
}

}  // namespace nbl::points
