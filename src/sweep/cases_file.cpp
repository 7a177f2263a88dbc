// Reading a cases file: the table, its header against the option names, then
// every row, cell by cell in file order, each cell through its option's rule.
#include "sweep/cases_file.h"

#include <map>

#include "inputs/input_values.h"
#include "inputs/metric_units.h"
#include "tables/jsonl_writer.h"

namespace nbl::sweep {

namespace {

constexpr const char* kCaseColumn = "case";

// A cell's text in a message, in quotes.
std::string quoted(const std::string& text) { return "\"" + tables::shown_in_message(text) + "\""; }

std::vector<std::string> column_names() {
  std::vector<std::string> names = {kCaseColumn};
  for (const inputs::Input& o : inputs::kInputs) names.emplace_back(o.name);
  return names;
}

std::string name_list(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// What a cell of a number accepts before its value is tested.
std::string number_form(const inputs::Input& o, bool metric) {
  std::string unit = o.unit();
  if (const inputs::MetricInput* m = inputs::metric_input(o.question); metric && m) unit = m->unit;
  return "a plain number such as 1.5 or 2E-3" + (unit.empty() ? "" : ", in " + unit);
}

class RowReader {
 public:
  RowReader(const CasesFile& file, const SweepRequest& request) : file_(file), request_(request) {}

  // The case of row `index`, or the message of its first bad cell.
  std::string read(std::size_t index, SweepCase& c) {
    const tables::CsvRow& row = file_.table.rows[index];
    c.line = row.line;
    c.row = index;
    c.entries = request_.inputs.entries;
    c.name = std::to_string(index + 1);
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
      const std::string& text = row.cells[col];
      const std::string& name = file_.table.columns[col];
      if (name == kCaseColumn) {
        if (std::string error = take_name(c, col, text); !error.empty()) return error;
        continue;
      }
      if (text.empty()) continue;
      const inputs::Input& option = *inputs::find_input(name);
      c.column[static_cast<std::size_t>(option.question)] = col;
      if (std::string error = take_cell(c, option, col, text); !error.empty()) return error;
    }
    return check_combinations(c);
  }

 private:
  std::string take_name(SweepCase& c, std::size_t col, const std::string& text) {
    const std::string where = file_.table.where(c.line, col);
    if (!tables::is_utf8(text)) return where + ": the case name is not UTF-8 text";
    if (!text.empty()) c.name = text;
    const auto [seen, added] = names_.emplace(c.name, c.line);
    if (!added)
      return where + ": " + quoted(c.name) + " also names the case on line " +
             std::to_string(seen->second) + " (each case needs a name of its own)";
    return "";
  }

  std::string take_cell(SweepCase& c, const inputs::Input& option, std::size_t col,
                        const std::string& text) {
    const std::string where = file_.table.where(c.line, col) + ": ";
    if (!option.field()) {
      if (text != "Y" && text != "N")
        return where + quoted(text) + " is refused (accepted: Y or N)";
      c.entries.answer(option.question, text == "Y");
      return "";
    }
    for (const Axis& axis : request_.axes) {
      if (axis.input == &option)
        return where + tables::shown_in_message(text) + " is refused: --vary " + axis.text +
               " varies this input (leave the cell empty)";
    }
    if (request_.is_solved(option.question))
      return where + tables::shown_in_message(text) + " is refused: --solve " + option.name +
             " solves for this input (leave the cell empty)";
    const std::optional<float> value = inputs::typed_value(option, text, request_.inputs.metric);
    if (!value)
      return where + quoted(text) +
             " is not a number (accepted: " + number_form(option, request_.inputs.metric) + ")";
    c.entries.type(option.question, *value);
    return "";
  }

  // Whether the case has the input, from its row or else the command line;
  // for a Y/N answer, a Y.
  bool has(const SweepCase& c, Question q) const {
    if (c.column[static_cast<std::size_t>(q)]) return file_.gives(c, q);
    return request_.is_given(q);
  }

  // Where the case's input comes from, for a message.
  std::string source(const SweepCase& c, Question q, const char* option) const {
    if (c.column[static_cast<std::size_t>(q)]) return std::string("column \"") + option + "\"";
    return std::string("--") + option;
  }

  // The combinations that the options refuse, here from the row and the
  // command line together.
  std::string check_combinations(const SweepCase& c) const {
    const std::string where = file_.about(c) + ": ";
    if (has(c, Question::HOODPCT) && has(c, Question::CAPPCT))
      return where + source(c, Question::HOODPCT, "hood") + " and " +
             source(c, Question::CAPPCT, "cap") +
             " exclude each other: a hood replaces the AP cap (leave one of them empty)";
    if (has(c, Question::EDGE) && has(c, Question::SOFTCAP))
      return where + source(c, Question::EDGE, "edge") + " and " +
             source(c, Question::SOFTCAP, "soft-cap") +
             " exclude each other: a soft/tough cap has no cap edge effect";
    return "";
  }

  const CasesFile& file_;
  const SweepRequest& request_;
  std::map<std::string, std::size_t> names_;  // case name to its line
};

}  // namespace

bool CasesFile::gives(const SweepCase& c, Question q) const {
  const std::optional<std::size_t> col = c.column[static_cast<std::size_t>(q)];
  if (!col) return false;
  return !is_yes_no(q) || table.rows[c.row].cells[*col] == "Y";
}

std::string CasesFile::about(const SweepCase& c, Question q) const {
  const std::size_t col = *c.column[static_cast<std::size_t>(q)];
  return table.where(c.line, col) + ": " + tables::shown_in_message(table.rows[c.row].cells[col]);
}

CasesRead cases_from_table(tables::CsvTable table, const SweepRequest& request) {
  const std::vector<std::string> names = column_names();
  if (std::string error = tables::check_columns(table, {}, names); !error.empty())
    return {std::nullopt, error};
  const std::string header = table.where(table.header_line);
  if (table.columns.size() == 1 && table.columns[0] == kCaseColumn)
    return {std::nullopt, header + ": no input column (the columns are named as the options: " +
                              name_list(names) + ")"};
  if (table.rows.empty())
    return {std::nullopt, header + ": no cases (one row after the header for each case)"};
  const std::size_t points = request.point_count();
  const std::size_t limit = request.point_limit();
  if (table.rows.size() > limit / points) {
    // The first case whose rows pass the limit.
    const std::size_t beyond = limit / points;
    return {std::nullopt,
            table.where(table.rows[beyond].line) +
                ": too many rows: " + std::to_string(table.rows.size()) + " cases of " +
                std::to_string(points) + " points each make " +
                std::to_string(static_cast<unsigned long long>(table.rows.size()) * points) +
                " rows" + request.limit_words()};
  }
  CasesFile file{std::move(table), {}};
  file.cases.resize(file.table.rows.size());
  RowReader reader(file, request);
  for (std::size_t i = 0; i < file.cases.size(); ++i) {
    if (std::string error = reader.read(i, file.cases[i]); !error.empty())
      return {std::nullopt, error};
  }
  return {std::move(file), ""};
}

CasesRead read_cases(const std::string& path, const SweepRequest& request) {
  tables::CsvRead read = tables::read_csv_file(path);
  if (!read.table) return {std::nullopt, read.error};
  return cases_from_table(std::move(*read.table), request);
}

SweepCase command_line_case(const SweepRequest& request) {
  SweepCase c;
  c.entries = request.inputs.entries;
  return c;
}

}  // namespace nbl::sweep
