// One chunk of points: checked by the dialog's rules, or run and written as
// rows of the values exactly as the results page prints them.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "model/model.h"
#include "model/model_results.h"
#include "sweep/metric_units.h"
#include "sweep/solve.h"

namespace nbl::sweep {

namespace {

// Room for a row of a typical sweep (most are 50 to 70 bytes); a chunk of
// longer rows grows its text once.
constexpr std::size_t kRowBytes = 80;

ChartPoint curve_point(const ModelResults& m, const PageValues& v, bool metric) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  // Velocities in the table's units.
  const auto speed = [metric](float ftps) {
    return metric ? metric_value(ftps, PageUnit::Velocity) : ftps;
  };
  ChartPoint c;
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

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * grid.chunk_size();
  return {first, std::min(grid.size(), first + grid.chunk_size())};
}

}  // namespace

void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out) {
  RunEntries e;
  const auto [first, end] = chunk_points(grid, k);
  start_check(grid, first, out);
  for (std::size_t n = first; n < end; ++n) {
    grid.point_entries(n, e);
    RunParameters p;
    set_startup_values(p);
    const EntriesOutcome outcome = apply_entries(e, p);
    if (outcome.refused) {
      out.refused_point = n;
      out.refused_question = *outcome.refused;
      return;
    }
    note_asked(grid, n, outcome.asked, out);
  }
}

PointRunner::PointRunner(const Grid& grid, ChartKind chart)
    : grid_(grid), chart_(chart), layout_(row_layout(grid.request())) {
  fill_thickness_and_covering_tables(tables_);
  fill_obliquity_tables(tables_);
  set_startup_values(startup_);
}

void PointRunner::prepare(RowChunk& out) const {
  out.csv.reserve(kChunkPoints * kRowBytes);
  if (chart_ == ChartKind::Curves) out.curve.reserve(kChunkPoints);
  if (chart_ == ChartKind::Map) out.verdicts.reserve(kChunkPoints);
  if (chart_ == ChartKind::Solved) out.solved.reserve(kSolvedChunkPoints);
}

void PointRunner::run_chunk(std::size_t k, RowChunk& out, CheckedChunk* checked) const {
  out.csv.clear();
  out.curve.clear();
  out.verdicts.clear();
  out.solved.clear();
  RunEntries e;
  const auto [first, end] = chunk_points(grid_, k);
  if (checked) start_check(grid_, first, *checked);
  for (std::size_t n = first; n < end; ++n) {
    grid_.point_entries(n, e);
    RunParameters p = startup_;
    const EntriesOutcome outcome = apply_entries(e, p);
    if (checked) {
      if (outcome.refused) {
        checked->refused_point = n;
        checked->refused_question = *outcome.refused;
        return;
      }
      note_asked(grid_, n, outcome.asked, *checked);
    }
    if (const std::optional<SolvedInput> solved = grid_.request().solve) {
      const Solution s = solve(tables_, p, *solved);
      append_solved_row(out.csv, layout_, grid_.place(n), s, p);
      if (chart_ == ChartKind::Solved)
        out.solved.push_back(solved_chart_point(s, *solved, layout_.metric));
      continue;
    }
    ModelResults m;
    run_model(tables_, p, m);
    const PageValues v = compute_page_values(p, m);
    append_point_row(out.csv, layout_, grid_.place(n), p, m, v);
    if (chart_ == ChartKind::Curves) {
      out.curve.push_back(curve_point(m, v, layout_.metric));
    } else if (chart_ == ChartKind::Map) {
      out.verdicts.push_back(v.verdict);
    }
  }
}

}  // namespace nbl::sweep
