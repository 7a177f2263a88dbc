// The CSV reader of the files the tools take as input (cases, range tables):
// RFC 4180 quoting, LF or CR LF line ends, a UTF-8 byte-order mark allowed at
// the start, and a header row naming the columns. The file is read as a
// stream, row by row, and memory stays bounded whatever it holds: no line or
// row longer than 64 KiB, no more rows than the caller takes, no more than
// ten million lines, so /dev/zero or an endless pipe is refused early. Every
// problem is one line naming the file, the line and the column.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nbl::tables {

// The most bytes of one row (of one line, and of a row whose quoted cells
// hold line breaks), as the dialog keeps of an answer line; its line end and
// a byte-order mark are not counted.
constexpr std::size_t kMaxRowBytes = 64 * 1024;
// The most lines of a file, blank lines and line breaks inside quotes
// included: ten times the most rows any tool takes.
constexpr std::size_t kMaxFileLines = 10000000;

// The header of a table: its columns, and where they stand for messages.
struct CsvHeader {
  std::string source;                // the file name as given, for messages
  std::size_t line = 0;              // 1-based line of the header row
  std::vector<std::string> columns;  // the header's names, none empty, none twice

  // The index of the column of that name.
  std::optional<std::size_t> column(std::string_view name) const;
  // The start of a message about a line, or a cell: `cases.csv line 4` or
  // `cases.csv line 4, column "weight"`.
  std::string where(std::size_t line) const;
  std::string where(std::size_t line, std::size_t column) const;
};

struct CsvRow {
  std::size_t line = 0;            // 1-based line in the file of the row's first line
  std::vector<std::string> cells;  // one per column, quotes removed, blanks kept
};

// What a table's reader is given: the header once, then each row in file
// order, which is only valid during the call. Faults of the contents are the
// caller's to note and word; the reader goes on to the end of the file, so
// that a fault of the file's form anywhere in it comes first.
class CsvRows {
 public:
  virtual ~CsvRows() = default;
  virtual void header(const CsvHeader& header) = 0;
  virtual void row(const CsvHeader& header, const CsvRow& row) = 0;
};

// Rows taken one by one by a table's own rule until the first fault, the
// rows after it skipped: the header checked first, and a header with no row
// after it a fault of its own, `none` ("no ranges after the header").
class CheckedRows : public CsvRows {
 public:
  explicit CheckedRows(std::string none) : none_(std::move(none)) {}
  void header(const CsvHeader& header) final {
    header_ = header;
    error_ = check_header(header);
  }
  void row(const CsvHeader& header, const CsvRow& row) final {
    ++count_;
    if (error_.empty()) error_ = take(header, row);
  }
  // The first fault, or "".
  std::string fault() const {
    if (!error_.empty()) return error_;
    if (count_ == 0) return header_.where(header_.line) + ": " + none_;
    return "";
  }

 protected:
  // The message of a header the table cannot take, or "".
  virtual std::string check_header(const CsvHeader& header) = 0;
  // The row taken, or the message of its fault.
  virtual std::string take(const CsvHeader& header, const CsvRow& row) = 0;

 private:
  std::string none_;
  CsvHeader header_;
  std::size_t count_ = 0;
  std::string error_;
};

// How many rows after the header a kind of table may have, and its words in
// the message of too many ("a cases file").
struct CsvLimits {
  std::size_t most_rows;
  const char* table;
};

// The file at `path` read through `rows`, taking at most `limits.most_rows`
// rows after the header. The one-line message (without the tool's name) of the
// first fault of the file's form, or "": `cannot read PATH: REASON`, a line
// or row too long, too many rows or lines, a bad quote, a ragged row, a bad
// header, an empty file. Lines with nothing on them (outside quotes) are
// skipped, and still counted. Quoted cells keep their line breaks as written.
std::string read_csv_file(const std::string& path, const CsvLimits& limits, CsvRows& rows);
// The same over `text`, the whole file; `source` names it in messages.
std::string read_csv_text(std::string_view text, const std::string& source, const CsvLimits& limits,
                          CsvRows& rows);

// A table read whole, for tests and small tables: the header and every row.
struct CsvTable {
  CsvHeader header;
  std::vector<CsvRow> rows;
};
struct CsvRead {
  std::optional<CsvTable> table;
  std::string error;
};
CsvRead read_whole_csv_text(std::string_view text, const std::string& source);

// The caller's check of the header: "" when every column is in `allowed` or
// `required` (or any column is, with `others_allowed`) and every one of
// `required` is there; otherwise the message of the first unknown column, or
// else of the first missing required one, each listing the names accepted
// and saying what is wrong with a name that is nearly right: upper case
// letters, blanks around it, or the file's columns separated by ';'.
std::string check_columns(const CsvHeader& header, const std::vector<std::string>& required,
                          const std::vector<std::string>& allowed, bool others_allowed = false);

// Why a cell that should hold a plain number does not, when it nearly does:
// "a blank before the number", "a blank after the number"; "" otherwise.
std::string blank_around(std::string_view cell);

}  // namespace nbl::tables
