// Reading a CSV table: one pass over the bytes as they are read, row by row,
// the header checked as soon as it is read and every row against it. Only
// the row being read is held.
#include "tables/csv_reader.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "console/output_sink.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"

namespace nbl::tables {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The bytes asked of the file at a time.
constexpr std::size_t kReadBytes = 64 * 1024;

// "1 cell", "2 cells".
std::string count_of(std::size_t n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::string name_list(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// The bytes of a file as they come: all of a text at once, or a file
// descriptor read a block at a time. Only what is not yet taken is held.
class Bytes {
 public:
  explicit Bytes(std::string_view text) : view_(text), ended_(true) {}
  explicit Bytes(int fd) : fd_(fd) {}

  // Whether at least `n` bytes are there from the current one on, reading
  // on as needed; a read that fails ends the bytes and keeps its errno.
  bool have(std::size_t n) {
    while (view_.size() - pos_ < n) {
      if (ended_) return false;
      more();
    }
    return true;
  }
  char at(std::size_t k = 0) const { return view_[pos_ + k]; }
  // The next `n` bytes, once have(n).
  std::string_view ahead(std::size_t n) const { return view_.substr(pos_, n); }
  void skip(std::size_t n = 1) { pos_ += n; }
  int read_error() const { return read_error_; }

 private:
  void more() {
    buffer_.erase(0, pos_);
    pos_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kReadBytes);
    ssize_t n;
    do {
      n = ::read(fd_, &buffer_[kept], kReadBytes);
    } while (n < 0 && errno == EINTR);
    if (n < 0) read_error_ = errno;
    if (n <= 0) ended_ = true;
    buffer_.resize(kept + (n > 0 ? static_cast<std::size_t>(n) : 0));
    view_ = buffer_;
  }

  std::string buffer_;
  std::string_view view_;
  std::size_t pos_ = 0;
  int fd_ = -1;
  bool ended_ = false;
  int read_error_ = 0;
};

// The rows of a file, one at a time, and the ways its form can be wrong.
class Reader {
 public:
  Reader(Bytes& bytes, CsvHeader& header, const CsvLimits& limits, CsvRows& rows)
      : bytes_(bytes), header_(header), limits_(limits), rows_(rows) {
    if (bytes_.have(kByteOrderMark.size()) && bytes_.ahead(kByteOrderMark.size()) == kByteOrderMark)
      bytes_.skip(kByteOrderMark.size());
  }

  // Every row through `rows`; the first fault's message, or "".
  std::string read() {
    bool have_header = false;
    std::size_t count = 0;
    while (bytes_.have(1)) {
      if (at_line_end()) {  // a line with nothing on it
        if (!take_line_end()) return fault_;
        continue;
      }
      row_.line = line_;
      row_bytes_ = 0;
      row_.cells.resize(0);
      if (std::string error = read_row(have_header); !error.empty()) return error;
      if (!have_header) {
        if (std::string error = take_header(); !error.empty()) return error;
        have_header = true;
        rows_.header(header_);
        continue;
      }
      if (std::string error = check_width(); !error.empty()) return error;
      if (++count > limits_.most_rows)
        return header_.where(row_.line) + ": more than " + std::to_string(limits_.most_rows) +
               " rows after the header, the most " + limits_.table + " may have";
      rows_.row(header_, row_);
    }
    if (!have_header)
      return shown(header_.source) + ": empty, expected a header row of column names";
    return "";
  }

 private:
  bool at(char c) { return bytes_.have(1) && bytes_.at() == c; }
  bool next_is(char c) { return bytes_.have(2) && bytes_.at(1) == c; }
  bool at_line_end() { return at('\n') || (at('\r') && next_is('\n')); }

  // The next line counted; false, with the fault, when the file has too many.
  bool count_line() {
    if (++line_ <= kMaxFileLines) return true;
    fault_ = header_.where(line_) + ": more than " + std::to_string(kMaxFileLines) +
             " lines (blank lines included), the most a table may have";
    return false;
  }

  bool take_line_end() {
    bytes_.skip(at('\r') ? 2 : 1);
    return count_line();
  }

  // One more byte of the row taken; false, with the fault, when the row
  // grows too long: on its one line, or over several.
  bool count_byte() {
    if (++row_bytes_ <= kMaxRowBytes) return true;
    const std::string most = "more than " + std::to_string(kMaxRowBytes) + " bytes (64 KiB)";
    fault_ = header_.where(row_.line) + ": " + most +
             (line_ == row_.line ? " on one line, the most a line may hold"
                                 : " in the row that starts on this line, the most a row may hold");
    return false;
  }

  // The message about the cell of `index` in a row on `line`: by its name once
  // the header is known, by its number in the header itself or beyond it.
  std::string about_cell(std::size_t line, std::size_t index, bool named) const {
    if (named && index < header_.columns.size()) return header_.where(line, index);
    return header_.where(line) + ", column " + std::to_string(index + 1);
  }

  // The cells of one row, through its line end or the end of the file.
  std::string read_row(bool named) {
    for (;;) {
      const std::size_t index = row_.cells.size();
      row_.cells.emplace_back();
      std::string& cell = row_.cells.back();
      const std::size_t opened = line_;
      const std::string problem = at('"') ? read_quoted(cell) : read_plain(cell);
      if (!fault_.empty()) return fault_;
      // An unclosed quote is named on the line where the cell opened.
      if (!problem.empty())
        return about_cell(unclosed_ ? opened : line_, index, named) + ": " + problem;
      if (at(',')) {
        bytes_.skip();
        if (!count_byte()) return fault_;
        continue;
      }
      if (at_line_end() && !take_line_end()) return fault_;
      return "";
    }
  }

  // Up to the next comma or line end; the problem with it, or "".
  std::string read_plain(std::string& cell) {
    while (bytes_.have(1) && !at(',') && !at('\n')) {
      if (at('"'))
        return "a quote inside an unquoted cell (quote the whole cell and double the quotes "
               "inside it)";
      if (at('\r') && !next_is('\n')) return bare_carriage_return();
      if (at('\r')) break;
      cell += bytes_.at();
      bytes_.skip();
      if (!count_byte()) return "";
    }
    return "";
  }

  // From the opening quote to the closing one; a doubled quote is one quote.
  std::string read_quoted(std::string& cell) {
    bytes_.skip();
    if (!count_byte()) return "";
    for (;;) {
      if (!bytes_.have(1)) {
        unclosed_ = true;
        return "a quoted cell not closed by the end of the file";
      }
      const char c = bytes_.at();
      bytes_.skip();
      if (!count_byte()) return "";
      if (c == '"') {
        if (!at('"')) break;
        bytes_.skip();
        if (!count_byte()) return "";
      } else if (c == '\n' && !count_line()) {
        return "";
      }
      cell += c;
    }
    if (!bytes_.have(1) || at(',') || at_line_end()) return "";
    if (at('\r')) return bare_carriage_return();
    return "text after the closing quote (a quote inside a quoted cell is doubled)";
  }

  static std::string bare_carriage_return() {
    return "a carriage return without a line feed (lines end in LF or CR LF)";
  }

  std::string take_header() {
    header_.line = row_.line;
    std::unordered_map<std::string_view, std::size_t> seen;
    for (std::size_t i = 0; i < row_.cells.size(); ++i) {
      if (row_.cells[i].empty()) return about_cell(row_.line, i, false) + ": no column name";
      const auto [first, added] = seen.emplace(row_.cells[i], i);
      if (!added) {
        header_.columns = row_.cells;
        return header_.where(row_.line, i) + ": given twice (columns " +
               std::to_string(first->second + 1) + " and " + std::to_string(i + 1) + ")";
      }
    }
    header_.columns = row_.cells;
    return "";
  }

  std::string check_width() const {
    const std::size_t width = header_.columns.size();
    const std::size_t cells = row_.cells.size();
    if (cells == width) return "";
    const std::string counts = " (the row has " + count_of(cells, "cell") + ", the header " +
                               count_of(width, "column") + ")";
    if (cells < width) return header_.where(row_.line, cells) + ": missing" + counts;
    return about_cell(row_.line, width, false) + ": beyond the header's columns" + counts;
  }

  Bytes& bytes_;
  CsvHeader& header_;
  const CsvLimits& limits_;
  CsvRows& rows_;
  CsvRow row_;  // the row being read, its cells' room kept from row to row
  std::size_t line_ = 1;
  std::size_t row_bytes_ = 0;
  bool unclosed_ = false;
  std::string fault_;  // a fault of length, which ends the read
};

std::string read_csv(Bytes& bytes, const std::string& source, const CsvLimits& limits,
                     CsvRows& rows) {
  CsvHeader header;
  header.source = source;
  return Reader(bytes, header, limits, rows).read();
}

std::string lower_case(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What is wrong with `given` when it nearly is `name`: "" when it is not.
std::string near_miss(const std::string& given, const std::string& name) {
  if (given == name) return "";
  const bool blanks = trimmed(given) != given;
  const bool upper = lower_case(given) != given;
  if (trimmed(lower_case(given)) != name) return "";
  if (blanks && upper) return "blank around a column name, and column names are lower case";
  return blanks ? "blank around a column name" : "column names are lower case";
}

// The near miss of one of the header's names for `name`, with the column it
// is in: "column names are lower case (column 1 is \"Range\")"; else the
// file's names split at ';' when one of them is `name`; else "".
std::string header_hint(const CsvHeader& header, const std::string& name, bool with_column) {
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    const std::string miss = near_miss(header.columns[i], name);
    if (miss.empty()) continue;
    if (!with_column) return miss;
    return miss + " (column " + std::to_string(i + 1) + " is \"" + shown(header.columns[i]) + "\")";
  }
  for (const std::string& column : header.columns) {
    std::size_t from = 0;
    for (std::size_t semicolon; (semicolon = column.find(';', from)) != std::string::npos;
         from = semicolon + 1) {
      const std::string before = trimmed(lower_case(column.substr(from, semicolon - from)));
      if (before == name) return "the file uses ';', columns are separated by ','";
    }
    if (from > 0 && trimmed(lower_case(column.substr(from))) == name)
      return "the file uses ';', columns are separated by ','";
  }
  return "";
}

// Collects a whole table, for read_whole_csv_text.
class WholeTable final : public CsvRows {
 public:
  void header(const CsvHeader& header) override { table.header = header; }
  void row(const CsvHeader&, const CsvRow& row) override { table.rows.push_back(row); }
  CsvTable table;
};

}  // namespace

std::optional<std::size_t> CsvHeader::column(std::string_view name) const {
  const auto it = std::find(columns.begin(), columns.end(), name);
  if (it == columns.end()) return std::nullopt;
  return static_cast<std::size_t>(it - columns.begin());
}

std::string CsvHeader::where(std::size_t at_line) const {
  return shown(source) + " line " + std::to_string(at_line);
}

std::string CsvHeader::where(std::size_t at_line, std::size_t column) const {
  return where(at_line) + ", column \"" + shown(columns[column]) + "\"";
}

std::string read_csv_text(std::string_view text, const std::string& source, const CsvLimits& limits,
                          CsvRows& rows) {
  Bytes bytes(text);
  return read_csv(bytes, source, limits, rows);
}

std::string read_csv_file(const std::string& path, const CsvLimits& limits, CsvRows& rows) {
  const auto failed = [&path](int error_number) {
    return "cannot read " + shown(path) + ": " + reason_text(error_number);
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  Bytes bytes(fd);
  std::string error = read_csv(bytes, path, limits, rows);
  ::close(fd);
  // What was read before a read failed is not the file: the failure is the fault.
  if (bytes.read_error() != 0) return failed(bytes.read_error());
  return error;
}

CsvRead read_whole_csv_text(std::string_view text, const std::string& source) {
  WholeTable whole;
  std::string error = read_csv_text(text, source, {kMaxFileLines, "a table"}, whole);
  if (!error.empty()) return {std::nullopt, error};
  return {std::move(whole.table), ""};
}

std::string check_columns(const CsvHeader& header, const std::vector<std::string>& required,
                          const std::vector<std::string>& allowed, bool others_allowed) {
  const auto listed = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  std::vector<std::string> accepted = required;
  for (const std::string& a : allowed) {
    if (!listed(required, a)) accepted.push_back(a);
  }
  for (std::size_t i = 0; i < header.columns.size() && !others_allowed; ++i) {
    const std::string& name = header.columns[i];
    if (listed(accepted, name)) continue;
    std::string hint;
    for (const std::string& a : accepted) {
      if (hint.empty()) hint = near_miss(name, a);
    }
    if (hint.empty() && name.find(';') != std::string::npos) {
      CsvHeader alone = header;
      alone.columns = {name};
      for (const std::string& a : accepted) {
        if (hint.empty()) hint = header_hint(alone, a, false);
      }
    }
    return header.where(header.line, i) + ": unknown column" + (hint.empty() ? "" : "; " + hint) +
           " (accepted: " + name_list(accepted) + ")";
  }
  for (const std::string& name : required) {
    if (header.column(name)) continue;
    const std::string hint = header_hint(header, name, true);
    return header.where(header.line) + ": no column \"" + name +
           "\" (required: " + name_list(required) + ")" + (hint.empty() ? "" : "; " + hint);
  }
  return "";
}

std::string blank_around(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const std::size_t last = cell.find_last_not_of(" \t");
  if (!is_plain_number(cell.substr(first, last - first + 1))) return "";
  if (first > 0) return "a blank before the number";
  if (last + 1 < cell.size()) return "a blank after the number";
  return "";
}

}  // namespace nbl::tables
