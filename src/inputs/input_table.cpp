// Inputs by name, and their question's unit and run parameter.
#include "inputs/input_table.h"

#include <string>
#include <vector>

#include "console/nearest_name.h"

namespace nbl::inputs {

const char* Input::unit() const {
  const NumericQuestion* row = find_numeric_question(question);
  return row ? row->unit : "";
}

float RunParameters::*Input::field() const {
  const NumericQuestion* row = find_numeric_question(question);
  return row ? row->field : nullptr;
}

const Input* find_input(std::string_view name) {
  for (const Input& input : kInputs) {
    if (name == input.name) return &input;
  }
  return nullptr;
}

std::string nearest_input(std::string_view name) {
  std::vector<std::string> names;
  for (const Input& input : kInputs) names.emplace_back(input.name);
  const std::optional<std::string> nearest = nearest_name(name, names);
  return nearest ? " (did you mean " + *nearest + "?)" : "";
}

}  // namespace nbl::inputs
