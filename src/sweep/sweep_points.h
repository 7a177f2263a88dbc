// The points of a sweep in chunks: each point derived as the dialog derives
// it, for the check of every point before anything is written, then run
// through the model and made into its row and what its chart needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "charts/curve_chart.h"
#include "charts/solved_chart.h"
#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/run_parameters.h"
#include "points/ordered_chunks.h"
#include "points/point_space.h"
#include "report/page_values.h"
#include "sweep/cases_file.h"
#include "sweep/options.h"
#include "sweep/solve_rows.h"
#include "sweep/sweep_rows.h"

namespace nbl::sweep {

using points::kChunkPoints;
using points::kSolvedChunkPoints;

// The points in row order: case after case (one case without a cases file),
// within a case the first varied input slowest; as a space of points, whose
// walk the sweep shares with the library's runs of arrays.
class Grid {
 public:
  // `file` is the cases file, or nullptr for the command line's one case.
  Grid(const SweepRequest& r, const CasesFile* file);
  std::size_t size() const { return space_.size(); }
  std::size_t chunk_size() const { return r_.solve ? kSolvedChunkPoints : kChunkPoints; }
  std::size_t chunks() const { return (size() + chunk_size() - 1) / chunk_size(); }
  std::size_t points_per_case() const { return space_.points_per_case(); }
  std::size_t case_index(std::size_t n) const { return n / points_per_case(); }
  std::size_t case_count() const { return space_.case_count; }
  // The name of case c; "" without a cases file.
  std::string_view case_name(std::size_t c) const {
    return file_ ? file_->name(c) : std::string_view();
  }
  const CasesFile* cases_file() const { return file_; }
  std::size_t index(std::size_t n, std::size_t axis) const {
    const std::size_t k = n % points_per_case();
    if (r_.axes.size() == 2) return axis == 0 ? k / r_.axes[1].count : k % r_.axes[1].count;
    return k;
  }
  // The entries of point n: its case's, with the varied inputs typed, and a
  // solved input held at a value any point accepts.
  void point_entries(std::size_t n, RunEntries& e) const { space_.entries_at(n, e); }
  const points::PointSpace& space() const { return space_; }
  const SweepRequest& request() const { return r_; }

 private:
  const SweepRequest& r_;
  const CasesFile* file_;
  points::PointSpace space_;
};

// What the check of one chunk found: the first point the dialog would not
// get past, if any, and the questions asked at any of its points.
struct CheckedChunk {
  std::optional<std::size_t> refused_point;
  Question refused_question = Question::D;
  std::uint32_t asked = 0;
  // With a cases file: the questions asked at the chunk's points of each case
  // from `first_case` on.
  std::size_t first_case = 0;
  std::vector<std::uint32_t> case_asked;
};

// The dialog's rules alone, no model, on the points of chunk k.
void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out);

enum class ChartKind { None, Curves, Map, Solved };

// The rows of one chunk and the chart's share of it.
struct RowChunk {
  std::string csv;                               // the rows, CSV or JSON Lines
  std::vector<charts::ChartPoint> curve;         // a curve chart: each point
  std::vector<Verdict> verdicts;                 // a map: each point's verdict
  std::vector<charts::SolvedChartPoint> solved;  // a solved sweep's chart: each point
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
  RowLayout layout_;
  CoefficientTables tables_;
};

}  // namespace nbl::sweep
