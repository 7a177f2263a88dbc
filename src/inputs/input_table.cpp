// Inputs by name, and their question's unit and run parameter.
#include "inputs/input_table.h"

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

}  // namespace nbl::inputs
