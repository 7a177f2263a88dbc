// The shared option table: the inputs' rows made from the table of inputs,
// the units and the table's form beside them.
#include "inputs/shared_options.h"

#include <array>
#include <iterator>

#include "console/shown_text.h"
#include "tables/word_wrap.h"

namespace nbl::inputs {

namespace {

// Keeps the rows of the shared options and carries an option's value into the set of inputs or the
// table's form. A row is known by its address, not its text: find_shared_option hands out pointers
// to the rows here, and input_of_option and take_shared_option compare those addresses, so callers
// must pass the row itself and not a copy. The form is checked by form_fault after the options are
// taken, since --crlf may come before or after --format.
constexpr ToolOption kFormat = {"format", "csv|jsonl",
                                "the table as CSV (the default) or as JSON Lines: one JSON "
                                "object a row, the columns as keys, null for an empty cell"};
constexpr ToolOption kCrlf = {"crlf", nullptr,
                              "end CSV records in CR LF, as RFC 4180 has them (LF without)"};
constexpr ToolOption kMetric = {
    "metric", nullptr,
    "metric units: diameter and thickness in mm, weight in kg, velocities in m/s (taken to the "
    "nearest whole ft/sec), converted before the dialog's rules; in the output NBLs and "
    "velocities in whole m/s, KE density in whole J/cm^3, thicknesses in mm, and the names of "
    "those columns end in their unit (NBLTRUE_m/s)"};

// One row for each input, in the table's order.
std::array<ToolOption, std::size(kInputs)> input_rows() {
  std::array<ToolOption, std::size(kInputs)> rows{};
  // Row i must stay the row of kInputs[i], because input_of_option turns a position in one table
  // into the same position in the other. A null value marks a Y/N answer as a flag.
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = {kInputs[i].name, kInputs[i].is_yes_no() ? nullptr : "X", kInputs[i].meaning, false,
               kInputs[i].is_yes_no()};
  return rows;
}
const std::array<ToolOption, std::size(kInputs)> kInputRows = input_rows();

}  // namespace

const ToolOption* find_shared_option(std::string_view name) {
  for (const ToolOption& row : kInputRows) {
    if (name == row.name) return &row;
  }
  for (const ToolOption* row : output_options()) {
    if (name == row->name) return row;
  }
  return nullptr;
}

const Input* input_of_option(const ToolOption& option) {
  // The subtraction below has a meaning only inside the array, so the rows of --format, --crlf and
  // --metric are turned away first.
  if (&option < kInputRows.data() || &option >= kInputRows.data() + kInputRows.size())
    return nullptr;
  return &kInputs[static_cast<std::size_t>(&option - kInputRows.data())];
}

std::vector<std::string> shared_option_names() {
  std::vector<std::string> names;
  for (const ToolOption& row : kInputRows) names.emplace_back(row.name);
  for (const ToolOption* row : output_options()) names.emplace_back(row->name);
  return names;
}

const std::vector<const ToolOption*>& output_options() {
  static const std::vector<const ToolOption*> rows = {&kFormat, &kCrlf, &kMetric};
  return rows;
}

std::string take_shared_option(const ToolOption& option, const std::string& value, InputSet& inputs,
                               tables::TableForm& form) {
  if (const Input* input = input_of_option(option)) return take_input(inputs, *input, value);
  if (&option == &kFormat) {
    if (value == "csv") {
      form.format = tables::OutputFormat::Csv;
    } else if (value == "jsonl") {
      form.format = tables::OutputFormat::Jsonl;
    } else {
      return "--format " + shown(value) + ": expected csv or jsonl";
    }
  } else if (&option == &kCrlf) {
    form.crlf = true;
  } else {
    // What is left is --metric. Another row added to output_options needs a branch of its own
    // before this one, or it would switch the units.
    inputs.metric = true;
  }
  return "";
}

std::string form_fault(const tables::TableForm& form) {
  if (form.crlf && form.format != tables::OutputFormat::Csv)
    return "--crlf is for CSV: JSON Lines end every line in LF";
  return "";
}

std::string options_help(const std::vector<const ToolOption*>& options, std::size_t column) {
  std::string text;
  for (const ToolOption* o : options) {
    std::string term =
        "  --" + std::string(o->name) + (o->value ? std::string(" ") + o->value : "");
    // The column must be below 80, as the width left for the help is an unsigned difference. A
    // column of 30 leaves lines of 50.
    const std::vector<std::string> lines = tables::break_lines(o->help, 80 - column);
    // At least one space must stand between the term and its help. With column 20, "  --format
    // csv|jsonl" is 20 characters, so it gets its own line; "  --crlf" is padded to 20 and shares
    // one.
    if (term.size() + 1 > column) {
      text += term + "\n";
      term.clear();
    }
    term.resize(column, ' ');
    for (const std::string& line : lines) {
      text += term + line + "\n";
      // The term stands on the first line only; the lines after it are indented by the same width.
      term.assign(column, ' ');
    }
  }
  return text;
}

}  // namespace nbl::inputs
