// One chunk of points: checked by the dialog's rules, or run and written as
// rows of the values exactly as the results page prints them.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "inputs/metric_units.h"
#include "model/model_results.h"
#include "points/point_walk.h"
#include "points/run_points.h"
#include "solve/solve.h"

namespace nbl::sweep {

namespace {

// Room for a row of a typical sweep (most CSV records are 50 to 70 bytes, a
// JSON Lines object 700 to 800); a chunk of longer rows grows its text once.
constexpr std::size_t kRowBytes = 80;
constexpr std::size_t kJsonRowBytes = 800;

charts::ChartPoint curve_point(const ModelResults& m, const PageValues& v, bool metric) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  // Velocities in the table's units.
  const auto speed = [metric](float ftps) {
    return metric ? inputs::metric_value(ftps, inputs::PageUnit::Velocity) : ftps;
  };
  charts::ChartPoint c;
  c.verdict = v.verdict;
  c.velocity = speed(v.velocity);
  // A guarded run is a gap in the true and nose-first curves, even where the
  // page printed the NBL lines before it stopped; the bare-nosed M79 NBL does
  // not depend on what stopped the page, so its curve goes on wherever the
  // page prints it.
  const bool drawn = v.nbl_printed && v.verdict != Verdict::Guarded;
  c.true_nbl = drawn ? speed(m.NBLTRUE) : kNone;
  c.m79_nbl = v.nbl_printed ? speed(m.NBLM79) : kNone;
  c.nose_first_nbl = drawn ? speed(v.nose_first_printed ? m.NBLNF : m.NBLTRUE) : kNone;
  return c;
}

// Where the checks of a chunk note what was asked at point n.
void note_asked(const Grid& grid, std::size_t n, std::uint32_t asked, CheckedChunk& out) {
  out.asked |= asked;
  if (grid.request().cases_path.empty()) return;
  const std::size_t c = grid.case_index(n) - out.first_case;
  if (c >= out.case_asked.size()) out.case_asked.resize(c + 1, 0);
  out.case_asked[c] |= asked;
}

void start_check(const Grid& grid, std::size_t first, CheckedChunk& out) {
  out.refused_point.reset();
  out.asked = 0;
  out.first_case = grid.size() > 0 ? grid.case_index(first) : 0;
  out.case_asked.clear();
}

// Where a point of case c at `at` stands in the sweep.
PointPlace place_of(const Grid& grid, std::size_t c, const std::size_t* at) {
  const SweepRequest& r = grid.request();
  PointPlace place;
  place.case_name = grid.case_name(c);
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    place.entered[a] = r.axes[a].entered[at[a]];
    place.index[a] = at[a];
  }
  return place;
}

// The same along the velocity, with the place of its run up to the velocity.
PointPlace place_along_velocity(const Grid& grid, std::size_t c, const std::size_t* at) {
  PointPlace place = place_of(grid, c, at);
  const points::VelocityDimension& d = *grid.velocity();
  place.before = c * d.others + (d.with_other ? at[d.other] : 0);
  return place;
}

// Where the point the walk gave last stands in the sweep.
PointPlace place_of(const Grid& grid, const points::PointWalk& walk) {
  return place_of(grid, walk.case_index(), walk.place());
}

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * grid.chunk_size();
  return {first, std::min(grid.size(), first + grid.chunk_size())};
}

}  // namespace

Grid::Grid(const SweepRequest& r, const CasesFile* file) : r_(r), file_(file) {
  // The first varied input along the first dimension, the second along the
  // second.
  const std::size_t dimensions = r.axes.size();
  for (std::size_t a = 0; a < dimensions; ++a) {
    space_.shape.push_back(r.axes[a].count);
    std::vector<std::ptrdiff_t> strides(dimensions, 0);
    strides[a] = 1;
    space_.varied.push_back({r.axes[a].input->question, r.axes[a].values.data(), strides});
    // A solved thickness is held at one calibre of the point's own diameter.
    if (r.solve == solve::SolvedInput::Thickness && r.axes[a].input->question == Question::D)
      space_.varied.push_back({Question::T, r.axes[a].values.data(), strides});
  }
  space_.case_count = file ? file->size() : 1;
  space_.case_entries = [&r, file](std::size_t c, RunEntries& e) {
    e = file ? file->entries(c) : r.inputs.entries;
    if (r.solve) hold_solved_input(*r.solve, e);
  };
  // CSV records are short: a large table's chunks grow to hold many of them.
  // A JSON Lines object is ten times longer, a solved point a few hundred runs.
  const std::size_t smallest = r.solve ? kSolvedChunkPoints : kChunkPoints;
  const bool csv = r.form.format == tables::OutputFormat::Csv;
  const std::size_t largest = !r.solve && csv ? kChunkPoints * points::kChunkGrowth : smallest;
  plan_ = points::plan_chunks(size(), smallest, r.solve.has_value(), r.jobs, largest);
  velocity_ = points::velocity_dimension(space_);
}

