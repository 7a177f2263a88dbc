// The sweep's output, one row per point: a CSV record (LF or CR LF) or a JSON
// Lines object, each with the point's case, the varied inputs as entered and
// the values of its results page exactly as the page prints them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/number_text.h"
#include "inputs/metric_units.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "points/page_columns.h"
#include "points/solved_columns.h"
#include "report/page_values.h"
#include "solve/solve.h"
#include "sweep/options.h"
#include "tables/table_form.h"

namespace nbl::sweep {

using points::kPageColumns;
using points::longest_verdict_word;
using points::page_cells_in_csv;
using points::PageColumn;

// What every row of one sweep has.
struct RowLayout {
  tables::OutputFormat format = tables::OutputFormat::Csv;
  bool crlf = false;
  bool metric = false;
  bool cases = false;                       // a first column `case`
  std::vector<std::string> varied;          // the varied inputs' names, with metric units
  std::vector<std::string> names;           // of the page's values, with metric units
  std::optional<solve::SolvedInput> solve;  // --solve: the answer's cells after the varied inputs
  std::vector<std::string> solved;          // their names, with metric units (TPEN_mm)
};
RowLayout row_layout(const SweepRequest& r);

// Where a point stands in the sweep.
struct PointPlace {
  std::string_view case_name;      // with --cases
  std::array<float, 2> entered{};  // the varied inputs as entered
};

// The CSV header record; nothing for JSON Lines.
std::string table_header(const RowLayout& layout);

// The cells of a solved point's answer after the varied inputs: TPEN, T,
// TPENNEXT, TPENMAX, TPENGAPS and TPENLIMIT (OBPEN ... for an obliquity).
using points::kSolvedCells;
// The varied inputs a sweep has at most.
constexpr std::size_t kMaxVaried = 2;

// Writes the rows of points one after the other, plain or solved, each CSV
// record built by one builder. From one point to the next most numbers of a
// record stay the same (a varied input that did not change, the NBL values
// along the velocity), and the same bits give the same text: a number equal
// to the same cell's in the record before is copied from there, not written
// again.
class RowWriter {
 public:
  explicit RowWriter(const RowLayout& layout) : layout_(layout) {}

  // The row of one point, after its results page's values were worked out; it
  // allocates nothing beyond the growth of `out`.
  void append(std::string& out, const PointPlace& place, const RunParameters& p,
              const ModelResults& m, const PageValues& v);
  // The row of a solved point: its answer, then the page's values of the run
  // at TPEN (OBPEN), or none where there is no such run. `held` is the point's
  // record as the dialog made it, the solved input held at the value checked.
  void append_solved(std::string& out, const PointPlace& place, const solve::Solution& s,
                     const RunParameters& held);

 private:
  // The numbers a CSV record holds at most, from the column tables: the
  // varied inputs, a solved point's answer and the page's numbers.
  static constexpr std::size_t kNumbers = kMaxVaried + kSolvedCells + page_cells_in_csv(true);
  // A copied text is copied whole, in one move of this many bytes.
  static constexpr std::size_t kCopyBytes = 16;
  static_assert(kNumberTextMax <= kCopyBytes);
  // A record is built in a fixed buffer and appended in one piece, after the
  // case's name: its numbers of at most kNumberTextMax characters and its
  // verdict word, each after a comma, the line end (CR LF at most), and room
  // to copy the last text whole.
  static constexpr std::size_t kRecordBytes =
      kNumbers * (kNumberTextMax + 1) + page_cells_in_csv(false) * (longest_verdict_word() + 1) +
      2 + kCopyBytes;
  static_assert(page_cells_in_csv(false) == 1, "the verdict is the one word of a record");

  // Where a column's text stands in the record before.
  struct Text {
    std::uint32_t bits = 0;
    std::uint16_t at = 0;
    std::uint8_t size = 0;  // 0: the record before has no number there
  };
  static_assert(kRecordBytes <= std::numeric_limits<decltype(Text::at)>::max(),
                "every place in a record fits a text's offset");

  // The record's start: the case's name onto `out`, then the varied inputs.
  // The pieces of a record are inlined into each of the two writers: one
  // call a cell would cost a tenth of a plain row.
  [[gnu::always_inline]] char* start(std::string& out, const PointPlace& place,
                                     std::size_t& column);
  // A cell's number after its comma, copied when the record before has it.
  char* number(char* at, std::size_t column, float value, inputs::PageUnit unit, bool metric);
  // A cell without a number: nothing after its comma.
  char* empty(char* at, std::size_t column);
  template <std::size_t I>
  char* csv_cell(char* end, std::size_t& column, const RunParameters& p, const ModelResults& m,
                 const PageValues& v);
  template <std::size_t... I>
  [[gnu::always_inline]] char* csv_cells(char* end, std::size_t column, const RunParameters& p,
                                         const ModelResults& m, const PageValues& v,
                                         std::index_sequence<I...>);
  // The page's cells of a solve without a run at its answer: all empty, the
  // verdict `guarded` where a guarded page stopped the solve.
  char* no_run_cells(char* end, std::size_t column, bool guarded);
  // The line end, and the record onto `out`.
  [[gnu::always_inline]] void finish(std::string& out, char* end);

  const RowLayout& layout_;
  char records_[2][kRecordBytes] = {};
  char* record_ = records_[1];
  char* before_ = records_[0];
  std::array<Text, kNumbers> texts_{};
};

}  // namespace nbl::sweep
