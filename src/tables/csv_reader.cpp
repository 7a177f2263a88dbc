// Reading a CSV table: one pass over the bytes, row by row, the header checked
// as soon as it is read and every row against it.
#include "tables/csv_reader.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "console/output_sink.h"

namespace nbl::tables {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A name or file name fit for a one-line message: control characters as
// escapes, so a line break inside a quoted name cannot split the message.
std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

// "1 cell", "2 cells".
std::string count_of(std::size_t n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::string name_list(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// The bytes of a file, in pieces; the ways a read fails.
class Reader {
 public:
  Reader(std::string_view text, CsvTable& table) : text_(text), table_(table) {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
  }

  // Every row into the table; the first problem's message, or "".
  std::string read() {
    bool have_header = false;
    while (pos_ < text_.size()) {
      if (skip_line_end()) continue;  // a line with nothing on it
      CsvRow row;
      row.line = line_;
      if (std::string error = read_row(row.cells, have_header); !error.empty()) return error;
      if (!have_header) {
        if (std::string error = take_header(row); !error.empty()) return error;
        have_header = true;
        continue;
      }
      if (std::string error = check_width(row); !error.empty()) return error;
      table_.rows.push_back(std::move(row));
    }
    if (!have_header)
      return shown(table_.source) + ": empty, expected a header row of column names";
    return "";
  }

 private:
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool at_line_end() const { return at('\n') || (at('\r') && next_is('\n')); }
  bool next_is(char c) const { return pos_ + 1 < text_.size() && text_[pos_ + 1] == c; }

  bool skip_line_end() {
    if (!at_line_end()) return false;
    pos_ += at('\r') ? 2 : 1;
    ++line_;
    return true;
  }

  // The message about the cell of `index` in a row on `line`: by its name once
  // the header is known, by its number in the header itself or beyond it.
  std::string about_cell(std::size_t line, std::size_t index, bool named) const {
    if (named && index < table_.columns.size()) return table_.where(line, index);
    return table_.where(line) + ", column " + std::to_string(index + 1);
  }

  // The cells of one row, through its line end or the end of the text.
  std::string read_row(std::vector<std::string>& cells, bool named) {
    for (;;) {
      std::string cell;
      const std::string error = at('"') ? read_quoted(cell) : read_plain(cell);
      if (!error.empty()) return about_cell(line_, cells.size(), named) + ": " + error;
      cells.push_back(std::move(cell));
      if (at(',')) {
        ++pos_;
        continue;
      }
      skip_line_end();
      return "";
    }
  }

  // Up to the next comma or line end; the problem with it, or "".
  std::string read_plain(std::string& cell) {
    while (pos_ < text_.size() && !at(',') && !at('\n')) {
      if (at('"'))
        return "a quote inside an unquoted cell (quote the whole cell and double the quotes "
               "inside it)";
      if (at('\r') && !next_is('\n')) return bare_carriage_return();
      if (at('\r')) break;
      cell += text_[pos_++];
    }
    return "";
  }

  // From the opening quote to the closing one; a doubled quote is one quote.
  // A problem is reported on the line where the cell opened.
  std::string read_quoted(std::string& cell) {
    const std::size_t opened = line_;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) {
        line_ = opened;
        return "a quoted cell not closed by the end of the file";
      }
      const char c = text_[pos_++];
      if (c == '"') {
        if (!at('"')) break;
        ++pos_;
      } else if (c == '\n') {
        ++line_;
      }
      cell += c;
    }
    if (pos_ >= text_.size() || at(',') || at_line_end()) return "";
    if (at('\r')) return bare_carriage_return();
    return "text after the closing quote (a quote inside a quoted cell is doubled)";
  }

  static std::string bare_carriage_return() {
    return "a carriage return without a line feed (lines end in LF or CR LF)";
  }

  std::string take_header(CsvRow& row) {
    table_.header_line = row.line;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      if (row.cells[i].empty()) return about_cell(row.line, i, false) + ": no column name";
      const auto first = std::find(row.cells.begin(), row.cells.begin() + i, row.cells[i]);
      if (first != row.cells.begin() + i) {
        table_.columns = row.cells;
        return table_.where(row.line, i) + ": given twice (columns " +
               std::to_string(first - row.cells.begin() + 1) + " and " + std::to_string(i + 1) +
               ")";
      }
    }
    table_.columns = std::move(row.cells);
    return "";
  }

  std::string check_width(const CsvRow& row) const {
    const std::size_t width = table_.columns.size();
    const std::string counts = " (the row has " + count_of(row.cells.size(), "cell") +
                               ", the header " + count_of(width, "column") + ")";
    if (row.cells.size() < width)
      return table_.where(row.line, row.cells.size()) + ": missing" + counts;
    if (row.cells.size() > width)
      return about_cell(row.line, width, false) + ": beyond the header's columns" + counts;
    return "";
  }

  std::string_view text_;
  CsvTable& table_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
};

}  // namespace

std::string shown_in_message(std::string_view text) { return shown(text); }

std::optional<std::size_t> CsvTable::column(std::string_view name) const {
  const auto it = std::find(columns.begin(), columns.end(), name);
  if (it == columns.end()) return std::nullopt;
  return static_cast<std::size_t>(it - columns.begin());
}

std::string CsvTable::where(std::size_t line) const {
  return shown(source) + " line " + std::to_string(line);
}

std::string CsvTable::where(std::size_t line, std::size_t column) const {
  return where(line) + ", column \"" + shown(columns[column]) + "\"";
}

CsvRead read_csv_text(std::string_view text, std::string source) {
  CsvTable table;
  table.source = std::move(source);
  if (std::string error = Reader(text, table).read(); !error.empty()) return {std::nullopt, error};
  return {std::move(table), ""};
}

CsvRead read_csv_file(const std::string& path) {
  const auto failed = [&path](int error_number) {
    return CsvRead{std::nullopt, "cannot read " + shown(path) + ": " + reason_text(error_number)};
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failed(errno);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error_number = errno;
      ::close(fd);
      return failed(error_number);
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return read_csv_text(text, path);
}

std::string check_columns(const CsvTable& table, const std::vector<std::string>& required,
                          const std::vector<std::string>& allowed) {
  const auto listed = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const std::string& name = table.columns[i];
    if (listed(required, name) || listed(allowed, name)) continue;
    std::vector<std::string> accepted = required;
    for (const std::string& a : allowed) {
      if (!listed(required, a)) accepted.push_back(a);
    }
    return table.where(table.header_line, i) +
           ": unknown column (accepted: " + name_list(accepted) + ")";
  }
  for (const std::string& name : required) {
    if (!table.column(name))
      return table.where(table.header_line) + ": no column \"" + name +
             "\" (required: " + name_list(required) + ")";
  }
  return "";
}

}  // namespace nbl::tables
