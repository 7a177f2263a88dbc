// The zone tool in-process on a scratch range table, and the checks of its
// status, messages, table or summary, chart and folder.
#include "support/zone_checks.h"

#include <algorithm>
#include <sstream>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "console/version.h"
#include "support/json_line.h"
#include "support/session_checks.h"
#include "support/text_checks.h"
#include "tables/csv_reader.h"
#include "zone/pairs_table.h"
#include "zone/range_table.h"
#include "zone/zone.h"
#include "zone/zone_options.h"
#include "zone/zone_table.h"

namespace nbl::testing {

// Runs the zone tool on a table put into a scratch folder and judges what the run leaves behind.
// run_confined_zone prepares the folder, points the file options at the table and keeps the
// arguments as run; zone_faults parses those again to learn what was asked, then picks its checks
// by exit status and request. The chart and the folder are read from disk, so the folder must stay
// untouched between the two calls. is_small_zone resets the folder as well and therefore belongs
// before a run, not between it and its checks.
const char* const kRangeTableName = "table.csv";

namespace {

// Any other word in a verdict column is reported as a fault, so a verdict added to the tool must
// be added here too.
const char* const kZoneVerdicts[] = {"none",    "base-first", "nose-first",       "impossible",
                                     "guarded", "beyond-80",  "beyond-6-calibers"};

// Splits at the line end that was asked for: with "\r\n", a lone "\n" stays inside its record,
// where check_output finds it as a control character. A final line end opens no further record, so
// "a\nb\n" gives two.
std::vector<std::string> records_of(const std::string& out, const std::string& line_end) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find(line_end, at);
    if (end == std::string::npos) {
      records.push_back(out.substr(at));
      break;
    }
    records.push_back(out.substr(at, end - at));
    at = end + line_end.size();
  }
  return records;
}

bool is_cell_of(const std::string& column, const std::string& cell) {
  // A value that could not be given is an empty cell, but these three columns must be filled in
  // every row.
  if (cell.empty()) return column != "range" && column != "velocity" && column != "fall";
  // Matched as a part of the heading, so that one rule serves every column whose name contains the
  // word.
  if (column.find("VERDICT") != std::string::npos)
    return std::find(std::begin(kZoneVerdicts), std::end(kZoneVerdicts), cell) !=
           std::end(kZoneVerdicts);
  if (column == "IMMUNE") return cell == "0" || cell == "1";
  return is_plain_number(cell) && !names_non_finite(cell);
}

// The CSV table of many ships and guns: its header, then rows of its
// columns, each range a plain number or empty.
void check_pairs_table(const zone::ZoneRequest& r, const std::string& out,
                       std::vector<std::string>& faults) {
  const tables::CsvRead read = tables::read_whole_csv_text(out, "output");
  const zone::PairsLayout layout{r.form, r.inputs.metric};
  if (!read.table || !starts_with(out, zone::pairs_header(layout)) || read.table->rows.empty()) {
    faults.push_back("a table of ships and guns without its header and a row: " + shown(out));
    return;
  }
  for (const tables::CsvRow& row : read.table->rows) {
    // Cells are taken by index, so the layout must keep at least seven columns with its numbers in
    // the fourth to the seventh; the three before them are not judged here.
    for (std::size_t c = 3; c < 7; ++c) {
      const std::string& cell = row.cells[c];
      if (!cell.empty() && (!is_plain_number(cell) || names_non_finite(cell))) {
        faults.push_back("line " + std::to_string(row.line) + ", column " +
                         read.table->header.columns[c] + ": " + shown(cell));
        return;
      }
    }
  }
}

