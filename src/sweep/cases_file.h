// A cases file: a CSV table with one run of the dialog per row, each column
// named after an input's long option (plus an optional `case` column for the
// row's name). A cell is read exactly as the option of its column: an empty
// cell keeps the command line's value, or else the start-up value. The file
// is read as a stream and each case kept compactly: its line, its name and
// the cells it gives, as values, with no more of their text than a message
// shows, so a million cases take about a hundred bytes each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/entries.h"
#include "sweep/options.h"
#include "tables/csv_reader.h"

namespace nbl::sweep {

// The most rows a cases file may have.
constexpr std::size_t kMaxCases = kMaxPoints;

class CasesFile {
 public:
  CasesFile();
  ~CasesFile();
  CasesFile(CasesFile&&) noexcept;
  CasesFile& operator=(CasesFile&&) noexcept;

  std::size_t size() const { return starts_.size(); }
  // The row's line in the file.
  std::size_t line(std::size_t c) const;
  // The `case` cell, or the row's number among the cases.
  std::string_view name(std::size_t c) const;
  // The command line's values with the row's cells over them.
  RunEntries entries(std::size_t c) const;
  // Whether the row has a cell, not empty, for the input.
  bool has_cell(std::size_t c, Question q) const;
  // Whether the row itself gives the input: a number, or Y for a Y/N answer
  // (an N only takes back a Y of the command line).
  bool gives(std::size_t c, Question q) const;
  // The start of a message about the row's cell of an input, with its text:
  // `cases.csv line 3, column "weight": 0`.
  std::string about(std::size_t c, Question q) const;
  // The start of a message about the row: `cases.csv line 3`.
  std::string about(std::size_t c) const { return header_.where(line(c)); }
  // The file's column of an input, if it has one.
  std::optional<std::size_t> column(Question q) const {
    return columns_[static_cast<std::size_t>(q)];
  }
  const tables::CsvHeader& header() const { return header_; }

 private:
  friend class CasesReader;
  struct Cell;
  struct Record;
  Record record(std::size_t c) const;
  const char* at(std::uint64_t address) const;

  tables::CsvHeader header_;
  RunEntries base_;  // the command line's values
  std::array<std::optional<std::size_t>, kQuestionCount> columns_{};
  // The cases' records one after the other in blocks that never move: where
  // each starts.
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::size_t block_used_ = 0;
  std::vector<std::uint64_t> starts_;
};

struct CasesRead {
  std::optional<CasesFile> file;
  std::string error;  // one line, without the tool's name
};

// The file read, every cell taken as its option would take it, over the
// request's values and in its units. The message names the file, the line,
// the column and what is accepted: an unreadable or malformed file, a line
// or row over 64 KiB, more than kMaxCases rows, an unknown or duplicate
// column, no input column, a ragged row, no rows, a bad or duplicate case
// name, a cell that is not a number (or not Y or N), a cell of an input that
// --vary varies, inputs that exclude each other, too many rows for the sweep.
CasesRead read_cases(const std::string& path, const SweepRequest& request);

}  // namespace nbl::sweep
