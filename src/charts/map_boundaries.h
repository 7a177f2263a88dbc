// The lines a penetration map draws between its cells: the true-NBL boundary, between cells
// where the plate stops the shot (none, impossible) and cells it goes through (base-first,
// nose-first), and the nose-first boundary, between nose-first cells and any other verdict
// but guarded. Traced from the verdicts in sweep order, one column after the other, along the
// cells' edges; neighbouring edges of one line are joined.
#pragma once

#include <cstddef>
#include <vector>

#include "report/verdict.h"

namespace nbl::charts {

enum class Boundary { TrueNbl, NoseFirst };

// A straight piece of a boundary along the cells' edges, in grid indices. Vertical: between
// columns at - 1 and at, along rows from to to. Horizontal: between rows at - 1 and at, along
// columns from to to.
struct BoundaryEdge {
  Boundary kind = Boundary::TrueNbl;
  bool vertical = false;
  std::size_t at = 0, from = 0, to = 0;
  bool operator==(const BoundaryEdge& o) const {
    return kind == o.kind && vertical == o.vertical && at == o.at && from == o.from && to == o.to;
  }
};

// Whether the edge between cells of these verdicts is on the boundary.
bool on_boundary(Boundary kind, Verdict a, Verdict b);

class BoundaryTracer {
 public:
  // `rows` points make a column.
  explicit BoundaryTracer(std::size_t rows);
  void add(Verdict verdict);
  // Every edge, once the points have filled whole columns: the vertical ones of each column
  // pair as they were found, the horizontal ones as they ended.
  std::vector<BoundaryEdge> finish();

 private:
  void end_column();

  std::size_t rows_;
  std::size_t column_ = 0;
  std::vector<Verdict> before_, current_;
  // Per kind and row, the first column of a horizontal edge still open at that row; open
  // when it reached the column before.
  std::vector<std::size_t> open_from_[2];
  std::vector<bool> open_[2];
  std::vector<BoundaryEdge> edges_;
};

}  // namespace nbl::charts
