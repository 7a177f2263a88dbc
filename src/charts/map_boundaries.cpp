// Tracing the boundaries of a map column by column.
#include "charts/map_boundaries.h"

#include <utility>

namespace nbl::charts {

namespace {

// Turns verdicts arriving column by column into straight edges between cells. Each full column is
// compared with the one before for vertical edges, and its neighbouring rows with each other for
// horizontal ones, which stay open from column to column until they break off. finish() closes
// those left and hands the edges over, so it comes once, after the last whole column.
bool stopped(Verdict v) { return v == Verdict::None || v == Verdict::Impossible; }

constexpr Boundary kKinds[] = {Boundary::TrueNbl, Boundary::NoseFirst};

}  // namespace

bool on_boundary(Boundary kind, Verdict a, Verdict b) {
  if (kind == Boundary::TrueNbl)
    return (stopped(a) && penetrated(b)) || (penetrated(a) && stopped(b));
  // Guarded belongs to neither side, so no edge beside it counts; one between None and NoseFirst
  // lies on both boundaries.
  const auto other = [](Verdict v) { return stopped(v) || v == Verdict::BaseFirst; };
  return (a == Verdict::NoseFirst && other(b)) || (other(a) && b == Verdict::NoseFirst);
}

BoundaryTracer::BoundaryTracer(std::size_t rows) : rows_(rows) {
  current_.reserve(rows);
  for (int k = 0; k < 2; ++k) {
    open_from_[k].assign(rows, 0);
    open_[k].assign(rows, false);
  }
}

void BoundaryTracer::add(Verdict verdict) {
  current_.push_back(verdict);
  if (current_.size() == rows_) end_column();
}

void BoundaryTracer::end_column() {
  for (int k = 0; k < 2; ++k) {
    const Boundary kind = kKinds[k];
    // Between this column and the one before: runs of rows.
    if (column_ > 0) {
      for (std::size_t j = 0; j < rows_;) {
        if (!on_boundary(kind, before_[j], current_[j])) {
          ++j;
          continue;
        }
        // Extends the run while the next row also lies on the boundary: rows 2, 3 and 4 give one
        // edge from 2 to 4.
        std::size_t last = j;
        while (last + 1 < rows_ && on_boundary(kind, before_[last + 1], current_[last + 1])) ++last;
        edges_.push_back({kind, true, column_, j, last});
        j = last + 1;
      }
    }
    // Within this column, each joined to the same edge of the column before.
    for (std::size_t j = 1; j < rows_; ++j) {
      const bool here = on_boundary(kind, current_[j - 1], current_[j]);
      if (here && !open_[k][j]) {
        open_[k][j] = true;
        open_from_[k][j] = column_;
      } else if (!here && open_[k][j]) {
        open_[k][j] = false;
        // The edge ended in the column before: opened at column 3 and absent at 6, it is recorded
        // from 3 to 5.
        edges_.push_back({kind, false, j, open_from_[k][j], column_ - 1});
      }
    }
  }
  before_.swap(current_);
  current_.clear();
  ++column_;
}

std::vector<BoundaryEdge> BoundaryTracer::finish() {
  for (int k = 0; k < 2; ++k) {
    for (std::size_t j = 1; j < rows_; ++j) {
      // column_ already counts one past the last column, hence the 1 taken off.
      if (open_[k][j]) edges_.push_back({kKinds[k], false, j, open_from_[k][j], column_ - 1});
      open_[k][j] = false;
    }
  }
  return std::move(edges_);
}

}  // namespace nbl::charts
