// The checks of a run by name before and after the dialog's walk, worded by
// the inputs library as the tools word them: inputs that exclude each other,
// a refused value, an input the dialog never asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialog/entries.h"
#include "inputs/input_set.h"
#include "nbl/fault.h"

namespace nbl::detail {

// `arrays` are the questions of the inputs given as arrays, given too.
std::optional<Fault> excluded(const inputs::InputSet& set, const std::vector<Question>& arrays);
// Question `q` refused with the entries of the point refused.
Fault refusal(const inputs::InputSet& set, const RunEntries& entries, Question q,
              const std::string& given = "", std::vector<std::size_t> index = {});
std::optional<Fault> unasked(const inputs::InputSet& set, const std::vector<Question>& arrays,
                             std::uint32_t asked);

}  // namespace nbl::detail
