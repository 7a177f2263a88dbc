// The tools' checks of the inputs given, on the library's inputs.
#include "library/checks.h"

#include <algorithm>

#include "inputs/input_values.h"
#include "library/state.h"
#include "model/run_parameters.h"

namespace nbl::detail {

namespace {

bool in(const std::vector<Question>& qs, Question q) {
  return std::find(qs.begin(), qs.end(), q) != qs.end();
}

}  // namespace

std::optional<Fault> excluded(const inputs::InputSet& set, const std::vector<Question>& arrays) {
  const auto given = [&](Question q) { return set.is_given(q) || in(arrays, q); };
  const std::string error = inputs::excluded_inputs(given, set.naming);
  if (error.empty()) return std::nullopt;
  return fault(Fault::Kind::Excluded, error);
}

Fault refusal(const inputs::InputSet& set, const RunEntries& entries, Question q,
              const std::string& given, std::vector<std::size_t> index) {
  // The record as the dialog held it when it refused, for the words of what it accepts.
  RunParameters held;
  set_startup_values(held);
  apply_entries(entries, held);
  const inputs::Input& input = inputs::input_of(q);
  const std::string message = given.empty() ? inputs::refused_input(set, q, held)
                                            : inputs::refused_value(given, input, held, set.metric);
  return fault(Fault::Kind::Refused, message, fault_name(input, set.naming), std::move(index));
}

std::optional<Fault> unasked(const inputs::InputSet& set, const std::vector<Question>& arrays,
                             std::uint32_t asked) {
  const auto given = [&](Question q) { return set.is_given(q) || in(arrays, q); };
  const std::string error = inputs::unasked_input(asked, given, set.naming);
  if (error.empty()) return std::nullopt;
  // The input is the first word of the message.
  return fault(Fault::Kind::NoEffect, error);
}

}  // namespace nbl::detail
