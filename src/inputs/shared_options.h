// The options that the tools of many runs share, in one table: each input by
// its name, the units (--metric) and the table's form (--format, --crlf), with
// their help.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/tool_frame.h"
#include "inputs/input_set.h"
#include "tables/table_form.h"

namespace nbl::inputs {

// The row of a shared option, or nullptr: an input (its value "X", none for
// a Y/N answer), --format, --crlf or --metric.
const ToolOption* find_shared_option(std::string_view name);
// The input a shared option's row stands for, or nullptr for the others.
const Input* input_of_option(const ToolOption& option);
// The names of every shared option, the inputs' first.
std::vector<std::string> shared_option_names();
// The rows of the options that are not inputs, in the order the help lists them.
const std::vector<const ToolOption*>& output_options();

// Takes a shared option with its value ("" for a flag) into the inputs or
// the table's form; the message of what is wrong, or "".
std::string take_shared_option(const ToolOption& option, const std::string& value, InputSet& inputs,
                               tables::TableForm& form);

// What is wrong with the table's form, or "": CR LF is for CSV.
std::string form_fault(const tables::TableForm& form);

// The help of options: "  --NAME VALUE" and the help beside it from column
// `column` on, broken into lines of at most 80 characters (on a line of its
// own when the name reaches the column).
std::string options_help(const std::vector<const ToolOption*>& options, std::size_t column);

}  // namespace nbl::inputs
