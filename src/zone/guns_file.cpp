// The rows of a guns file read one by one: the gun's name checked as a name
// from a file, the projectile's cells through their options' rule over the
// command line's values, the step as --step takes it; then each range table
// read, a fault in it named with the gun's line.
#include "zone/guns_file.h"

#include <map>

#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "inputs/input_cells.h"
#include "tables/csv_reader.h"
#include "tables/name_text.h"
#include "zone/range_table.h"

namespace nbl::zone {

namespace {

// Turns the CSV rows into guns, then loads each gun's range table in a second pass. The request
// supplies the starting inputs and step of each row, and the row's filled cells replace them. The
// header check comes before the rows are taken, because the cell code looks inputs up by column
// name without testing the result. A fault at either stage returns its message and an empty list
// of guns.
constexpr const char* kGunColumn = "gun";
constexpr const char* kRangeTableColumn = "range-table";
constexpr const char* kStepColumn = "step";

// A relative path from the folder of the guns file.
std::string beside(const std::string& guns_path, const std::string& path) {
  // Needs a path that is not empty; take() refuses an empty cell before calling. With guns file
  // "data/guns.csv", "a.csv" becomes "data/a.csv" and "/x/a.csv" stays as it is.
  if (path.front() == '/') return path;
  const std::size_t slash = guns_path.rfind('/');
  if (slash == std::string::npos) return path;
  return guns_path.substr(0, slash + 1) + path;
}

// Keeps references to the path and the request, so both must outlive the reader.
class GunRows final : public tables::CheckedRows {
 public:
  GunRows(const std::string& path, const ZoneRequest& request)
      : CheckedRows("no guns after the header (one row for each gun)"),
        path_(path),
        request_(request) {}

  std::vector<Gun> guns;

 private:
  std::string check_header(const tables::CsvHeader& header) override {
    // Runs before check_columns, so that a column the zone sets itself is refused with its
    // particular reason.
    for (std::size_t col = 0; col < header.columns.size(); ++col) {
      if (const char* reason = zone_sets_reason(header.columns[col]))
        return header.where(header.line, col) + ": not a column of a guns file: " + reason;
    }
    // Built from kInputs, so an input added there becomes a column here unless zone_sets_reason
    // objects to it.
    std::vector<std::string> allowed = {kStepColumn};
    for (const inputs::Input& o : inputs::kInputs) {
      if (!zone_sets_reason(o.name)) allowed.emplace_back(o.name);
    }
    return tables::check_columns(header, {kGunColumn, kRangeTableColumn}, allowed);
  }

  // Returns the message of the first fault in the row, or "" once the gun is stored; a refused row
  // adds no gun.
  std::string take(const tables::CsvHeader& header, const tables::CsvRow& row) override {
    Gun gun;
    gun.line = row.line;
    gun.where = header.where(row.line);
    gun.inputs = request_.inputs;
    const bool metric = request_.inputs.metric;
    gun.step = request_.step;
    gun.step_text = request_.step_text;
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
      const std::string& name = header.columns[col];
      const std::string& text = row.cells[col];
      const std::string where = header.where(row.line, col);
      if (name == kGunColumn) {
        // name_fault finds nothing wrong with an empty name, hence the separate check after it.
        if (const std::string fault = tables::name_fault(text); !fault.empty())
          return where + ": the gun name " + fault;
        if (text.empty()) return where + ": empty (each row names its gun)";
        // emplace leaves an existing entry alone, so on a duplicate `before` still holds the line
        // that first used the name.
        const auto [before, added] = lines_.emplace(text, row.line);
        if (!added)
          return where + ": \"" + shown(text) + "\" also names the gun on line " +
                 std::to_string(before->second) + " (each gun needs a name of its own)";
        gun.name = text;
        continue;
      }
      if (name == kRangeTableColumn) {
        if (text.empty()) return where + ": empty (each gun needs its range table)";
        gun.range_table = beside(path_, text);
        gun.table_where = where;
        continue;
      }
      // The gun and range-table cells are dealt with above because they may not be empty; any
      // other empty cell keeps the request's value.
      if (text.empty()) continue;
      if (name == kStepColumn) {
        const std::string given = where + ": " + shown(text);
        if (!is_plain_number(text)) return given + ": not a number";
        const double step = text_to_number(text);
        if (std::string error = step_fault(step, given, metric); !error.empty()) return error;
        gun.step = step;
        gun.step_text = text;
        continue;
      }
      // Dereferenced untested: this relies on check_header having let through only names from
      // kInputs besides the three columns handled above.
      const inputs::Input& input = *inputs::find_input(name);
      inputs::InputCell cell;
      if (std::string error = inputs::read_input_cell(input, text, metric, cell); !error.empty())
        return where + ": " + error;
      give(gun.inputs, input, text, cell, where + ": " + shown(text));
    }
    const inputs::InputSet& given = gun.inputs;
    // Waits until the whole row is in, since an input of the command line can clash with a cell,
    // and two cells can clash in either column order.
    if (std::string error = inputs::excluded_inputs(
            [&given](Question q) { return given.is_given(q); }, inputs::Naming::Field);
        !error.empty())
      return gun.where + ": " + error;
    guns.push_back(std::move(gun));
    return "";
  }

  // The cell over the options' value: a number typed, Y answered, N taking
  // back a Y of the command line.
  static void give(inputs::InputSet& set, const inputs::Input& input, const std::string& text,
                   const inputs::InputCell& cell, const std::string& source) {
    // Drops the record the cell replaces, so an input is listed once with its latest source. The
    // break is needed: erase invalidates the iterator.
    std::vector<inputs::Given>& given = set.given;
    for (auto it = given.begin(); it != given.end(); ++it) {
      if (it->input == &input) {
        given.erase(it);
        break;
      }
    }
    if (cell.value) {
      set.entries.type(input.question, *cell.value);
      given.push_back({&input, text, source});
      return;
    }
    // N leaves no record in `given`: the earlier one is already erased and none takes its place.
    set.entries.answer(input.question, cell.yes);
    if (cell.yes) given.push_back({&input, "", source});
  }

  const std::string& path_;
  const ZoneRequest& request_;
  std::map<std::string, std::size_t> lines_;  // of each gun's name
};

}  // namespace

GunsRead read_guns(const std::string& path, const ZoneRequest& request) {
  GunRows reader(path, request);
  if (std::string error = tables::read_csv_file(path, {kMaxGunRows, "a guns file"}, reader);
      !error.empty())
    return {{}, error};
  if (std::string error = reader.fault(); !error.empty()) return {{}, error};
  // Starts only after all rows are accepted, so a bad row is reported before any range table is
  // opened. Guns that share a table each read it and own their copy.
  for (Gun& gun : reader.guns) {
    RangeTableRead read = read_range_table(gun.range_table, request.inputs.metric);
    if (!read.error.empty()) return {{}, gun.table_where + ": " + read.error};
    gun.table = std::move(read.rows);
  }
  return {std::move(reader.guns), ""};
}

}  // namespace nbl::zone
