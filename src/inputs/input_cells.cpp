// A cell read as its option reads a value, and the words of a cell refused.
#include "inputs/input_cells.h"

#include "console/shown_text.h"
#include "inputs/input_values.h"
#include "inputs/metric_units.h"
#include "tables/csv_reader.h"

namespace nbl::inputs {

namespace {

// A cell's text in a message, in quotes.
std::string quoted(std::string_view text) { return "\"" + shown(text) + "\""; }

// What a cell of a number accepts before its value is tested.
std::string number_form(const Input& o, bool metric) {
  std::string unit = o.unit();
  if (const MetricInput* m = metric_input(o.question); metric && m) unit = m->unit;
  return "a plain number such as 1.5 or 2E-3" + (unit.empty() ? "" : ", in " + unit);
}

}  // namespace

std::string read_input_cell(const Input& input, std::string_view text, bool metric,
                            InputCell& cell) {
  if (!input.field()) {
    if (text != "Y" && text != "N") {
      const std::size_t first = text.find_first_not_of(" \t");
      const bool blanks = first != std::string::npos && text.find_last_not_of(" \t") == first &&
                          (text[first] == 'Y' || text[first] == 'N');
      return quoted(text) + " is refused (accepted: Y or N" +
             (blanks ? ", with no blanks around it" : "") + ")";
    }
    cell.yes = text == "Y";
    return "";
  }
  cell.value = typed_value(input, text, metric);
  if (cell.value) return "";
  const std::string blank = tables::blank_around(text);
  if (!blank.empty())
    return quoted(text) + " is not a number: " + blank +
           " (accepted: " + number_form(input, metric) + ", with no blanks around it)";
  return quoted(text) + " is not a number (accepted: " + number_form(input, metric) + ")";
}

}  // namespace nbl::inputs
