// A cell of an input's column in a file the tools read (a cases file, a guns
// file), taken as the input's option takes its value: a number in the units
// of the request, or Y or N for an answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "inputs/input_table.h"

namespace nbl::inputs {

struct InputCell {
  std::optional<float> value;  // a number as the dialog takes it typed
  bool yes = false;            // an answer: Y
};

// Reads a cell that is not empty into `cell`; the message of what is wrong
// with it, to follow the cell's place (`cases.csv line 3, column "weight": `),
// or "". The message quotes the cell and says what is accepted: a plain
// number in the input's unit, or Y or N, with no blanks around them.
std::string read_input_cell(const Input& input, std::string_view text, bool metric,
                            InputCell& cell);

}  // namespace nbl::inputs
