// Reading a cases file: its header against the option names as soon as it is
// read, then every row, cell by cell in file order, each cell through its
// option's rule, and the case kept as a record of its line, its name and its
// cells.
#include "sweep/cases_file.h"

#include <cstring>
#include <functional>

#include "console/shown_text.h"
#include "inputs/input_cells.h"
#include "inputs/input_values.h"
#include "tables/name_text.h"

namespace nbl::sweep {

namespace {

constexpr const char* kCaseColumn = "case";

// The records are kept in blocks of this size; a record (a row of at most
// 64 KiB, the texts of its numbers cut) always fits in one.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
static_assert(kBlockBytes > tables::kMaxRowBytes + kQuestionCount * (kShownMost + 16) + 64);

// A numeric cell's first byte holds its question; a Y/N cell's holds its
// question and whether it is Y.
constexpr unsigned char kYes = 0x40;
constexpr unsigned char kQuestionBits = 0x3f;
static_assert(kQuestionCount <= kQuestionBits);

// A cell's text in a message, in quotes.
std::string quoted(std::string_view text) { return "\"" + shown(text) + "\""; }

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

void put_count(std::string& out, std::size_t n) {
  while (n >= 0x80) {
    out += static_cast<char>((n & 0x7f) | 0x80);
    n >>= 7;
  }
  out += static_cast<char>(n);
}

std::size_t get_count(const char*& p) {
  std::size_t n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    n |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (byte < 0x80) return n;
  }
}

}  // namespace

// A cell of a record as read back.
struct CasesFile::Cell {
  Question question;
  bool yes = false;       // a Y/N answer
  float value = 0;        // a number as typed
  std::string_view text;  // a number's text, as far as a message shows it
};

// A case's record read back: line, name, then its cells.
struct CasesFile::Record {
  std::size_t line = 0;
  std::string_view name;
  std::size_t cells = 0;
  const char* next = nullptr;  // the first cell

  Cell cell() {
    Cell c;
    const auto first = static_cast<unsigned char>(*next++);
    c.question = static_cast<Question>(first & kQuestionBits);
    if (is_yes_no(c.question)) {
      c.yes = (first & kYes) != 0;
      return c;
    }
    std::memcpy(&c.value, next, sizeof c.value);
    next += sizeof c.value;
    const std::size_t length = get_count(next);
    c.text = std::string_view(next, length);
    next += length;
    return c;
  }
};

CasesFile::CasesFile() = default;
CasesFile::~CasesFile() = default;
CasesFile::CasesFile(CasesFile&&) noexcept = default;
CasesFile& CasesFile::operator=(CasesFile&&) noexcept = default;

const char* CasesFile::at(std::uint64_t address) const {
  return blocks_[static_cast<std::size_t>(address / kBlockBytes)].get() + address % kBlockBytes;
}

CasesFile::Record CasesFile::record(std::size_t c) const {
  Record r;
  const char* p = at(starts_[c]);
  r.line = get_count(p);
  const std::size_t name_length = get_count(p);
  r.name = std::string_view(p, name_length);
  p += name_length;
  r.cells = static_cast<unsigned char>(*p++);
  r.next = p;
  return r;
}

std::size_t CasesFile::line(std::size_t c) const { return record(c).line; }

std::string_view CasesFile::name(std::size_t c) const { return record(c).name; }

RunEntries CasesFile::entries(std::size_t c) const {
  RunEntries e = base_;
  Record r = record(c);
  for (std::size_t i = 0; i < r.cells; ++i) {
    const Cell cell = r.cell();
    if (is_yes_no(cell.question)) {
      e.answer(cell.question, cell.yes);
    } else {
      e.type(cell.question, cell.value);
    }
  }
  return e;
}

bool CasesFile::has_cell(std::size_t c, Question q) const {
  Record r = record(c);
  for (std::size_t i = 0; i < r.cells; ++i) {
    if (r.cell().question == q) return true;
  }
  return false;
}

bool CasesFile::gives(std::size_t c, Question q) const {
  Record r = record(c);
  for (std::size_t i = 0; i < r.cells; ++i) {
    const Cell cell = r.cell();
    if (cell.question == q) return !is_yes_no(q) || cell.yes;
  }
  return false;
}

std::string CasesFile::about(std::size_t c, Question q) const {
  Record r = record(c);
  for (std::size_t i = 0; i < r.cells; ++i) {
    const Cell cell = r.cell();
    if (cell.question != q) continue;
    const std::string_view text = is_yes_no(q) ? (cell.yes ? "Y" : "N") : cell.text;
    return header_.where(r.line, *column(q)) + ": " + shown(text);
  }
  return about(c);
}

