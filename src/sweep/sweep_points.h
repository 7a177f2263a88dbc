// The points of a sweep in chunks: each point derived as the dialog derives
// it, for the check of every point before anything is written, then run
// through the model and made into its CSV row and what its chart needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "sweep/options.h"
#include "sweep/svg_chart.h"

namespace nbl::sweep {

// Points a chunk holds: small enough that a window of chunks stays small,
// large enough that handing one over costs little beside its work.
constexpr std::size_t kChunkPoints = 1024;

// The points in row order: the first varied input slowest.
class Grid {
 public:
  explicit Grid(const SweepRequest& r) : r_(r) {}
  std::size_t size() const { return r_.point_count(); }
  std::size_t chunks() const { return (size() + kChunkPoints - 1) / kChunkPoints; }
  std::size_t index(std::size_t n, std::size_t axis) const {
    if (r_.axes.size() == 2) return axis == 0 ? n / r_.axes[1].count : n % r_.axes[1].count;
    return n;
  }
  // The entries of point n typed into `e`, which holds the fixed entries.
  void type_point(std::size_t n, RunEntries& e) const {
    for (std::size_t a = 0; a < r_.axes.size(); ++a)
      e.type(r_.axes[a].option->question, r_.axes[a].value(index(n, a)));
  }
  const SweepRequest& request() const { return r_; }

 private:
  const SweepRequest& r_;
};

// What the check of one chunk found: the first point the dialog would not
// get past, if any, and the questions asked at any of its points.
struct CheckedChunk {
  std::optional<std::size_t> refused_point;
  Question refused_question = Question::D;
  std::uint32_t asked = 0;
};

// The dialog's rules alone, no model, on the points of chunk k.
void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out);

enum class ChartKind { None, Curves, Map };

// The rows of one chunk and the chart's share of it.
struct RowChunk {
  std::string csv;
  std::vector<ChartPoint> curve;  // a curve chart: each point
  std::vector<Verdict> verdicts;  // a map: each point's verdict
};

// Runs points through the model; one for the whole sweep, shared by every
// thread (it only reads its tables).
class PointRunner {
 public:
  PointRunner(const Grid& grid, ChartKind chart);
  // Room for a chunk's rows, made once per slot.
  void prepare(RowChunk& out) const;
  // The rows of chunk k, whose points have passed check_chunk.
  void run_chunk(std::size_t k, RowChunk& out) const;

 private:
  const Grid& grid_;
  ChartKind chart_;
  CoefficientTables tables_;
};

// The CSV header line.
std::string csv_header(const SweepRequest& r);

}  // namespace nbl::sweep
