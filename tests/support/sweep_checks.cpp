// The sweep tool in-process with its charts confined to a scratch folder, and
// the checks of its status, messages, table, chart and folder.
#include "support/sweep_checks.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "console/output_sink.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "console/version.h"
#include "support/json_line.h"
#include "support/session_checks.h"
#include "support/text_checks.h"
#include "support/xml_check.h"
#include "sweep/options.h"
#include "sweep/sweep.h"
#include "sweep/sweep_rows.h"

namespace nbl::testing {

// Runs the sweep inside the test process against a private scratch folder and collects everything
// wrong with the result as a list of sentences. A run first resets the folder, writes its input
// files, rewrites the --svg and --cases paths to lie inside it, and then calls the tool with
// string outputs. The checks parse the same rewritten arguments again to learn what the run should
// have produced, then judge status, message, table, chart and folder. They read the folder as the
// run left it, so they must come before the next reset. Trouble in the harness itself aborts
// instead of becoming a fault.
const char* const kOldChartBytes = "<svg>an existing chart</svg>\n";

namespace {

namespace fs = std::filesystem;

// The three fixtures a scratch folder keeps through reset(): a regular file, a symbolic link to it
// and a directory. A chart may be aimed at any of them, and check_folder() expects all three after
// a run.
constexpr const char* kOldChart = "old.svg";
constexpr const char* kLink = "link.svg";
constexpr const char* kFolder = "folder";
// Compared exactly in check_folder(), so a run that replaces the old chart has to leave these
// permission bits as they were.
constexpr mode_t kOldChartMode = 0640;
// Far longer than any tick label the chart prints: 15 significant digits,
// a sign, a point and an exponent.
constexpr std::size_t kLongestTickLabel = 24;

// A VERDICT cell must equal one of these words exactly, so a verdict the tool gains or renames has
// to be changed here too.
const char* const kVerdicts[] = {"none", "base-first", "nose-first", "impossible", "guarded"};

// For trouble in the test set-up, not in the tool: going on would blame the sweep for a folder
// that could not be prepared, so the process stops.
[[noreturn]] void harness_failure(const std::string& what) {
  std::fprintf(stderr, "sweep checks: %s\n", what.c_str());
  std::abort();
}

bool is_directory(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creating an entry in a folder takes both write and search permission, hence the two access bits.
// An empty TMPDIR counts as unset; otherwise the scratch path would start at the root folder.
std::string scratch_parent() {
  if (is_directory("/dev/shm") && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

// A file that cannot be opened gives an empty string, the same as an empty file; callers that must
// tell the two apart look at `found`.
std::string read_file(const std::string& path, bool& found) {
  std::ifstream in(path, std::ios::binary);
  found = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The whole text as a finite number, as a chart or a table prints one: no
// blanks, no hexadecimal, no INF.
bool is_finite_number(const std::string& text) {
  // The second test is for text that is well formed but too large for a double: strtod turns 1e999
  // into infinity.
  return is_plain_number(text) && std::isfinite(std::strtod(text.c_str(), nullptr));
}

// A message is one line of at most this many bytes: its values are cut short.
constexpr std::size_t kLongestMessage = 1024;

}  // namespace

void check_message(int status, const std::string& e, const std::string& head,
                   std::vector<std::string>& faults) {
  // The first newline must also be the last byte, which rules out a missing line end and a second
  // line in one comparison: with no newline at all, find() gives npos, which is not size - 1
  // either.
  if (e.empty() || e.find('\n') != e.size() - 1)
    faults.push_back("status " + std::to_string(status) + " without exactly one line: " + shown(e));
  else if (!starts_with(e, head) || e.size() == head.size() + 1)
    faults.push_back("status " + std::to_string(status) + " with the message " + shown(e));
  else if (e.size() > kLongestMessage)
    faults.push_back("a message of " + std::to_string(e.size()) + " bytes: " + shown(e));
  else if (holds_control_character(e.substr(0, e.size() - 1)))
    faults.push_back("a control character in the message " + shown(e));
}

namespace {

// The first cell of a CSV record into `cell` (quotes removed), and where the
// rest starts after its comma; npos when the record does not start with a
// well-formed cell and its comma.
std::size_t first_csv_cell(const std::string& record, std::string& cell) {
  // A doubled quote inside a quoted cell stands for one quote. The record "a ""b""",7 gives the
  // cell a "b" and the position of the 7. A closing quote must be followed directly by a comma,
  // and a quote inside an unquoted cell is refused.
  cell.clear();
  if (record.empty() || record[0] != '"') {
    const std::size_t comma = record.find(',');
    if (comma == std::string::npos || record.substr(0, comma).find('"') != std::string::npos)
      return std::string::npos;
    cell = record.substr(0, comma);
    return comma + 1;
  }
  for (std::size_t i = 1; i < record.size(); ++i) {
    if (record[i] != '"') {
      cell += record[i];
    } else if (i + 1 < record.size() && record[i + 1] == '"') {
      cell += '"';
      ++i;
    } else {
      return i + 1 < record.size() && record[i + 1] == ',' ? i + 2 : std::string::npos;
    }
  }
  return std::string::npos;
}

void check_table(const SweepRun& run, const sweep::SweepRequest& r,
                 std::vector<std::string>& faults) {
  const std::string& out = run.out;
  const std::string line_end = r.form.crlf ? "\r\n" : "\n";
  // Later steps rest on this test: it proves the output is not empty, so there is a first record,
  // and that the search for a line end in the loop below succeeds each time.
  if (!ends_with(out, line_end)) {
    faults.push_back("the output does not end with its line end: " + shown(out));
    return;
  }
  std::vector<std::string> records;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find(line_end, at);
    records.push_back(out.substr(at, end - at));
    at = end + line_end.size();
  }
  // A case's name may read "inf": with a cases file each number is checked
  // on its own below.
  const bool cases = !r.cases_path.empty();
  if (!cases && names_non_finite(out)) faults.push_back("INF or NAN in the table");
  // A name from a cases file may hold a tab, nothing else a terminal takes
  // as a control.
  for (const std::string& record : records) {
    if (holds_control_character(record, false)) {
      faults.push_back("a control character in the record " + shown(record));
      break;
    }
  }
  // With a cases file, every case's points in turn, each row led by its
  // case's name; names differ from case to case.
  const std::size_t points = r.point_count();
  // JSON Lines has no header, so its records are all rows; a CSV spends its first record on the
  // header.
  const std::size_t rows =
      r.form.format == tables::OutputFormat::Jsonl ? records.size() : records.size() - 1;
  // How many cases the file holds is not worked out here, so with a cases file the rows need only
  // be a whole multiple of the points. With 5 points, 15 rows pass as three cases, while 14 rows
  // or none are a fault.
  if (cases ? rows == 0 || rows % points != 0 : rows != points) {
    faults.push_back(std::to_string(rows) + " rows for " + std::to_string(points) + " points" +
                     (cases ? " a case" : ""));
    return;
  }
  std::set<std::string> names;
  std::string name_before;
  // Rows are counted from 0 and a case opens wherever the row is a multiple of the points: with 3
  // points, at rows 0, 3 and 6. An opening row must bring a name not seen before, and the others
  // must repeat the name of the row above. Messages count rows from 1.
  const auto check_name = [&](std::size_t row, const std::string& name) {
    if (row % points == 0) {
      if (!names.insert(name).second) faults.push_back("the case name " + shown(name) + " twice");
    } else if (name != name_before) {
      faults.push_back("row " + std::to_string(row + 1) + " named " + shown(name) +
                       " within the case " + shown(name_before));
    }
    name_before = name;
  };
  if (r.form.format == tables::OutputFormat::Jsonl) {
    // `faults` is the caller's list, so a fault recorded earlier keeps this loop from starting,
    // and the first bad line ends it. One broken table then gives a short report instead of a
    // fault for each line.
    for (std::size_t n = 0; n < records.size() && faults.empty(); ++n) {
      const JsonRead read = read_json_object(records[n]);
      if (!read.object) {
        faults.push_back("a line that is not one JSON object: " + shown(records[n]));
        return;
      }
      if (!cases) continue;
      for (const auto& [key, value] : read.object->values) {
        // A number is judged by its value, since 1e999 is valid JSON yet reads as infinity. Other
        // kinds are searched for the words, except the case name, which may rightly hold them.
        const bool finite = value.kind != JsonValue::Kind::Number
                                ? key == "case" || !names_non_finite(value.text)
                                : std::isfinite(std::strtod(value.text.c_str(), nullptr));
        if (!finite) faults.push_back("INF or NAN as " + key + ": " + shown(records[n]));
      }
      if (!read.object->values.count("case") ||
          read.object->at("case").kind != JsonValue::Kind::String) {
        faults.push_back("a line without its case: " + shown(records[n]));
        return;
      }
      check_name(n, read.object->at("case").text);
    }
    return;
  }
  // The names of the columns are the tool's own (metric units included); the
  // checks below are of what stands under them.
  std::string header = sweep::table_header(sweep::row_layout(r));
  if (ends_with(header, line_end)) header.erase(header.size() - line_end.size());
  if (records[0] != header) faults.push_back("the header " + shown(records[0]));
  std::vector<std::string> columns;
  std::size_t from = 0;
  for (std::size_t comma; (comma = header.find(',', from)) != std::string::npos; from = comma + 1)
    columns.push_back(header.substr(from, comma - from));
  columns.push_back(header.substr(from));
  // With a cases file, column 0 holds the case name, which is text and so is kept out of the
  // number checks below.
  const std::size_t first_varied = cases ? 1 : 0;
  for (std::size_t n = 1; n < records.size() && faults.empty(); ++n) {
    std::string record = records[n];
    std::vector<std::string> cells;
    if (cases) {
      std::string name;
      const std::size_t rest = first_csv_cell(record, name);
      if (rest == std::string::npos) {
        faults.push_back("row " + std::to_string(n) + " " + shown(record) +
                         " does not start with a case name");
        continue;
      }
      check_name(n - 1, name);
      cells.push_back(name);
      // Only the case name can be a quoted cell that holds commas. Once it is taken off, the rest
      // of the record can be split at every comma.
      record = record.substr(rest);
    }
    std::size_t at = 0;
    for (std::size_t comma; (comma = record.find(',', at)) != std::string::npos; at = comma + 1)
      cells.push_back(record.substr(at, comma - at));
    cells.push_back(record.substr(at));
    // The cell count must match before the loop below uses a cell's index to look up its column
    // name. A carriage return or newline still inside a record means that its line end is not the
    // one the request asked for.
    if (cells.size() != columns.size() || record.find_first_of("\r\n") != std::string::npos) {
      faults.push_back("row " + std::to_string(n) + " " + shown(records[n]) +
                       " does not fit the header");
      continue;
    }
    // A solved row whose answer is empty (nothing penetrated from the first
    // candidate on, or a guarded solve) has no run to show: its page's cells
    // are empty, the verdict too unless it is guarded.
    const std::size_t answer = first_varied + r.axes.size();
    const bool no_run = r.solve && answer < cells.size() && cells[answer].empty();
    for (std::size_t c = first_varied; c < cells.size(); ++c) {
      const std::string& cell = cells[c];
      bool fits;
      if (columns[c] == "VERDICT") {
        fits = (no_run && cell.empty()) ||
               std::find(std::begin(kVerdicts), std::end(kVerdicts), cell) != std::end(kVerdicts);
      } else {
        // Only the results the page leaves out are empty; a varied input and
        // the penetration mode always have a value.
        const bool may_be_empty = c >= answer && (columns[c] != "PENMODE" || no_run);
        // An empty cell passes only from the answer column on, and an empty PENMODE only when the
        // solved row has no run. Anything not empty must be a finite number.
        fits = (cell.empty() && may_be_empty) || is_finite_number(cell);
      }
      if (!fits)
        faults.push_back("row " + std::to_string(n) + ", column " + columns[c] + ": " +
                         shown(cell));
    }
  }
}

// The value of every attribute `name="..."` of the document, in order.
std::vector<std::pair<std::string, std::string>> attributes(const std::string& svg) {
  std::vector<std::pair<std::string, std::string>> found;
  for (std::size_t at = svg.find("=\""); at != std::string::npos;) {
    std::size_t start = at;
    while (start > 0 &&
           (std::isalnum(static_cast<unsigned char>(svg[start - 1])) || svg[start - 1] == '-'))
      --start;
    const std::size_t close = svg.find('"', at + 2);
    if (close == std::string::npos) break;
    found.emplace_back(svg.substr(start, at - start), svg.substr(at + 2, close - at - 2));
    at = svg.find("=\"", close + 1);
  }
  return found;
}

double number_of(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The attributes of the start tag that begins at `start`.
std::map<std::string, std::string> tag_attributes(const std::string& svg, std::size_t start) {
  const std::size_t end = svg.find('>', start);
  if (end == std::string::npos) return {};
  const auto found = attributes(svg.substr(start, end - start));
  return std::map<std::string, std::string>(found.begin(), found.end());
}

// The attributes of the element `<tag ...>` whose start tag holds the first
// `marker` of the document, or none.
std::map<std::string, std::string> element(const std::string& svg, const std::string& tag,
                                           const std::string& marker) {
  // Goes from the marker back to the nearest start of such a tag, so a rectangle can be picked out
  // by an attribute anywhere in it. When the marker is the tag's own start, as for the root,
  // rfind() matches at that very position.
  const std::size_t at = svg.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t start = svg.rfind("<" + tag + " ", at);
  return start == std::string::npos ? std::map<std::string, std::string>{}
                                    : tag_attributes(svg, start);
}

// The text of every group `<g` that holds `marker` in its start tag.
std::vector<std::string> groups(const std::string& svg, const std::string& marker) {
  // The marker must come straight after "<g ", so it has to be the first attribute. The text runs
  // to the first </g>, which means that a nested group would cut it short; without any </g> it
  // runs to the end of the document.
  std::vector<std::string> found;
  for (std::size_t at = svg.find("<g " + marker); at != std::string::npos;
       at = svg.find("<g " + marker, at + 1))
    found.push_back(svg.substr(at, svg.find("</g>", at) - at));
  return found;
}

// Every coordinate and size of the drawing is a short finite number inside
// the picture the document declares, and every mark of the data (a curve's
// points, a band, a map cell) lies within the plot's frame.
void check_coordinates(const std::string& svg, std::vector<std::string>& faults) {
  const auto all = attributes(svg);
  const auto root = element(svg, "svg", "<svg ");
  const auto frame = element(svg, "rect", "fill=\"none\" stroke=");
  for (const auto* box : {&root, &frame}) {
    for (const char* name : {"x", "y", "width", "height"}) {
      const auto at = box->find(name);
      // The root element may leave out x and y, but the plot's frame needs all four values,
      // because the limits for the data are worked out from them. Without them the function
      // returns, since at() below would throw.
      const bool optional = box == &root && (name[0] == 'x' || name[0] == 'y');
      if (!optional && (at == box->end() || !is_finite_number(at->second))) {
        faults.push_back("the chart declares no picture size or plot frame");
        return;
      }
    }
  }
  const double width = number_of(root.at("width")), height = number_of(root.at("height"));
  // Gives false after recording a fault, so that a caller can skip a second check that would use
  // the same bad value. The length limit catches coordinates printed with a long tail of digits.
  const auto within = [&](const std::string& name, const std::string& value, double lo, double hi,
                          const char* area = "plot") {
    if (!is_finite_number(value) || value.size() > 12) {
      faults.push_back("the chart has " + name + "=" + shown(value));
      return false;
    }
    const double v = number_of(value);
    if (v < lo || v > hi) {
      faults.push_back("the chart has " + name + "=" + value + " outside the " + area);
      return false;
    }
    return true;
  };
  for (const auto& [name, value] : all) {
    // The checks stop once five faults are listed, here and in the loops below, because a chart
    // that is wrong throughout would otherwise report each of its points.
    if (faults.size() > 4) return;
    if (name == "x" || name == "x1" || name == "x2" || name == "cx" || name == "r" ||
        name == "width") {
      // A percentage is relative to the picture and not a coordinate in its units, so it is left
      // out of the comparison.
      if (!ends_with(value, "%")) within(name, value, 0, width, "picture");
    } else if (name == "y" || name == "y1" || name == "y2" || name == "cy" || name == "height") {
      if (!ends_with(value, "%")) within(name, value, 0, height, "picture");
    }
  }
  // Positions are printed to a tenth.
  constexpr double kRounding = 0.11;
  const double left = number_of(frame.at("x")) - kRounding,
               top = number_of(frame.at("y")) - kRounding;
  // `left` already lies one allowance outside the frame, so two are added to end one allowance
  // beyond the other side. A frame at x 50 with width 400 gives 49.89 and 450.11.
  const double right = left + number_of(frame.at("width")) + 2 * kRounding;
  const double bottom = top + number_of(frame.at("height")) + 2 * kRounding;
  for (const std::string& series : groups(svg, "class=\"series")) {
    for (const auto& [name, value] : attributes(series)) {
      if (faults.size() > 4) return;
      if (name == "cx") within("a ring's x", value, left, right);
      if (name == "cy") within("a ring's y", value, top, bottom);
      if (name != "points") continue;
      std::istringstream pairs(value);
      // A points value is a list of x,y pairs parted by blanks, so reading by words gives one pair
      // at a time.
      for (std::string pair; pairs >> pair && faults.size() <= 4;) {
        const std::size_t comma = pair.find(',');
        if (comma == std::string::npos) {
          faults.push_back("the chart has a point " + shown(pair));
          continue;
        }
        within("a point's x", pair.substr(0, comma), left, right);
        within("a point's y", pair.substr(comma + 1), top, bottom);
      }
    }
  }
  for (const char* marks : {"class=\"verdicts\"", "class=\"cells\""}) {
    for (const std::string& group : groups(svg, marks)) {
      for (std::size_t at = group.find("<rect "); at != std::string::npos && faults.size() <= 4;
           at = group.find("<rect ", at + 1)) {
        const auto r = tag_attributes(group, at);
        if (!r.count("x") || !r.count("y") || !r.count("width") || !r.count("height")) {
          faults.push_back("a band or cell without its place and size");
          continue;
        }
        // The far edge is looked at only when the near one passed. std::to_string prints six
        // decimals, so an edge at 450.1 becomes 450.100000, ten characters, and stays under the
        // length limit in within().
        if (within("a band's or cell's x", r.at("x"), left, right))
          within("a band's or cell's right edge",
                 std::to_string(number_of(r.at("x")) + number_of(r.at("width"))), left, right);
        if (within("a band's or cell's y", r.at("y"), top, bottom))
          within("a band's or cell's bottom edge",
                 std::to_string(number_of(r.at("y")) + number_of(r.at("height"))), top, bottom);
      }
    }
  }
}

// The tick labels of each axis: at least two, short finite numbers that
// increase along the axis, so that no two ticks read the same.
void check_ticks(const std::string& svg, std::vector<std::string>& faults) {
  for (const std::string css : {"xtick", "ytick"}) {
    // The class has to be the last attribute of the tag, because the closing bracket is part of
    // the search text and the label is read from straight after it.
    const std::string start = "class=\"" + css + "\">";
    std::vector<std::string> labels;
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
      const std::size_t from = at + start.size();
      labels.push_back(svg.substr(from, svg.find("</text>", from) - from));
    }
    if (labels.size() < 2) faults.push_back(std::to_string(labels.size()) + " " + css + " labels");
    // Starts below any finite number, so the first label passes whatever its value.
    double previous = -INFINITY;
    for (const std::string& label : labels) {
      if (label.size() > kLongestTickLabel || !is_finite_number(label)) {
        faults.push_back(css + " label " + shown(label));
        break;
      }
      const double v = std::strtod(label.c_str(), nullptr);
      // Labels are compared as numbers, in the order of the document: 1 followed by 1.0 is a
      // fault, though the two texts differ.
      if (!(v > previous)) {
        faults.push_back(css + " label " + label + " does not follow the one before");
        break;
      }
      previous = v;
    }
  }
}

}  // namespace

void check_chart(const std::string& path, std::vector<std::string>& faults,
                 const std::string& names) {
  bool found = false;
  const std::string svg = read_file(path, found);
  if (!found) {
    faults.push_back("no chart at " + path);
    return;
  }
  // A fault here does not end the checks, so a truncated chart can be reported on several counts
  // at once. `names` is passed on to names_non_finite() alone; sweep_faults() fills it with the
  // text of the cases file.
  if (!starts_with(svg, "<?xml") || !ends_with(svg, "</svg>\n") || count(svg, "</svg>") != 1 ||
      count(svg, "<svg ") != 1)
    faults.push_back("the chart is not one whole SVG document: " + shown(svg));
  if (names_non_finite(svg, names)) faults.push_back("INF or NAN in the chart");
  if (const std::string fault = xml_fault(svg); !fault.empty())
    faults.push_back("the chart is not well-formed XML: " + fault);
  check_coordinates(svg, faults);
  check_ticks(svg, faults);
}

void check_folder(const ChartScratch& scratch, const std::string& chart_name,
                  std::vector<std::string>& faults) {
  // The folder must hold exactly these names, so the lists are compared in both directions:
  // something extra, such as a temporary file left behind, is a fault, and so is something gone.
  // An empty chart_name means that no chart should have been written. Both lists must be sorted
  // for the binary searches; names() sorts its own.
  std::vector<std::string> expected = {kFolder, kLink, kOldChart};
  for (const auto& input : scratch.inputs()) {
    if (std::find(expected.begin(), expected.end(), input.first) == expected.end())
      expected.push_back(input.first);
  }
  const bool written = !chart_name.empty();
  if (written && std::find(expected.begin(), expected.end(), chart_name) == expected.end())
    expected.push_back(chart_name);
  std::sort(expected.begin(), expected.end());
  const std::vector<std::string> names = scratch.names();
  for (const std::string& name : names) {
    if (!std::binary_search(expected.begin(), expected.end(), name))
      faults.push_back("left in the chart folder: " + shown(name));
  }
  for (const std::string& name : expected) {
    if (!std::binary_search(names.begin(), names.end(), name))
      faults.push_back("missing from the chart folder: " + name);
  }
  const std::string old_path = scratch.path() + "/" + kOldChart;
  struct stat info;
  // lstat() does not follow links, so a link put in place of the old chart is noticed instead of
  // being judged by its target.
  if (::lstat(old_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      (info.st_mode & 07777) != kOldChartMode)
    faults.push_back("the existing chart lost its mode or kind");
  const std::string link_path = scratch.path() + "/" + kLink;
  if (::lstat(link_path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
    faults.push_back("the link to the existing chart is no longer a link");
  // Writing to the link changes the file it points to, so either name accounts for new bytes in
  // the old chart. The mode and the link itself are still checked in both cases.
  const bool replaced = written && (chart_name == kOldChart || chart_name == kLink);
  bool found = false;
  if (!replaced && read_file(old_path, found) != kOldChartBytes)
    faults.push_back("the existing chart was changed");
  for (const auto& [name, bytes] : scratch.inputs()) {
    // An input may be empty, and a missing file also reads as empty, so comparing the bytes is not
    // enough and `found` settles it.
    if (read_file(scratch.path() + "/" + name, found) != bytes || !found)
      faults.push_back("the input file " + shown(name) + " was changed");
  }
}

ChartScratch::ChartScratch() {
  std::string pattern = scratch_parent() + "/nbl-scratch." + std::to_string(::getpid()) + ".XXXXXX";
  // mkdtemp() creates the folder and writes its real name over the X characters in the same
  // buffer, so the path is taken from `pattern` afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) harness_failure("cannot make " + pattern);
  path_ = pattern;
  if (::mkdir((path_ + "/" + kFolder).c_str(), 0755) != 0)
    harness_failure("cannot make the folder fixture in " + path_);
  reset();
}

ChartScratch::~ChartScratch() {
  // The overload with an error code does not throw for a file system error, which would end the
  // program if it left a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ChartScratch::put_input(const std::string& name, const std::string& bytes) {
  const std::string path = path_ + "/" + name;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // The bytes may still sit in the stream's buffer, so flushing is what brings a failed write to
  // light. The input is listed after that, and check_folder() later compares the file with these
  // bytes.
  if (!file.flush()) harness_failure("cannot write " + path);
  inputs_.emplace_back(name, bytes);
}

// Brings the folder back to its fixtures, whatever the last run did. The inputs of that run are
// forgotten and their files removed, so each run has to put its own again.
void ChartScratch::reset() {
  inputs_.clear();
  std::error_code error;
  for (const std::string& name : names()) {
    if (name != kOldChart && name != kLink && name != kFolder)
      fs::remove_all(path_ + "/" + name, error);
  }
  const std::string link = path_ + "/" + kLink;
  struct stat info;
  // A run may have put a regular file in the link's place, so anything that is not a link is
  // removed and the link made anew. Its target is a bare name, which resolves inside the scratch
  // folder.
  if (::lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
    fs::remove_all(link, error);
    if (::symlink(kOldChart, link.c_str()) != 0) harness_failure("cannot make " + link);
  }
  const std::string old_path = path_ + "/" + kOldChart;
  const int fd = ::open(old_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOldChartMode);
  const std::string_view bytes = kOldChartBytes;
  // The mode given to open() is reduced by the umask and ignored for a file that already exists:
  // under a umask of 077, 0640 would come out as 0600. fchmod() sets the exact bits that
  // check_folder() compares. A short write counts as a failure.
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::fchmod(fd, kOldChartMode) != 0 || ::close(fd) != 0)
    harness_failure("cannot write " + old_path);
}

std::vector<std::string> ChartScratch::names() const {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_))
    found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> confine_charts(const std::vector<std::string>& args,
                                        const std::string& folder) {
  // Dropping the slashes leaves one name directly in the folder: /a/b c.svg becomes abc.svg. An
  // empty path stays empty so that the parser still meets that case, and a path with no usable
  // character becomes chart.svg. One left with dots alone, such as ../.., becomes the folder
  // fixture, so it still names a directory.
  const auto confined_path = [&folder](const std::string& given) -> std::string {
    if (given.empty()) return "";
    std::string name;
    for (char c : given) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')
        name += c;
    }
    name = name.substr(0, 255);
    if (name.empty()) name = "chart.svg";
    if (name.find_first_not_of('.') == std::string::npos) name = kFolder;
    return folder + "/" + name;
  };
  // An argument taken as the value of --svg is itself never read as an
  // option, so each confined name is skipped over.
  std::vector<std::string> confined = args;
  // Reads from `args` and writes to `confined`, so a rewritten path is not looked at again. An
  // option that comes last without its value is left as it is, for the parser to refuse.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--svg" && i + 1 < args.size()) {
      confined[i + 1] = confined_path(args[i + 1]);
      ++i;
    } else if (starts_with(args[i], "--svg=")) {
      confined[i] = "--svg=" + confined_path(args[i].substr(6));
    } else if (args[i] == "--cases" && i + 1 < args.size()) {
      // A cases file is read, never written: kept in the scratch folder too,
      // so that a run never depends on what else the machine holds.
      confined[i + 1] = confined_path(args[i + 1]);
      ++i;
    } else if (starts_with(args[i], "--cases=")) {
      confined[i] = "--cases=" + confined_path(args[i].substr(8));
    }
  }
  return confined;
}

bool is_small_sweep(const std::vector<std::string>& args, std::size_t most, std::size_t cases) {
  // Any FROM:TO:STEP after an equals sign could be a range; the parser
  // works out each of its values before it counts the points of two.
  for (const std::string& arg : args) {
    // Tries every equals sign, because a range may follow the second one: in --a=b=0:10:1 the text
    // after the first gives b=0 as its first part, which is not a number, and the text after the
    // second gives the range.
    for (std::size_t eq = arg.find('='); eq != std::string::npos; eq = arg.find('=', eq + 1)) {
      std::vector<std::string> parts;
      std::string rest = arg.substr(eq + 1);
      for (std::size_t colon; (colon = rest.find(':')) != std::string::npos;) {
        parts.push_back(rest.substr(0, colon));
        rest = rest.substr(colon + 1);
      }
      parts.push_back(rest);
      if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), is_plain_number)) continue;
      const double from = text_to_number(parts[0]), to = text_to_number(parts[1]),
                   step = text_to_number(parts[2]);
      // With `most` at 1000, a range 0:1e9:1 is turned down here, before the parser would list its
      // values. The comparison is negated so that a quotient that is not a number also counts as
      // too large. A step of zero or a reversed range is left to the parser.
      if (step > 0 && from <= to && !((to - from) / step <= static_cast<double>(most)))
        return false;
    }
  }
  const sweep::Parsed parsed = sweep::parse_options(args);
  if (!parsed.request || parsed.request->help) return true;
  // A solved point is counted as 64 plain ones: with `most` at 6400, a solve of 100 points for one
  // case just passes. The product is taken in double, so large counts cannot wrap round to a small
  // one.
  const double weight = parsed.request->solve ? 64 : 1;
  return static_cast<double>(parsed.request->point_count()) * weight * static_cast<double>(cases) <=
         static_cast<double>(most);
}

