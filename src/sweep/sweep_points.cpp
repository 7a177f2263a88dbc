// One chunk of points: checked by the dialog's rules, or run and written as
// rows of the values exactly as the results page prints them.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "inputs/metric_units.h"
#include "model/model_along_velocity.h"
#include "model/model_results.h"
#include "solve/solve.h"

namespace nbl::sweep {

namespace {

// Room for a row of a typical sweep (most are 50 to 70 bytes); a chunk of
// longer rows grows its text once.
constexpr std::size_t kRowBytes = 80;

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

// The dialog's walk for the points of one chunk, in row order from its first
// point: each case's fixed inputs once, and at each point only the questions
// from its first varied one on. When the inner input's question comes after
// the outer one's, the questions between them are walked once for each value
// of the outer input. The point's place is stepped along, not divided out.
class PointWalk {
 public:
  PointWalk(const Grid& grid, std::size_t first) : grid_(grid), axes_(grid.request().axes) {
    if (!axes_.empty()) {
      const Question outer = axes_.front().input->question;
      const Question inner = axes_.back().input->question;
      first_varied_ = std::min(outer, inner);
      if (outer < inner) per_outer_ = inner;
    }
    const std::size_t points = grid.points_per_case();
    case_ = first / points;
    const std::size_t k = first % points;
    if (axes_.size() == 2) {
      at_[0] = k / axes_[1].count;
      at_[1] = k % axes_[1].count;
    } else if (axes_.size() == 1) {
      at_[0] = k;
    }
  }

  // The record and outcome of the next point.
  EntriesOutcome next(RunParameters& p) {
    if (started_) step();
    started_ = true;
    if (case_ != walked_case_) {
      walked_case_ = case_;
      entries_ = grid_.case_entries(case_);
      case_name_ = grid_.case_name(case_);
      fixed_ = EntriesWalk(kStartupParameters);
      fixed_.walk_to(entries_, first_varied_);
      walked_outer_ = kNone;
    }
    grid_.type_varied(at_, entries_);
    if (!per_outer_) return fixed_.finish(entries_, p);
    if (at_[0] != walked_outer_) {
      walked_outer_ = at_[0];
      outer_ = fixed_;
      outer_.walk_to(entries_, *per_outer_);
    }
    return outer_.finish(entries_, p);
  }

  // Where the point `next` gave last stands.
  PointPlace place() const {
    PointPlace place;
    place.case_name = case_name_;
    for (std::size_t a = 0; a < axes_.size(); ++a) place.entered[a] = axes_[a].entered[at_[a]];
    return place;
  }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  // To the next point in row order: the last varied input fastest, then the
  // case.
  void step() {
    for (std::size_t a = axes_.size(); a-- > 0;) {
      if (++at_[a] < axes_[a].count) return;
      at_[a] = 0;
    }
    ++case_;
  }

  const Grid& grid_;
  const std::vector<Axis>& axes_;
  Question first_varied_ = Question::D;
  std::optional<Question> per_outer_;
  std::size_t case_ = 0;
  std::size_t at_[2] = {0, 0};
  bool started_ = false;
  RunEntries entries_;
  std::string_view case_name_;
  std::size_t walked_case_ = kNone;
  EntriesWalk fixed_{kStartupParameters};
  std::size_t walked_outer_ = kNone;
  EntriesWalk outer_{kStartupParameters};
};

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * grid.chunk_size();
  return {first, std::min(grid.size(), first + grid.chunk_size())};
}

}  // namespace

void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out) {
  const auto [first, end] = chunk_points(grid, k);
  PointWalk walk(grid, first);
  start_check(grid, first, out);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    const EntriesOutcome outcome = walk.next(p);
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
  if (chart_ == ChartKind::Solved) out.solved.reserve(kSolvedChunkPoints);
}

void PointRunner::run_chunk(std::size_t k, RowChunk& out) const {
  out.csv.clear();
  out.curve.clear();
  out.verdicts.clear();
  out.solved.clear();
  const auto [first, end] = chunk_points(grid_, k);
  PointWalk walk(grid_, first);
  ModelAlongVelocity model;
  RowWriter rows(layout_);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    walk.next(p);  // checked: nothing is refused
    if (const std::optional<solve::SolvedInput> solved = grid_.request().solve) {
      const solve::Solution s = solve::solve(tables_, p, *solved);
      rows.append_solved(out.csv, walk.place(), s, p);
      if (chart_ == ChartKind::Solved)
        out.solved.push_back(solved_chart_point(s, *solved, layout_.metric));
      continue;
    }
    const ModelResults m = model.run(tables_, p);
    const PageValues v = compute_page_values(p, m);
    rows.append(out.csv, walk.place(), p, m, v);
    if (chart_ == ChartKind::Curves) {
      out.curve.push_back(curve_point(m, v, layout_.metric));
    } else if (chart_ == ChartKind::Map) {
      out.verdicts.push_back(v.verdict);
    }
  }
}

}  // namespace nbl::sweep
