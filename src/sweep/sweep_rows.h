// The sweep's output, one row per point: a CSV record (LF or CR LF) or a JSON
// Lines object, each with the point's case, the varied inputs as entered and
// the values of its results page exactly as the page prints them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/model_results.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "sweep/options.h"

namespace nbl::sweep {

// What every row of one sweep has.
struct RowLayout {
  OutputFormat format = OutputFormat::Csv;
  bool crlf = false;
  bool metric = false;
  bool cases = false;               // a first column `case`
  std::vector<std::string> varied;  // the varied inputs' names, with metric units
  std::vector<std::string> names;   // of the page's values, with metric units
};
RowLayout row_layout(const SweepRequest& r);

// Where a point stands in the sweep.
struct PointPlace {
  const std::string* case_name = nullptr;  // with --cases
  std::array<float, 2> entered{};          // the varied inputs as entered
};

// The CSV header record; nothing for JSON Lines.
std::string table_header(const RowLayout& layout);

// The row of one point, after its results page's values were worked out; it
// allocates nothing beyond the growth of `out`.
void append_point_row(std::string& out, const RowLayout& layout, const PointPlace& place,
                      const RunParameters& p, const ModelResults& m, const PageValues& v);

// The verdict as the tables name it: none, base-first, nose-first,
// impossible, guarded.
const char* verdict_word(Verdict v);

}  // namespace nbl::sweep
