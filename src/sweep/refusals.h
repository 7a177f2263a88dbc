// The sweep's messages for a point the dialog would not get past, and for an
// input given that no point asks: worded from the input's row, the value as
// given on the command line, as varied or in its cases-file cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/questions.h"
#include "model/run_parameters.h"
#include "sweep/cases_file.h"
#include "sweep/options.h"
#include "sweep/sweep_points.h"

namespace nbl::sweep {

// Question `q` refused at point n of the grid, its record held as `held`;
// `file` is the cases file, or nullptr without one.
std::string refusal(const SweepRequest& r, const CasesFile* file, const Grid& grid, std::size_t n,
                    Question q, const RunParameters& held);

// An input given that the dialog asks at no point: a case's cell (`case_asked`
// holds what each case's points asked) or an option (`asked`, what any point
// asked). The message, or "".
std::string unasked_input(const SweepRequest& r, const CasesFile* file, std::uint32_t asked,
                          const std::vector<std::uint32_t>& case_asked);

}  // namespace nbl::sweep