void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out) {
  const auto [first, end] = chunk_points(grid, k);
  start_check(grid, first, out);
  const std::optional<points::RefusedPoint> refused = points::walk_points(
      grid.space(), first, end,
      [&](std::size_t n, const points::PointWalk&, const EntriesOutcome& outcome) {
        note_asked(grid, n, outcome.asked, out);
      });
  if (refused) {
    out.refused_point = refused->n;
    out.refused_question = refused->question;
  }
}

PointRunner::PointRunner(const Grid& grid, ChartKind chart)
    : grid_(grid), chart_(chart), layout_(row_layout(grid.request())) {
  fill_thickness_and_covering_tables(tables_);
  fill_obliquity_tables(tables_);
  if (grid.velocity() && !grid.request().solve)
    before_velocity_.emplace(tables_, grid.space(), *grid.velocity(), grid.plan().jobs);
}

void PointRunner::prepare(RowChunk& out) const {
  const bool json = layout_.format == tables::OutputFormat::Jsonl;
  const std::size_t points = grid_.chunk_size();
  std::array<std::size_t, 2> extents{};
  for (std::size_t a = 0; a < grid_.request().axes.size() && a < extents.size(); ++a)
    extents[a] = grid_.request().axes[a].count;
  const std::size_t befores = before_velocity_ ? grid_.case_count() * grid_.velocity()->others : 0;
  out.rows = std::make_unique<RowWriter>(layout_, extents, befores);
  out.csv.reserve(points * (json ? kJsonRowBytes : kRowBytes));
  if (chart_ == ChartKind::Curves) out.curve.reserve(points);
  if (chart_ == ChartKind::Map) out.verdicts.reserve(points);
  if (chart_ == ChartKind::Solved) out.solved.reserve(points);
}

void PointRunner::run_chunk(std::size_t k, RowChunk& out) const {
  out.csv.clear();
  out.curve.clear();
  out.verdicts.clear();
  out.solved.clear();
  const auto [first, end] = chunk_points(grid_, k);
  RowWriter& rows = *out.rows;
  // Checked: nothing is refused.
  if (const std::optional<solve::SolvedInput> solved = grid_.request().solve) {
    points::solve_points(tables_, grid_.space(), first, end, *solved,
                         [&](std::size_t, const points::PointWalk& walk, const EntriesOutcome&,
                             const RunParameters& p, const solve::Solution& s) {
                           rows.append_solved(out.csv, place_of(grid_, walk), s, p);
                           if (chart_ == ChartKind::Solved)
                             out.solved.push_back(solved_chart_point(s, *solved, layout_.metric));
                         });
    return;
  }
  const auto row = [&](const PointPlace& place, const RunParameters& p, const ModelResults& m,
                       const PageValues& v) {
    rows.append(out.csv, place, p, m, v);
    if (chart_ == ChartKind::Curves) {
      out.curve.push_back(curve_point(m, v, layout_.metric));
    } else if (chart_ == ChartKind::Map) {
      out.verdicts.push_back(v.verdict);
    }
  };
  if (before_velocity_) {
    points::run_along_velocity(
        *before_velocity_, grid_.space(), first, end,
        [&](std::size_t, std::size_t c, const std::size_t* at, std::uint32_t,
            const RunParameters& p, const ModelResults& m,
            const PageValues& v) { row(place_along_velocity(grid_, c, at), p, m, v); });
    return;
  }
  points::run_points(
      tables_, grid_.space(), first, end,
      [&](std::size_t, const points::PointWalk& walk, const EntriesOutcome&, const RunParameters& p,
          const ModelResults& m, const PageValues& v) { row(place_of(grid_, walk), p, m, v); });
}

}  // namespace nbl::sweep
