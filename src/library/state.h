// What the public objects of the library hold, behind their headers.
#pragma once

#include <string>

#include "inputs/input_set.h"
#include "model/coefficient_tables.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "nbl/fault.h"
#include "nbl/inputs.h"
#include "report/page_values.h"

namespace nbl::detail {

struct InputsState {
  inputs::InputSet set;
};

struct RunState {
  RunParameters params;  // as the page left it
  ModelResults model;
  PageValues page;
  bool metric = false;
};

struct CalculatorState {
  CoefficientTables tables;
};

// The naming of the inputs library.
inputs::Naming internal_naming(Naming naming);
// The input's name as a fault names it: as the naming writes it, without dashes before it.
std::string fault_name(const inputs::Input& input, inputs::Naming naming);
Fault fault(Fault::Kind kind, std::string message, std::string input = "",
            std::vector<std::size_t> index = {});

}  // namespace nbl::detail
