// One chunk of points: checked by the dialog's rules, or run and written as
// CSV rows exactly as the results page prints the values.
#include "sweep/sweep_points.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>

#include "console/number_text.h"
#include "model/model_along_velocity.h"
#include "model/model_results.h"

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

// The numbers of a row: two varied inputs and eleven values.
constexpr std::size_t kRowNumbers = 13;

// A copied text is copied whole, in one move of this many bytes.
constexpr std::size_t kCopyBytes = 16;
static_assert(kNumberTextMax <= kCopyBytes);

// A row is built in a fixed buffer and appended to the chunk in one piece:
// thirteen numbers of at most kNumberTextMax characters, the verdict word,
// the commas and the line end, and room to copy the last text whole.
constexpr std::size_t kMaxRowBytes = kRowNumbers * (kNumberTextMax + 1) + 16 + kCopyBytes;

char* put_text(char* out, std::string_view text) {
  std::copy(text.begin(), text.end(), out);
  return out + text.size();
}

// Builds the rows of a chunk. From one point to the next most numbers of a
// row stay the same (the varied input that did not change, the NBL values
// along the velocity), and the same bits give the same text: a cell whose
// value is that of the same cell in the row before copies its text from
// there.
class RowWriter {
 public:
  explicit RowWriter(const Grid& grid) : grid_(grid) {}

  void append(std::string& out, std::size_t n, const ModelResults& m, const PageValues& v) {
    const SweepRequest& r = grid_.request();
    before_ = row_;
    row_ = rows_[row_ == rows_[0] ? 1 : 0];
    end_ = row_;
    column_ = 0;
    for (std::size_t a = 0; a < r.axes.size(); ++a) {
      if (a > 0) *end_++ = ',';
      number(r.axes[a].value(grid_.index(n, a)));
    }
    char* const results = end_;
    cell(v.nbl_printed, m.NBLM79);
    cell(v.nbl_printed, m.NBLTRUE);
    cell(v.nbl_printed && v.nose_first_printed, m.NBLNF);
    cell(true, m.PENMODE);
    cell(v.ratio_printed, v.VTN);
    *end_++ = ',';
    end_ = put_text(end_, verdict_word(v.verdict));
    cell(v.ke_printed, m.KEDENSITY);
    cell(v.energy_printed, v.exit.ENERGYNBL);
    cell(v.exit_printed, v.exit.EXPRINTED);
    cell(v.exit_printed, v.exit.DEFPRINTED);
    cell(v.exit_printed, v.exit.VRPRINTED);
    // RFC 4180 ends every record with CR LF. No cell holds a comma, a quote or
    // a line break, so none is quoted.
    end_ = put_text(end_, "\r\n");
    // Without a varied input the row starts with the first result.
    const char* const start = r.axes.empty() ? results + 1 : row_;
    out.append(start, static_cast<std::size_t>(end_ - start));
  }

 private:
  // Where a column's text stands in the row before.
  struct Text {
    std::uint32_t bits = 0;
    std::uint16_t at = 0;
    std::uint8_t size = 0;  // 0: the row before has no number there
  };

  void cell(bool printed, float value) {
    *end_++ = ',';
    if (printed) {
      number(value);
    } else {
      texts_[column_++].size = 0;
    }
  }

  void number(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Text& t = texts_[column_++];
    char* const at = end_;
    if (t.size != 0 && t.bits == bits) {
      std::memcpy(at, before_ + t.at, kCopyBytes);
      end_ = at + t.size;
    } else {
      end_ = write_number(at, value);
      t.bits = bits;
      t.size = static_cast<std::uint8_t>(end_ - at);
    }
    t.at = static_cast<std::uint16_t>(at - row_);
  }

  const Grid& grid_;
  char rows_[2][kMaxRowBytes];
  char* row_ = rows_[1];
  char* before_ = rows_[0];
  char* end_ = nullptr;
  std::size_t column_ = 0;
  std::array<Text, kRowNumbers> texts_{};
};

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

// The dialog's walk for the points of one chunk: the fixed inputs once, and
// at each point only the questions from its first varied one on. When the
// inner input's question comes after the outer one's, the questions between
// them are walked once for each value of the outer input.
class PointWalk {
 public:
  explicit PointWalk(const Grid& grid) : grid_(grid), entries_(grid.request().fixed) {
    const std::vector<Axis>& axes = grid.request().axes;
    if (axes.empty()) return;
    const Question outer = axes.front().option->question;
    const Question inner = axes.back().option->question;
    fixed_.walk_to(entries_, std::min(outer, inner));
    if (outer < inner) per_outer_ = inner;
  }

  EntriesOutcome walk(std::size_t n, RunParameters& p) {
    grid_.type_point(n, entries_);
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
  const Grid& grid_;
  RunEntries entries_;
  EntriesWalk fixed_{kStartupParameters};
  std::optional<Question> per_outer_;
  EntriesWalk outer_{kStartupParameters};
  std::size_t outer_index_ = std::numeric_limits<std::size_t>::max();
};

std::pair<std::size_t, std::size_t> chunk_points(const Grid& grid, std::size_t k) {
  const std::size_t first = k * kChunkPoints;
  return {first, std::min(grid.size(), first + kChunkPoints)};
}

}  // namespace

void check_chunk(const Grid& grid, std::size_t k, CheckedChunk& out) {
  out = CheckedChunk{};
  PointWalk walk(grid);
  const auto [first, end] = chunk_points(grid, k);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    const EntriesOutcome outcome = walk.walk(n, p);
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
  RowWriter row(grid_);
  const auto [first, end] = chunk_points(grid_, k);
  for (std::size_t n = first; n < end; ++n) {
    RunParameters p;
    walk.walk(n, p);  // checked: nothing is refused
    const ModelResults m = model.run(tables_, p);
    const PageValues v = compute_page_values(p, m);
    row.append(out.csv, n, m, v);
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
