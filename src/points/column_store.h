// A run's values stored into the columns asked for, point after point: the
// page's numbers each by code of its own column, the rest by the column's
// table, so a map of a million points spends its time in the model.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "model/model_results.h"
#include "model/run_parameters.h"
#include "points/page_columns.h"
#include "points/run_columns.h"
#include "report/page_values.h"

namespace nbl::points {

class RunColumnStore {
 public:
  // A column and the values it fills, one for each point.
  struct Target {
    const RunColumn* column;
    float* values;
  };
  RunColumnStore(const std::vector<Target>& targets, bool metric);

  // The values of point n.
  void store(std::size_t n, const RunParameters& p, const ModelResults& m,
             const PageValues& v) const;

 private:
  static constexpr std::size_t kPages = std::size(kPageColumns);
  float* page_[kPages] = {};    // each page number's values, or nullptr
  std::vector<Target> others_;  // every other column, and a page column asked twice
  bool metric_;
};

}  // namespace nbl::points
