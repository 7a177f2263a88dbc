// One chunk of points: checked by the dialog's rules, or run and written as
// CSV rows exactly as the results page prints the values.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "model/model.h"
#include "model/model_results.h"

namespace nbl::sweep {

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

namespace {

// Room for a row of a typical sweep (most are 50 to 70 bytes); a chunk of
// longer rows grows its text once.
constexpr std::size_t kRowBytes = 80;

// A row is built in a fixed buffer and appended to the chunk in one piece:
// two varied inputs and eleven values of at most kNumberTextMax characters,
// the verdict word, the commas and the line end.
constexpr std::size_t kMaxRowBytes = 13 * (kNumberTextMax + 1) + 16;

char* put_text(char* out, std::string_view text) {
  std::copy(text.begin(), text.end(), out);
  return out + text.size();
}

char* cell(char* out, bool printed, float value) {
  *out++ = ',';
  return printed ? write_number(out, value) : out;
}

void append_row(std::string& out, const Grid& grid, std::size_t n, const ModelResults& m,
                const PageValues& v) {
  const SweepRequest& r = grid.request();
  char row[kMaxRowBytes];
  char* end = row;
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    if (a > 0) *end++ = ',';
    end = write_number(end, r.axes[a].value(grid.index(n, a)));
  }
  char* const results = end;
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
  // A guarded run is a gap in every NBL curve, even where the page printed
  // the NBL lines before it stopped.
  const bool drawn = v.nbl_printed && v.verdict != Verdict::Guarded;
  c.true_nbl = drawn ? m.NBLTRUE : kNone;
  c.m79_nbl = drawn ? m.NBLM79 : kNone;
  c.nose_first_nbl = drawn ? (v.nose_first_printed ? m.NBLNF : m.NBLTRUE) : kNone;
  return c;
}

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * kChunkPoints;
  return {first, std::min(grid.size(), first + kChunkPoints)};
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
}

void PointRunner::run_chunk(std::size_t k, RowChunk& out, CheckedChunk* checked) const {
  out.csv.clear();
  out.curve.clear();
  out.verdicts.clear();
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
    ModelResults m;
    run_model(tables_, p, m);
    const PageValues v = compute_page_values(p, m);
    append_row(out.csv, grid_, n, m, v);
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
  return h + "NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,KEDENSITY,ENERGYNBL,EX,DEF,VR\r\n";
}

}  // namespace nbl::sweep