void check_output(const ZoneRun& run, const zone::ZoneRequest& r,
                  std::vector<std::string>& faults) {
  const std::string& out = run.out;
  const std::string line_end = r.form.crlf ? "\r\n" : "\n";
  // Tested first, since the split below would take a last line without its end as an ordinary
  // record.
  if (out.empty() || !ends_with(out, line_end)) {
    faults.push_back("the output does not end with its line end: " + shown(out));
    return;
  }
  // Noted without a return: the checks below still run and may name the exact cell.
  if (names_non_finite(out)) faults.push_back("INF or NAN in the output");
  const std::vector<std::string> records = records_of(out, line_end);
  for (const std::string& record : records) {
    if (holds_control_character(record)) {
      faults.push_back("a control character in the output line " + shown(record));
      return;
    }
  }
  // Either file turns the output into one of many ships and guns, with a title and headings of its
  // own.
  const bool pairs = !r.ships_path.empty() || !r.guns_path.empty();
  if (r.summary && pairs) {
    // A title, the headings and a row at least.
    if (records.size() < 4 || !starts_with(records[0], "Immune zones, in "))
      faults.push_back("a summary of ships and guns without its title and rows: " + shown(out));
    return;
  }
  if (r.summary) {
    // The ship and the table first (each wrapped to the screen), then the zone.
    const bool zones = records.size() >= 4 &&
                       std::any_of(records.begin() + 2, records.end(),
                                   [](const auto& r) { return starts_with(r, "Immune zone"); });
    if (!zones) faults.push_back("a summary without its zones: " + shown(out));
    return;
  }
  // Stands before the test for pairs, so that JSON lines of ships and guns are not read as CSV.
  if (r.form.format == tables::OutputFormat::Jsonl) {
    for (const std::string& record : records) {
      if (!read_json_object(record).object) {
        faults.push_back("a line that is not one JSON object: " + shown(record));
        return;
      }
    }
    return;
  }
  if (pairs) {
    check_pairs_table(r, out, faults);
    return;
  }
  // The header comes from the tool's own function and ends with a line end, which the records no
  // longer have; it is cut off before they are compared.
  std::string header = zone::table_header({r.form.format, r.form.crlf, r.inputs.metric});
  header.erase(header.size() - line_end.size());
  if (records.size() < 2 || records[0] != header) {
    faults.push_back("a table without its header and a row: " + shown(out));
    return;
  }
  std::vector<std::string> columns;
  std::istringstream names(header);
  for (std::string name; std::getline(names, name, ',');) columns.push_back(name);
  for (std::size_t n = 1; n < records.size(); ++n) {
    std::vector<std::string> cells;
    std::size_t at = 0;
    // Cut by hand because std::getline drops an empty last cell: "1,2," must count as three cells,
    // not two.
    for (std::size_t comma; (comma = records[n].find(',', at)) != std::string::npos; at = comma + 1)
      cells.push_back(records[n].substr(at, comma - at));
    cells.push_back(records[n].substr(at));
    // Must hold before the loop below, which uses the index of a cell for the columns as well.
    if (cells.size() != columns.size()) {
      faults.push_back("row " + std::to_string(n) +
                       " does not fit the header: " + shown(records[n]));
      return;
    }
    for (std::size_t c = 0; c < cells.size(); ++c) {
      if (!is_cell_of(columns[c], cells[c])) {
        faults.push_back("row " + std::to_string(n) + ", column " + columns[c] + ": " +
                         shown(cells[c]));
        return;
      }
    }
  }
}

// The arguments with the charts confined, and every range table, ships file
// and guns file the scratch file; a range table put first when none is given
// and no guns file either.
std::vector<std::string> confined_zone_args(const std::vector<std::string>& args,
                                            const ChartScratch& scratch) {
  // The charts are confined first; the loop below then changes only the options that name input
  // files.
  std::vector<std::string> confined = confine_charts(args, scratch.path());
  const std::string path = scratch.path() + "/" + kRangeTableName;
  bool given = false;
  for (std::size_t i = 0; i < confined.size(); ++i) {
    for (const std::string option : {"--range-table", "--ships", "--guns"}) {
      // A ships file brings no guns, so it does not count as given and the range table is still
      // put in front.
      const bool file = option != "--ships";
      if (confined[i] == option && i + 1 < confined.size()) {
        // Moves on to the value and replaces it, so a value that itself looks like an option is
        // not examined as one: in "--guns --ships" the second word becomes the path.
        confined[++i] = path;
        given = given || file;
        break;
      }
      if (starts_with(confined[i], option + "=")) {
        confined[i] = option + "=" + path;
        given = given || file;
        break;
      }
    }
  }
  // Put in front because at the end it could follow an option that still lacks its value: after a
  // last "--ships", the word "--range-table" would stand in the value's place.
  if (!given) confined.insert(confined.begin(), {"--range-table", path});
  return confined;
}

}  // namespace

ZoneRun run_confined_zone(const std::vector<std::string>& args, ChartScratch& scratch,
                          const std::string& table) {
  // The reset comes before the table is put in, as it takes the folder back to its fixtures alone.
  scratch.reset();
  scratch.put_input(kRangeTableName, table);
  ZoneRun run;
  run.args = confined_zone_args(args, scratch);
  // Asks the tool's own parser where the chart would go, so the test does not rest on
  // confine_charts having recognised every spelling of the option.
  const zone::ZoneParsed parsed = zone::parse_zone_options(run.args);
  if (parsed.request && !parsed.request->svg_path.empty() &&
      !starts_with(parsed.request->svg_path, scratch.path() + "/"))
    std::abort();  // a chart the confinement missed: never written outside
  StringSink out;
  std::ostringstream err;
  run.status = zone::run_zone(run.args, out, err);
  run.out = out.text();
  run.err = err.str();
  return run;
}