SweepRun run_confined_sweep(const std::vector<std::string>& args, ChartScratch& scratch,
                            const std::vector<std::pair<std::string, std::string>>& inputs) {
  // The order matters: reset() clears the folder, so the inputs have to be written after it, and
  // both must be done before the tool runs.
  scratch.reset();
  for (const auto& [name, bytes] : inputs) scratch.put_input(name, bytes);
  SweepRun run;
  run.args = confine_charts(args, scratch.path());
  const sweep::Parsed parsed = sweep::parse_options(run.args);
  if (parsed.request && !parsed.request->svg_path.empty()) {
    const std::string& chart = parsed.request->svg_path;
    const std::string folder = scratch.path() + "/";
    // substr() throws when it starts beyond the end, so the start is held to the length of the
    // path; a path that short then fails the prefix test below.
    const std::string name = chart.substr(std::min(folder.size(), chart.size()));
    if (!starts_with(chart, folder) || name.empty() || name.find('/') != std::string::npos ||
        name == "." || name == "..")
      harness_failure("a chart outside the scratch folder: " + chart);
  }
  StringSink out;
  std::ostringstream err;
  run.status = sweep::run_sweep(run.args, out, err);
  run.out = out.text();
  run.err = err.str();
  return run;
}

std::vector<std::string> sweep_faults(const SweepRun& run, const ChartScratch& scratch) {
  std::vector<std::string> faults;
  const sweep::Parsed parsed = sweep::parse_options(run.args);
  const std::string chart = parsed.request ? parsed.request->svg_path : "";
  // The chart that must now be in the folder: only a sweep done draws one.
  const bool drawn = run.status == kExitDone && parsed.request && !parsed.request->help &&
                     !parsed.request->version;
  // With no chart asked for, rfind() gives npos, and adding 1 wraps it to 0, so the name is the
  // empty one that check_folder() takes as no chart.
  const std::string chart_name = drawn ? chart.substr(chart.rfind('/') + 1) : "";
  switch (run.status) {
    case kExitDone:
      if (!parsed.request) {
        faults.push_back("done on a command line that does not parse: " + parsed.error);
        break;
      }
      if (!run.err.empty()) faults.push_back("done with a message: " + shown(run.err));
      if (parsed.request->help) {
        if (run.out != sweep::help_text()) faults.push_back("help that is not the help text");
        break;
      }
      if (parsed.request->version) {
        if (run.out != std::string("nblsweep ") + kVersion + "\n")
          faults.push_back("a version line that is not the version: " + shown(run.out));
        break;
      }
      check_table(run, *parsed.request, faults);
      if (!chart.empty()) {
        bool found = false;
        const std::string& cases = parsed.request->cases_path;
        // A chart may show names from the cases file, and such a name may read like INF, so the
        // text of that file goes along with the check.
        check_chart(chart, faults, cases.empty() ? "" : read_file(cases, found));
      }
      break;
    case kExitUsage:
      check_message(run.status, run.err, "nblsweep: ", faults);
      if (!run.out.empty()) faults.push_back("a refusal with output: " + shown(run.out));
      break;
    case kExitOutputFailed:
      // A string takes every byte of the table: only the chart can fail.
      check_message(run.status, run.err,
                    "nblsweep: cannot write the chart to " + nbl::shown(chart) + ": ", faults);
      if (chart.empty()) faults.push_back("a failed chart without --svg");
      break;
    default:
      faults.push_back("exit status " + std::to_string(run.status));
  }
  // Done whatever the status was. After a refusal or a failed chart the name is empty, so the
  // folder must be just as it was before the run.
  check_folder(scratch, chart_name, faults);
  return faults;
}

// Makes a line that can be pasted into a shell. An argument of plain characters stands as it is;
// any other, the empty one included, goes in single quotes.
std::string command_line(const std::vector<std::string>& args) {
  std::string line;
  for (const std::string& arg : args) {
    if (!line.empty()) line += ' ';
    const bool plain = !arg.empty() && std::all_of(arg.begin(), arg.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) ||
             std::string_view("-_.,:=+/@%").find(c) != std::string_view::npos;
    });
    if (plain) {
      line += arg;
      continue;
    }
    line += '\'';
    for (char c : arg) {
      const unsigned char u = static_cast<unsigned char>(c);
      if (c == '\'') {
        // A quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
        // added and the quoting opened again: it's becomes 'it'\''s'.
        line += "'\\''";
      } else if (std::isprint(u)) {
        line += c;
      } else {
        char hex[8];
        // An unprintable byte is shown as text, a newline as \x0A, which keeps the report on one
        // line; an argument with such a byte does not come back unchanged from the shell.
        std::snprintf(hex, sizeof hex, "\\x%02X", u);
        line += hex;
      }
    }
    line += '\'';
  }
  return line;
}

}  // namespace nbl::testing
