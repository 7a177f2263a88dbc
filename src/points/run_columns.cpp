// The columns of a run from the tables of the stored run, the page and the
// metric values.
#include "points/run_columns.h"

#include <iterator>
#include <limits>

#include "inputs/metric_units.h"
#include "points/metric_columns.h"
#include "points/stored_columns.h"

namespace nbl::points {

namespace {

// Lists a run's columns for each unit system and reads a run's value for a given column. Each
// column keeps the table it came from and its row there, and run_value switches on that pair to
// reach the record's field or the page or metric calculation. The order pushed here is the column
// order, the metric table coming last and only in metric. csv_columns picks positions out of the
// same list.
std::vector<RunColumn> make_columns(bool metric) {
  std::vector<RunColumn> columns;
  for (std::size_t i = 0; i < std::size(kStoredInputs); ++i)
    columns.push_back({RunColumn::From::Stored, i, kStoredInputs[i].name});
  for (std::size_t i = 0; i < std::size(kCoveringStates); ++i)
    columns.push_back({RunColumn::From::Covering, i, kCoveringStates[i].name});
  for (std::size_t i = 0; i < std::size(kPageColumns); ++i) {
    const PageColumn& c = kPageColumns[i];
    columns.push_back({RunColumn::From::Page, i, inputs::with_metric_unit(c.name, c.unit, metric),
                       c.word, c.in_csv});
  }
  if (metric) {
    for (std::size_t i = 0; i < std::size(kMetricColumns); ++i)
      columns.push_back({RunColumn::From::Metric, i, kMetricColumns[i].name});
  }
  return columns;
}

}  // namespace

const std::vector<RunColumn>& run_columns(bool metric) {
  // Both lists are built on the first call, whichever is asked for, and last to the program's end,
  // so a caller may keep the reference.
  static const std::vector<RunColumn> imperial = make_columns(false);
  static const std::vector<RunColumn> in_metric = make_columns(true);
  return metric ? in_metric : imperial;
}

std::vector<std::size_t> csv_columns(bool metric) {
  std::vector<std::size_t> indices;
  const std::vector<RunColumn>& columns = run_columns(metric);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Only page columns can carry the mark, the other tables leaving it false. The positions fit
    // only the list of the same metric flag.
    if (columns[i].in_csv) indices.push_back(i);
  }
  return indices;
}

float run_value(const RunColumn& c, const RunParameters& p, const ModelResults& m,
                const PageValues& v, bool metric) {
  constexpr float kEmpty = std::numeric_limits<float>::quiet_NaN();
  switch (c.from) {
    case RunColumn::From::Stored:
      return p.*kStoredInputs[c.row].field;
    case RunColumn::From::Covering:
      return p.*kCoveringStates[c.row].field;
    case RunColumn::From::Page: {
      const PageColumn& page = kPageColumns[c.row];
      return page.word ? kEmpty : page_value(page, p, m, v, metric);
    }
    case RunColumn::From::Metric: {
      const MetricColumn& metric_column = kMetricColumns[c.row];
      // Tested before the value is worked out, so an absent one gives NaN and not a number.
      if (!metric_column.present(p)) return kEmpty;
      return inputs::metric_value(metric_column.value(p), metric_column.unit);
    }
  }
  return kEmpty;
}

}  // namespace nbl::points
