// A CSV table read whole, for the files the tools take as input (cases, range
// tables): RFC 4180 quoting, LF or CR LF line ends, a UTF-8 byte-order mark
// allowed at the start, and a header row naming the columns. Every problem is
// one line naming the file, the line and the column.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nbl::tables {

struct CsvRow {
  std::size_t line = 0;            // 1-based line in the file of the row's first line
  std::vector<std::string> cells;  // one per column, quotes removed, blanks kept
};

struct CsvTable {
  std::string source;                // the file name as given, for messages
  std::size_t header_line = 0;       // 1-based line of the header row
  std::vector<std::string> columns;  // the header's names, none empty, none twice
  std::vector<CsvRow> rows;          // every row after the header, in file order; maybe none

  // The index of the column of that name.
  std::optional<std::size_t> column(std::string_view name) const;
  // The start of a message about a line, or a cell: `cases.csv line 4` or
  // `cases.csv line 4, column "weight"`.
  std::string where(std::size_t line) const;
  std::string where(std::size_t line, std::size_t column) const;
};

// The table, or the one-line message (without the tool's name) of the first
// thing wrong with it, in file order.
struct CsvRead {
  std::optional<CsvTable> table;
  std::string error;
};

// `text` is the whole file; `source` names it in messages. Lines with nothing
// on them (outside quotes) are skipped, and still counted. Quoted cells keep
// their line breaks as written.
CsvRead read_csv_text(std::string_view text, std::string source);

// The file at `path` read whole, then as read_csv_text; a file that cannot be
// read gives `cannot read PATH: REASON`.
CsvRead read_csv_file(const std::string& path);

// A cell's text fit for a one-line message: line breaks, tabs and other
// control characters as escapes (\n, \t, \x01).
std::string shown_in_message(std::string_view text);

// The caller's check of the header: "" when every column is in `allowed` or
// `required` and every one of `required` is there; otherwise the message of
// the first unknown column, or else of the first missing required one, each
// listing the names accepted.
std::string check_columns(const CsvTable& table, const std::vector<std::string>& required,
                          const std::vector<std::string>& allowed);

}  // namespace nbl::tables
