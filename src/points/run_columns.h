// Every value of one run by the name of its column, in the order of a JSON
// Lines row: the run as the dialog stored it, what the plate did to the
// coverings, the page's values as it prints them (the verdict a word) and, in
// metric, the run's projectile, plate and velocities. The library's runs give
// these; the sweep's CSV has the page's columns marked for it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "inputs/metric_units.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "points/page_columns.h"
#include "report/page_values.h"

namespace nbl::points {

// A column of a run: which table it comes from and its row there.
struct RunColumn {
  enum class From { Stored, Covering, Page, Metric };
  From from;
  std::size_t row;
  std::string name;   // with its metric unit in metric ("NBLTRUE_m/s")
  bool word = false;  // the verdict
  bool in_csv = false;
};

// Every column of a run, in metric or not, in order.
const std::vector<RunColumn>& run_columns(bool metric);
// The columns of the sweep's CSV after the varied inputs.
std::vector<std::size_t> csv_columns(bool metric);

// The value of a column as the table prints it, in the table's units, or
// NaN where the cell is empty (JSON null); the verdict column is NaN, its
// word is the page's verdict.
float run_value(const RunColumn& c, const RunParameters& p, const ModelResults& m,
                const PageValues& v, bool metric);

// A number of the page as its column holds it: NaN where the page prints none.
inline float page_value(const PageColumn& page, const RunParameters& p, const ModelResults& m,
                        const PageValues& v, bool metric) {
  if (!page.printed(p, v)) return std::numeric_limits<float>::quiet_NaN();
  const float value = page.value(p, m, v);
  return metric ? inputs::metric_value(value, page.unit) : value;
}

}  // namespace nbl::points
