// The coefficient tables filled once, for tests and tools that run the model many times.
#pragma once

#include "model/coefficient_tables.h"

namespace nbl::testing {

inline const CoefficientTables& filled_tables() {
  static const CoefficientTables tables = [] {
    CoefficientTables t;
    fill_thickness_and_covering_tables(t);
    fill_obliquity_tables(t);
    return t;
  }();
  return tables;
}

}  // namespace nbl::testing
