// Column runs and their merge with the blocks of the column before.
#include "charts/map_cells.h"

#include <utility>

namespace nbl::charts {

CellMerger::CellMerger(std::size_t rows, std::function<void(const CellBlock&)> emit)
    : rows_(rows), emit_(std::move(emit)) {
  open_.reserve(rows_);
  current_.reserve(rows_);
  next_.reserve(rows_);
}

void CellMerger::add(Verdict verdict) {
  if (row_ > 0 && current_.back().verdict == verdict) {
    current_.back().y1 = row_;
  } else {
    current_.push_back(CellBlock{column_, column_, row_, row_, verdict});
  }
  if (++row_ == rows_) end_column();
}

// Both lists run from the bottom up without gaps, so one walk pairs each run
// with an open block of the same rows and verdict, or finds there is none.
void CellMerger::end_column() {
  next_.clear();
  std::size_t o = 0;
  for (const CellBlock& run : current_) {
    while (o < open_.size() && open_[o].y0 < run.y0) emit_(open_[o++]);
    if (o < open_.size() && open_[o].y0 == run.y0 && open_[o].y1 == run.y1 &&
        open_[o].verdict == run.verdict) {
      CellBlock grown = open_[o++];
      grown.x1 = column_;
      next_.push_back(grown);
    } else {
      next_.push_back(run);
    }
  }
  while (o < open_.size()) emit_(open_[o++]);
  std::swap(open_, next_);
  current_.clear();
  row_ = 0;
  ++column_;
}

void CellMerger::finish() {
  for (const CellBlock& block : open_) emit_(block);
  open_.clear();
}

}  // namespace nbl::charts
