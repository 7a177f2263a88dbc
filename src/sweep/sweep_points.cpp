// One chunk of points: checked by the dialog's rules, or run and written as
// CSV rows exactly as the results page prints the values.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "model/model.h"
#include "model/model_results.h"
#include "sweep/solve.h"

namespace nbl::sweep {

namespace {

// Room for a row of a typical sweep (most are 50 to 70 bytes); a chunk of
// longer rows grows its text once.
constexpr std::size_t kRowBytes = 80;

const char* verdict_word(Verdict v) {
  switch (v) {
    case Verdict::None:
      return "none";
    case Verdict::BaseFirst:
      return "base-first";
    case Verdict::NoseFirst:
      return "nose-first";
    case Verdict::Impossible:
      return "impossible";
    case Verdict::Guarded:
      break;
  }
  return "guarded";
}

// A row is built in a fixed buffer and appended to the chunk in one piece:
// two varied inputs and eleven values of at most kNumberTextMax characters,
// the verdict word, the commas and the line end, and a solved sweep's cells.
constexpr std::size_t kMaxRowBytes = 13 * (kNumberTextMax + 1) + 16 + kSolvedCellsMax;

char* put_text(char* out, std::string_view text) {
  std::copy(text.begin(), text.end(), out);
  return out + text.size();
}

char* cell(char* out, bool printed, float value) {
  *out++ = ',';
  return printed ? write_number(out, value) : out;
}

// The values of the results page, each after a comma.
char* page_cells(char* end, const ModelResults& m, const PageValues& v) {
  end = cell(end, v.nbl_printed, m.NBLM79);
  end = cell(end, v.nbl_printed, m.NBLTRUE);
  end = cell(end, v.nbl_printed && v.nose_first_printed, m.NBLNF);
  end = cell(end, true, m.PENMODE);
  end = cell(end, v.ratio_printed, v.VTN);
  *end++ = ',';
  end = put_text(end, verdict_word(v.verdict));
  end = cell(end, v.ke_printed, m.KEDENSITY);
  end = cell(end, v.energy_printed, v.exit.ENERGYNBL);
  end = cell(end, v.exit_printed, v.exit.EXPRINTED);
  end = cell(end, v.exit_printed, v.exit.DEFPRINTED);
  end = cell(end, v.exit_printed, v.exit.VRPRINTED);
  return end;
}

// A solved point without a run at its answer: the page's cells empty, the
// verdict `guarded` where a candidate's page stopped the solve.
char* no_page_cells(char* end, bool guarded) {
  end = put_text(end, ",,,,,,");
  if (guarded) end = put_text(end, verdict_word(Verdict::Guarded));
  return put_text(end, ",,,,,");
}

// The row of point n: its varied inputs, then `cells` writes the rest.
template <typename Cells>
void append_row(std::string& out, const Grid& grid, std::size_t n, Cells cells) {
  const SweepRequest& r = grid.request();
  char row[kMaxRowBytes];
  char* end = row;
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    if (a > 0) *end++ = ',';
    end = write_number(end, r.axes[a].value(grid.index(n, a)));
  }
  char* const results = end;
  end = cells(end);
  // RFC 4180 ends every record with CR LF. No cell holds a comma, a quote or
  // a line break, so none is quoted.
  end = put_text(end, "\r\n");
  // Without a varied input the row starts with the first result.
  const char* const start = r.axes.empty() ? results + 1 : row;
  out.append(start, static_cast<std::size_t>(end - start));
}

ChartPoint curve_point(const ModelResults& m, const PageValues& v) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  ChartPoint c;
  c.verdict = v.verdict;
  c.velocity = v.velocity;
  // A guarded run is a gap in the true and nose-first curves, even where the
  // page printed the NBL lines before it stopped; the bare-nosed M79 NBL does
  // not depend on what stopped the page, so its curve goes on wherever the
  // page prints it.
  const bool drawn = v.nbl_printed && v.verdict != Verdict::Guarded;
  c.true_nbl = drawn ? m.NBLTRUE : kNone;
  c.m79_nbl = v.nbl_printed ? m.NBLM79 : kNone;
  c.nose_first_nbl = drawn ? (v.nose_first_printed ? m.NBLNF : m.NBLTRUE) : kNone;
  return c;
}

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * grid.chunk_size();
  return {first, std::min(grid.size(), first + grid.chunk_size())};
}

}  // namespace

void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out) {
  out = CheckedChunk{};
  RunEntries e = grid.request().fixed;
  const auto [first, end] = chunk_points(grid, k);
  for (std::size_t n = first; n < end; ++n) {
    grid.type_point(n, e);
    RunParameters p;
    set_startup_values(p);
    const EntriesOutcome outcome = apply_entries(e, p);
    if (outcome.refused) {
      out.refused_point = n;
      out.refused_question = *outcome.refused;
      return;
    }
    out.asked |= outcome.asked;
  }
}

PointRunner::PointRunner(const Grid& grid, ChartKind chart) : grid_(grid), chart_(chart) {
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
  if (checked) *checked = CheckedChunk{};
  RunEntries e = grid_.request().fixed;
  const auto [first, end] = chunk_points(grid_, k);
  for (std::size_t n = first; n < end; ++n) {
    grid_.type_point(n, e);
    RunParameters p = startup_;
    const EntriesOutcome outcome = apply_entries(e, p);
    if (checked) {
      if (outcome.refused) {
        checked->refused_point = n;
        checked->refused_question = *outcome.refused;
        return;
      }
      checked->asked |= outcome.asked;
    }
    if (const std::optional<SolvedInput> solved = grid_.request().solve) {
      const Solution s = solve(tables_, p, *solved);
      append_row(out.csv, grid_, n, [&s](char* end) {
        end = write_solved_cells(end, s);
        return s.at_pen ? page_cells(end, s.at_pen->model, s.at_pen->page)
                        : no_page_cells(end, s.guarded);
      });
      if (chart_ == ChartKind::Solved) out.solved.push_back(solved_chart_point(s));
      continue;
    }
    ModelResults m;
    run_model(tables_, p, m);
    const PageValues v = compute_page_values(p, m);
    append_row(out.csv, grid_, n, [&](char* end) { return page_cells(end, m, v); });
    if (chart_ == ChartKind::Curves) {
      out.curve.push_back(curve_point(m, v));
    } else if (chart_ == ChartKind::Map) {
      out.verdicts.push_back(v.verdict);
    }
  }
}

std::string csv_header(const SweepRequest& r) {
  std::string h;
  for (const Axis& a : r.axes) h += std::string(a.option->name) + ",";
  if (r.solve) h += solved_header(*r.solve);
  return h + "NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,KEDENSITY,ENERGYNBL,EX,DEF,VR\r\n";
}

}  // namespace nbl::sweep
