// Inputs by name, and their question's unit and run parameter.
#include "inputs/input_table.h"

#include <array>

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
  // By length first: a run of the library looks up every input it is given.
  static const std::array<std::size_t, std::size(kInputs)> lengths = [] {
    std::array<std::size_t, std::size(kInputs)> n{};
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = std::string_view(kInputs[i].name).size();
    return n;
  }();
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    if (lengths[i] == name.size() && name == kInputs[i].name) return &kInputs[i];
  }
  return nullptr;
}

}  // namespace nbl::inputs
