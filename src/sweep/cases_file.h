// A cases file: a CSV table with one run of the dialog per row, each column
// named after an input's long option (plus an optional `case` column for the
// row's name). A cell is read exactly as the option of its column: an empty
// cell keeps the command line's value, or else the start-up value.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialog/entries.h"
#include "sweep/options.h"
#include "tables/csv_reader.h"

namespace nbl::sweep {

struct SweepCase {
  std::string name;      // the `case` cell, or the row's number among the cases
  std::size_t line = 0;  // the row's line in the file; 0 for the command line's one case
  std::size_t row = 0;   // the row's index in the table
  RunEntries entries;    // the command line's values with the row's cells over them
  // The column of every input whose cell is not empty.
  std::array<std::optional<std::size_t>, kQuestionCount> column{};
};

struct CasesFile {
  tables::CsvTable table;
  std::vector<SweepCase> cases;

  // Whether the row itself gives the input: a number, or Y for a Y/N answer
  // (an N only takes back a Y of the command line).
  bool gives(const SweepCase& c, Question q) const;
  // The start of a message about the row's cell of an input, with its text:
  // `cases.csv line 3, column "weight": 0`.
  std::string about(const SweepCase& c, Question q) const;
  // The start of a message about the row: `cases.csv line 3`.
  std::string about(const SweepCase& c) const { return table.where(c.line); }
};

struct CasesRead {
  std::optional<CasesFile> file;
  std::string error;  // one line, without the tool's name
};

// The file read, every cell taken as its option would take it, over the
// request's values and in its units. The message names the file, the line,
// the column and what is accepted: an unreadable or malformed file, an
// unknown or duplicate column, no input column, a ragged row, no rows, a bad
// or duplicate case name, a cell that is not a number (or not Y or N), a cell
// of an input that --vary varies, inputs that exclude each other, too many
// rows for the sweep.
CasesRead read_cases(const std::string& path, const SweepRequest& request);
CasesRead cases_from_table(tables::CsvTable table, const SweepRequest& request);

// The command line's one case, for a sweep without a cases file.
SweepCase command_line_case(const SweepRequest& request);

}  // namespace nbl::sweep
