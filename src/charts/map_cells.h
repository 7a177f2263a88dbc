// The cells of a penetration map merged into rectangles of one verdict as the
// points arrive in sweep order (the first varied input slowest, so one column
// of the map after the other): runs of a verdict up a column, each joined to
// the same run of the column before. Only two columns are held at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "report/verdict.h"

namespace nbl::charts {

// Grid indices, both ends included: x along the first varied input, y the second.
struct CellBlock {
  std::size_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Verdict verdict = Verdict::Guarded;
};

class CellMerger {
 public:
  // `rows` points make a column; each finished block goes to `emit`.
  CellMerger(std::size_t rows, std::function<void(const CellBlock&)> emit);
  // The next point's verdict.
  void add(Verdict verdict);
  // Emits the blocks still open; the points must have filled whole columns.
  void finish();

 private:
  void end_column();

  std::size_t rows_;
  std::function<void(const CellBlock&)> emit_;
  std::size_t column_ = 0;
  std::size_t row_ = 0;
  std::vector<CellBlock> open_;     // blocks that reach the column before, from the bottom up
  std::vector<CellBlock> current_;  // runs of the column being filled
  std::vector<CellBlock> next_;     // scratch for the blocks that go on
};

}  // namespace nbl::charts