// The names of the cases so far, to find one named twice: an open table of
// case numbers, hashed by name.
class CaseNames {
 public:
  explicit CaseNames(const CasesFile& file) : file_(file), slots_(1024, 0) {}

  // The case already of this name, if any.
  std::optional<std::size_t> find(std::string_view name) const {
    for (std::size_t s = slot_of(name);; s = (s + 1) & (slots_.size() - 1)) {
      if (slots_[s] == 0) return std::nullopt;
      if (file_.name(slots_[s] - 1) == name) return slots_[s] - 1;
    }
  }

  void add(std::size_t c) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    place(c);
    ++count_;
  }

 private:
  std::size_t slot_of(std::string_view name) const {
    return std::hash<std::string_view>{}(name) & (slots_.size() - 1);
  }
  void place(std::size_t c) {
    std::size_t s = slot_of(file_.name(c));
    while (slots_[s] != 0) s = (s + 1) & (slots_.size() - 1);
    slots_[s] = static_cast<std::uint32_t>(c + 1);
  }
  void grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (const std::uint32_t entry : old) {
      if (entry != 0) place(entry - 1);
    }
  }

  const CasesFile& file_;
  std::vector<std::uint32_t> slots_;  // case number + 1; 0 for an empty slot
  std::size_t count_ = 0;
};

// The rows of a cases file as they are read: each checked and kept; the
// first fault noted, the rows after it only counted.
class CasesReader final : public tables::CsvRows {
 public:
  CasesReader(CasesFile& file, const SweepRequest& request)
      : file_(file), request_(request), names_(file) {
    file_.base_ = request.inputs.entries;
    // Every case of the most a sweep writes: any more is refused at the end.
    allowed_ = request.point_limit() / request.point_count();
  }

  void header(const tables::CsvHeader& header) override {
    file_.header_ = header;
    const std::vector<std::string> names = column_names();
    header_error_ = tables::check_columns(header, {}, names);
    if (!header_error_.empty()) return;
    if (header.columns.size() == 1 && header.columns[0] == kCaseColumn) {
      header_error_ =
          header.where(header.line) +
          ": no input column (the columns are named as the options: " + name_list(names) + ")";
      return;
    }
    for (std::size_t col = 0; col < header.columns.size(); ++col) {
      if (header.columns[col] == kCaseColumn) {
        name_column_ = col;
        continue;
      }
      const inputs::Input& input = *inputs::find_input(header.columns[col]);
      file_.columns_[static_cast<std::size_t>(input.question)] = col;
    }
  }

  void row(const tables::CsvHeader&, const tables::CsvRow& row) override {
    const std::size_t index = rows_++;
    if (index == allowed_) beyond_line_ = row.line;
    if (!header_error_.empty() || !error_.empty() || index >= allowed_) return;
    error_ = take_row(index, row);
  }

  // The first fault of the contents, in the order the tool reports them.
  std::string fault() const {
    if (!header_error_.empty()) return header_error_;
    const tables::CsvHeader& header = file_.header_;
    if (rows_ == 0)
      return header.where(header.line) + ": no cases (one row after the header for each case)";
    if (rows_ > allowed_) {
      const std::size_t points = request_.point_count();
      return header.where(beyond_line_) + ": too many rows: " + std::to_string(rows_) +
             " cases of " + std::to_string(points) + " points each make " +
             std::to_string(static_cast<unsigned long long>(rows_) * points) + " rows" +
             request_.limit_words();
    }
    return error_;
  }

