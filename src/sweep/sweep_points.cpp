// One chunk of points: checked by the dialog's rules, or run and written as
// rows of the values exactly as the results page prints them.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "model/model_along_velocity.h"
#include "model/model_results.h"
#include "sweep/metric_units.h"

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
  // A guarded run is a gap in every NBL curve, even where the page printed
  // the NBL lines before it stopped.
  const bool drawn = v.nbl_printed && v.verdict != Verdict::Guarded;
  c.true_nbl = drawn ? speed(m.NBLTRUE) : kNone;
  c.m79_nbl = drawn ? speed(m.NBLM79) : kNone;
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

// The dialog's walk for the points of one chunk: each case's fixed inputs
// once, and at each point only the questions from its first varied one on.
// When the inner input's question comes after the outer one's, the questions
// between them are walked once for each value of the outer input.
class PointWalk {
 public:
  explicit PointWalk(const Grid& grid) : grid_(grid) {
    const std::vector<Axis>& axes = grid.request().axes;
    if (axes.empty()) return;
    const Question outer = axes.front().option->question;
    const Question inner = axes.back().option->question;
    first_varied_ = std::min(outer, inner);
    if (outer < inner) per_outer_ = inner;
  }

  EntriesOutcome walk(std::size_t n, RunParameters& p) {
    grid_.point_entries(n, entries_);
    const std::size_t c = grid_.case_index(n);
    if (c != case_index_) {
      case_index_ = c;
      fixed_ = EntriesWalk(kStartupParameters);
      fixed_.walk_to(entries_, first_varied_);
      outer_index_ = kNone;
    }
    if (!per_outer_) return fixed_.finish(entries_, p);
    const std::size_t outer = grid_.index(n, 0);
    if (outer != outer_index_) {
      outer_index_ = outer;
      outer_ = fixed_;
      outer_.walk_to(entries_, *per_outer_);
    }
    return outer_.finish(entries_, p);
  }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  const Grid& grid_;
  RunEntries entries_;
  Question first_varied_ = Question::D;
  std::optional<Question> per_outer_;
  EntriesWalk fixed_{kStartupParameters};
  std::size_t case_index_ = kNone;
  EntriesWalk outer_{kStartupParameters};
  std::size_t outer_index_ = kNone;
};

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * kChunkPoints;
  return {first, std::min(grid.size(), first + kChunkPoints)};
}

}  // namespace

void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out) {
  PointWalk walk(grid);
  const auto [first, end] = chunk_points(grid, k);
  start_check(grid, first, out);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    const EntriesOutcome outcome = walk.walk(n, p);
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
}

void PointRunner::prepare(RowChunk& out) const {
  out.csv.reserve(kChunkPoints * kRowBytes);
  if (chart_ == ChartKind::Curves) out.curve.reserve(kChunkPoints);
  if (chart_ == ChartKind::Map) out.verdicts.reserve(kChunkPoints);
}

void PointRunner::run_chunk(std::size_t k, RowChunk& out) const {
  out.csv.clear();
  out.curve.clear();
  out.verdicts.clear();
  PointWalk walk(grid_);
  ModelAlongVelocity model;
  RowWriter rows(layout_);
  const auto [first, end] = chunk_points(grid_, k);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    walk.walk(n, p);  // checked: nothing is refused
    const ModelResults m = model.run(tables_, p);
    const PageValues v = compute_page_values(p, m);
    rows.append(out.csv, grid_.place(n), p, m, v);
    if (chart_ == ChartKind::Curves) {
      out.curve.push_back(curve_point(m, v, layout_.metric));
    } else if (chart_ == ChartKind::Map) {
      out.verdicts.push_back(v.verdict);
    }
  }
}

}  // namespace nbl::sweep