std::vector<std::string> zone_faults(const ZoneRun& run, const ChartScratch& scratch) {
  std::vector<std::string> faults;
  const zone::ZoneParsed parsed = zone::parse_zone_options(run.args);
  const std::string chart = parsed.request ? parsed.request->svg_path : "";
  // Help and version are answered without a zone, so no chart is expected even when --svg is
  // given.
  const bool answered = parsed.request && (parsed.request->help || parsed.request->version);
  // A chart may exist only after a finished run. In every other case check_folder is told of none,
  // and a new file in the folder becomes a fault.
  const bool drawn = run.status == kExitDone && parsed.request && !answered && !chart.empty();
  switch (run.status) {
    case kExitDone:
      // With no request there is nothing to compare the output with; the break still leads to the
      // check of the folder.
      if (!parsed.request) {
        faults.push_back("done on a command line that does not parse: " + parsed.error);
        break;
      }
      if (!run.err.empty()) faults.push_back("done with a message: " + shown(run.err));
      if (parsed.request->help) {
        if (run.out != zone::zone_help_text()) faults.push_back("help that is not the help text");
        break;
      }
      if (parsed.request->version) {
        if (run.out != std::string("nblzone ") + kVersion + "\n")
          faults.push_back("a version line that is not the version: " + shown(run.out));
        break;
      }
      check_output(run, *parsed.request, faults);
      if (drawn) check_chart(chart, faults);
      break;
    case kExitUsage:
      check_message(run.status, run.err, "nblzone: ", faults);
      if (!run.out.empty()) faults.push_back("a refusal with output: " + shown(run.out));
      break;
    case kExitOutputFailed:
      // The path must appear in the message as shown() writes it, not as it was typed.
      check_message(run.status, run.err,
                    "nblzone: cannot write the chart to " + nbl::shown(chart) + ": ", faults);
      if (chart.empty()) faults.push_back("a failed chart without --svg");
      break;
    default:
      faults.push_back("exit status " + std::to_string(run.status));
  }
  // check_folder wants the bare name: "/tmp/x/chart.svg" becomes "chart.svg".
  check_folder(scratch, drawn ? chart.substr(chart.rfind('/') + 1) : "", faults);
  return faults;
}

bool is_small_zone(const std::vector<std::string>& args, ChartScratch& scratch,
                   const std::string& table, std::size_t most) {
  scratch.reset();
  scratch.put_input(kRangeTableName, table);
  // Confined just as run_confined_zone does it, so that the size judged is that of the run to
  // come.
  const zone::ZoneParsed parsed = zone::parse_zone_options(confined_zone_args(args, scratch));
  // Refused, or answered without a zone (--help, --version).
  if (!parsed.request || parsed.request->help || parsed.request->version) return true;
  // Written as a negation so that a NAN step is caught along with zero and negative ones; the
  // division below then sees only steps above zero.
  if (parsed.request->step && !(*parsed.request->step > 0)) return true;
  // Ships and guns from the file: its parts or guns against a table that is
  // the same file, or the tables its rows name; a short file, then.
  if (!parsed.request->ships_path.empty() || !parsed.request->guns_path.empty())
    return std::count(table.begin(), table.end(), '\n') <= 16;
  const zone::RangeTableRead read =
      zone::read_range_table(scratch.path() + "/" + kRangeTableName, parsed.request->inputs.metric);
  // front() and back() below need at least one row.
  if (read.rows.empty()) return true;
  const double span = read.rows.back().range - read.rows.front().range;
  // One sample per step and one for the start: a span of 20000 at a step of 100 gives 201. Without
  // a step, each row of the table is a sample.
  const double samples = parsed.request->step ? span / *parsed.request->step + 1
                                              : static_cast<double>(read.rows.size());
  // The ranges refined every 10 yards run no solve: some 30 of them cost
  // what one sampled range does.
  const bool refined = parsed.request->summary || !parsed.request->svg_path.empty();
  // With the same span of 20000, a summary or a chart adds 20000 / 10 / 32 = 62.5, so 201 samples
  // weigh 263.5: over a limit of 250 that the plain table would meet.
  return samples + (refined ? span / 10 / 32 : 0) <= static_cast<double>(most);
}

}  // namespace nbl::testing