 private:
  // The cells of one row, in column order, into the record; the message of
  // the first bad one, or of inputs that exclude each other.
  std::string take_row(std::size_t index, const tables::CsvRow& row) {
    record_.clear();
    cells_.clear();
    cell_count_ = 0;
    given_.fill(false);
    yes_.fill(false);
    std::string name = std::to_string(index + 1);
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
      const std::string& text = row.cells[col];
      if (name_column_ && col == *name_column_) {
        if (std::string error = take_name(row.line, col, text); !error.empty()) return error;
        if (!text.empty()) name = text;
        if (std::optional<std::size_t> seen = names_.find(name))
          return file_.header_.where(row.line, col) + ": " + quoted(name) +
                 " also names the case on line " + std::to_string(file_.line(*seen)) +
                 " (each case needs a name of its own)";
        continue;
      }
      if (text.empty()) continue;
      const std::string& column_name = file_.header_.columns[col];
      if (std::string error = take_cell(*inputs::find_input(column_name), row.line, col, text);
          !error.empty())
        return error;
    }
    if (std::string error = check_combinations(row.line); !error.empty()) return error;
    store(row.line, name);
    if (name_column_) names_.add(file_.size() - 1);
    return "";
  }

  std::string take_name(std::size_t line, std::size_t col, const std::string& text) const {
    const std::string fault = tables::name_fault(text);
    if (fault.empty()) return "";
    return file_.header_.where(line, col) + ": the case name " + fault;
  }

  std::string take_cell(const inputs::Input& option, std::size_t line, std::size_t col,
                        const std::string& text) {
    const std::string where = file_.header_.where(line, col) + ": ";
    const auto q = static_cast<std::size_t>(option.question);
    inputs::InputCell cell;
    if (!option.field()) {
      if (std::string error = inputs::read_input_cell(option, text, false, cell); !error.empty())
        return where + error;
      given_[q] = true;
      yes_[q] = cell.yes;
      cells_ += static_cast<char>(q | (yes_[q] ? kYes : 0));
      ++cell_count_;
      return "";
    }
    for (const Axis& axis : request_.axes) {
      if (axis.input == &option)
        return where + shown(text) + " is refused: --vary " + shown(axis.text) +
               " varies this input (leave the cell empty)";
    }
    if (request_.is_solved(option.question))
      return where + shown(text) + " is refused: --solve " + option.name +
             " solves for this input (leave the cell empty)";
    if (std::string error = inputs::read_input_cell(option, text, request_.inputs.metric, cell);
        !error.empty())
      return where + error;
    const std::optional<float> value = cell.value;
    given_[q] = true;
    cells_ += static_cast<char>(q);
    cells_.append(reinterpret_cast<const char*>(&*value), sizeof(float));
    // As much of the text as a message about the cell shows.
    const std::string_view kept = std::string_view(text).substr(0, kShownMost + 1);
    put_count(cells_, kept.size());
    cells_ += kept;
    ++cell_count_;
    return "";
  }

  // Whether the case has the input, from its row or else the command line;
  // for a Y/N answer, a Y.
  bool has(Question q) const {
    const auto i = static_cast<std::size_t>(q);
    if (given_[i]) return !is_yes_no(q) || yes_[i];
    return request_.is_given(q);
  }

  // Where the case's input comes from, for a message.
  std::string source(Question q, const char* option) const {
    if (given_[static_cast<std::size_t>(q)]) return std::string("column \"") + option + "\"";
    return std::string("--") + option;
  }

  // The combinations that the options refuse, here from the row and the
  // command line together.
  std::string check_combinations(std::size_t line) const {
    const std::string where = file_.header_.where(line) + ": ";
    if (has(Question::HOODPCT) && has(Question::CAPPCT))
      return where + source(Question::HOODPCT, "hood") + " and " + source(Question::CAPPCT, "cap") +
             " exclude each other: a hood replaces the AP cap (leave one of them empty)";
    if (has(Question::EDGE) && has(Question::SOFTCAP))
      return where + source(Question::EDGE, "edge") + " and " +
             source(Question::SOFTCAP, "soft-cap") +
             " exclude each other: a soft/tough cap has no cap edge effect";
    return "";
  }

  // The record of the row: its line, its name, then its cells.
  void store(std::size_t line, std::string_view name) {
    put_count(record_, line);
    put_count(record_, name.size());
    record_ += name;
    record_ += static_cast<char>(cell_count_);
    record_ += cells_;
    cell_count_ = 0;
    if (file_.blocks_.empty() || file_.block_used_ + record_.size() > kBlockBytes) {
      file_.blocks_.push_back(std::make_unique<char[]>(kBlockBytes));
      file_.block_used_ = 0;
    }
    const std::uint64_t address =
        static_cast<std::uint64_t>(file_.blocks_.size() - 1) * kBlockBytes + file_.block_used_;
    std::memcpy(file_.blocks_.back().get() + file_.block_used_, record_.data(), record_.size());
    file_.block_used_ += record_.size();
    file_.starts_.push_back(address);
  }

  CasesFile& file_;
  const SweepRequest& request_;
  CaseNames names_;
  std::optional<std::size_t> name_column_;
  std::size_t allowed_ = 0;      // the most cases the sweep takes
  std::size_t rows_ = 0;         // the rows read
  std::size_t beyond_line_ = 0;  // the line of the first row beyond those allowed
  std::string header_error_;
  std::string error_;  // the first fault of a row
  // The row being taken: its record, its cells, which inputs it gives.
  std::string record_, cells_;
  std::size_t cell_count_ = 0;
  std::array<bool, kQuestionCount> given_{};
  std::array<bool, kQuestionCount> yes_{};
};

CasesRead read_cases(const std::string& path, const SweepRequest& request) {
  CasesFile file;
  CasesReader reader(file, request);
  if (std::string error = tables::read_csv_file(path, {kMaxCases, "a cases file"}, reader);
      !error.empty())
    return {std::nullopt, error};
  if (std::string error = reader.fault(); !error.empty()) return {std::nullopt, error};
  return {std::move(file), ""};
}

}  // namespace nbl::sweep
