// The sweep's and the zone's outputs from the library: the request made into
// the tools' command line and run by the tools' own code, the charts and the
// range table handed over as text.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "inputs/input_values.h"
#include "inputs/naming.h"
#include "library/state.h"
#include "nbl/calculator.h"
#include "sweep/options.h"
#include "sweep/sweep.h"
#include "tables/csv_writer.h"
#include "zone/zone.h"
#include "zone/zone_table.h"

namespace nbl {

namespace {

using detail::fault;
using inputs::number_given_text;

// The tool's one line without its name, as a fault.
Fault tool_fault(const std::string& tool, const std::string& err, int status) {
  // The prefix goes only when the text starts with the tool's name, a colon and a space: for
  // nblsweep that is 10 characters. A shorter or different text compares unequal and stays whole.
  std::string message = err;
  if (message.compare(0, tool.size() + 2, tool + ": ") == 0) message.erase(0, tool.size() + 2);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  // Of the failing statuses, only kExitOutputFailed becomes an Output fault; any other is reported
  // as a fault in the request.
  return fault(status == kExitOutputFailed ? Fault::Kind::Output : Fault::Kind::Request, message);
}

// Only departures from the defaults are written, so a plain request adds nothing to the command
// line.
void add_form(std::vector<std::string>& args, Format format, bool crlf) {
  if (format == Format::Jsonl) args.insert(args.end(), {"--format", "jsonl"});
  if (crlf) args.emplace_back("--crlf");
}

// A shell word: as it is when a shell reads it so, else in single quotes.
std::string shell_word(const std::string& word) {
  // The emptiness test is needed because find_first_not_of finds nothing in an empty word either;
  // unquoted, such an argument would vanish from the command line.
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789-_=:.,+/") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  // A single quote can't stand inside single quotes, so each one closes the quoting, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The range table as CSV text, from its columns.
std::string table_text(const std::vector<TableColumn>& columns) {
  // The longest column sets the number of rows. A column with texts is written from them and its
  // numbers are ignored.
  std::string text;
  std::size_t rows = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c) text += ',';
    tables::append_csv_cell(text, columns[c].name);
    rows = std::max(rows,
                    columns[c].texts.empty() ? columns[c].numbers.size() : columns[c].texts.size());
  }
  text += '\n';
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // The comma comes before the test for a value, so a column that has run out leaves an empty
      // cell and later columns keep their place. With columns of 2 and 1 values, the second row
      // ends in a comma.
      if (c) text += ',';
      const TableColumn& column = columns[c];
      if (!column.texts.empty()) {
        if (r < column.texts.size()) tables::append_csv_cell(text, column.texts[r]);
      } else if (r < column.numbers.size()) {
        text += number_given_text(column.numbers[r]);
      }
    }
    text += '\n';
  }
  return text;
}

// Thickness is always passed; quality and elongation only when set. The name is also the stem of
// the other options, as in --belt, --belt-quality and --belt-elongation.
void add_plate(std::vector<std::string>& args, const char* name, const Plate& plate) {
  const std::string n = name;
  args.insert(args.end(), {"--" + n, number_given_text(plate.thickness)});
  if (plate.quality)
    args.insert(args.end(), {"--" + n + "-quality", number_given_text(*plate.quality)});
  if (plate.elongation)
    args.insert(args.end(), {"--" + n + "-elongation", number_given_text(*plate.elongation)});
}

}  // namespace

// Both Calculator::sweep and sweep_command_line take their arguments from here, so the line shown
// and the run made cannot drift apart. The axes keep the order of r.vary, which decides which
// input varies slower.
std::vector<std::string> sweep_arguments(const SweepRequest& r) {
  std::vector<std::string> args = r.inputs.options();
  for (const Axis& a : r.vary)
    args.insert(args.end(),
                {"--vary", a.name + "=" + number_given_text(a.from) + ":" +
                               number_given_text(a.to) + ":" + number_given_text(a.step)});
  if (r.solve)
    args.insert(args.end(), {"--solve", *r.solve == Solved::Thickness ? "thickness" : "obliquity"});
  add_form(args, r.format, r.crlf);
  if (r.chart) args.insert(args.end(), {"--svg", "chart.svg"});
  if (r.jobs > 0) args.insert(args.end(), {"--jobs", std::to_string(r.jobs)});
  return args;
}

// Quoting is applied here and not in sweep_arguments, because the library's own run passes the
// arguments on without a shell.
std::string sweep_command_line(const SweepRequest& r) {
  std::string line = "nblsweep";
  for (const std::string& arg : sweep_arguments(r)) line += " " + shell_word(arg);
  return line;
}

std::vector<std::string> zone_arguments(const ZoneRequest& r, bool summary) {
  std::vector<std::string> args = r.projectile.options();
  // An empty name is replaced so that the option still has a value, as when the table is given as
  // text or columns.
  args.insert(args.end(), {"--range-table", r.range_table.empty() ? "range_table" : r.range_table});
  if (r.belt) add_plate(args, "belt", *r.belt);
  if (r.belt_incline != 0)
    args.insert(args.end(), {"--belt-incline", number_given_text(r.belt_incline)});
  if (r.plan_angle != 0) args.insert(args.end(), {"--plan-angle", number_given_text(r.plan_angle)});
  if (r.deck) add_plate(args, "deck", *r.deck);
  if (r.step) args.insert(args.end(), {"--step", number_given_text(*r.step)});
  // The summary form drops the request's format, line ending and chart, whatever they are set to.
  if (summary) {
    args.emplace_back("--summary");
  } else {
    add_form(args, r.format, r.crlf);
    if (r.chart) args.insert(args.end(), {"--svg", "chart.svg"});
  }
  return args;
}

std::string zone_command_line(const ZoneRequest& r, bool summary) {
  std::string line = "nblzone";
  for (const std::string& arg : zone_arguments(r, summary)) line += " " + shell_word(arg);
  return line;
}

// Turns a run over arrays into the equivalent sweep, or returns the one fault for anything a sweep
// could not reproduce exactly. Each array must vary along a single dimension, rise evenly and
// match the points the sweep's own parser makes of its range.
Result<SweepRequest> sweep_of(const RunsRequest& r, bool chart) {
  const Fault not_a_grid = fault(
      Fault::Kind::Request,
      "a chart draws one or two inputs, each varied in even steps from its first value up along "
      "a dimension of its own, as nblsweep --vary varies them");
  if (r.arrays.empty() || r.arrays.size() > 2) return not_a_grid;
  SweepRequest s;
  s.inputs = r.fixed;
  s.solve = r.solve;
  s.chart = chart;
  s.jobs = r.jobs;
  std::size_t dimensions = 0;
  for (const ArrayInput& a : r.arrays) dimensions = std::max(dimensions, a.shape.size());
  std::vector<std::size_t> along;
  for (const ArrayInput& a : r.arrays) {
    // The one dimension of more than one element, counted from the last.
    std::size_t count = 0, dimension = 0;
    for (std::size_t d = 0; d < a.shape.size(); ++d) {
      // Shapes are aligned at their last dimension. With shapes {3,1} and {4}, dimensions is 2:
      // the first array varies along 0 and the second along 0 + 2 - 1 = 1.
      if (a.shape[d] > 1) ++count, dimension = d + dimensions - a.shape.size();
    }
    // Passing this means n will be at least 2, so the division by n - 1 below is never by zero. A
    // scalar has a count of 0 and is refused.
    if (count != 1) return not_a_grid;
    along.push_back(dimension);
    std::size_t n = 1;
    std::ptrdiff_t stride = 1;
    for (std::size_t d = 0; d < a.shape.size(); ++d) {
      if (a.shape[d] > 1) {
        n = a.shape[d];
        if (!a.strides.empty()) stride = a.strides[d];
      }
    }
    // The stride counts elements, not bytes, and may be negative; the cast to a signed type keeps
    // the product from wrapping.
    const double first = a.data[0], last = a.data[static_cast<std::ptrdiff_t>(n - 1) * stride];
    const double step = (last - first) / static_cast<double>(n - 1);
    // Written as a negation so that a NaN step is refused along with constant and falling arrays.
    if (!(step > 0)) return not_a_grid;
    // The sweep's own points of that range are the array's values, as the dialog types them.
    const inputs::Input* input = inputs::find_named_input(a.name, r.fixed.state().set.naming);
    if (input == nullptr) return not_a_grid;
    // The range goes through text and the sweep's parser, so any rounding on that path is part of
    // the comparison.
    std::vector<std::string> vary = {
        "--vary", std::string(input->name) + "=" + number_given_text(first) + ":" +
                      number_given_text(last) + ":" + number_given_text(step)};
    if (r.fixed.units() == Units::Metric) vary.emplace_back("--metric");
    const sweep::Parsed parsed = sweep::parse_options(vary);
    if (!parsed.request || parsed.request->axes[0].count != n) return not_a_grid;
    const bool metric = r.fixed.units() == Units::Metric;
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<float> typed =
          inputs::typed_number(*input, a.data[static_cast<std::ptrdiff_t>(i) * stride], metric);
      // Values 1, 2, 4 give a step of 1.5 and a sweep point of 2.5 in the middle, so they are
      // refused here although first, last and count agree.
      if (!typed || *typed != parsed.request->axes[0].values[i]) return not_a_grid;
    }
    s.vary.push_back({a.name, first, last, step});
  }
  // The first varied input is the slower one.
  if (along.size() == 2) {
    // Two arrays along the same dimension are paired element by element, which is not the grid of
    // combinations a sweep runs.
    if (along[0] == along[1]) return not_a_grid;
    if (along[0] > along[1]) std::swap(s.vary[0], s.vary[1]);
  }
  // The names as the sweep's options have them.
  for (Axis& a : s.vary) {
    for (const InputInfo& info : input_table()) {
      if (info.keyword == a.name) a.name = info.name;
    }
  }
  return s;
}

Result<SweepOutput> Calculator::sweep(const SweepRequest& r) const {
  StringSink table, chart;
  std::ostringstream err;
  sweep::SweepEnvironment env;
  env.chart = &chart;
  const int status = sweep::run_sweep(sweep_arguments(r), table, err, env);
  if (status != kExitDone) return tool_fault("nblsweep", err.str(), status);
  return SweepOutput{table.text(), chart.text()};
}

// Runs the tool twice on the same range table: first for the table, chart and rows, then for the
// summary. A failure in either returns a fault and none of the output.
Result<ZoneOutput> Calculator::zone(const ZoneRequest& r) const {
  std::optional<std::string> text = r.range_table_text;
  // Columns take precedence over text when both are given. The environment below points into this
  // local, so it must outlive both runs.
  if (r.range_table_columns) text = table_text(*r.range_table_columns);
  const bool metric = r.projectile.units() == Units::Metric;
  ZoneOutput out;
  out.columns.names = zone::column_names({tables::OutputFormat::Csv, false, metric});
  // Both lists get a slot for every column, so one index serves both; the slot of the other kind
  // stays empty.
  out.columns.numbers.resize(out.columns.names.size());
  out.columns.words.resize(out.columns.names.size());
  zone::ZoneEnvironment env;
  if (text) env.range_table_text = &*text;
  StringSink table, chart, summary;
  env.chart = &chart;
  const zone::TableLayout layout{tables::OutputFormat::Csv, false, metric};
  const std::vector<bool> words = zone::verdict_columns();
  env.row = [&](const zone::ZoneRow& row) {
    const std::vector<zone::ZoneCell> cells = zone::row_cells(layout, row);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // A missing cell still adds an entry, an empty word or a NaN, so that entry r of every
      // filled column belongs to the same row.
      if (words[c]) {
        out.columns.words[c].push_back(cells[c].word.value_or(""));
      } else {
        out.columns.numbers[c].push_back(
            cells[c].number.value_or(std::numeric_limits<float>::quiet_NaN()));
      }
    }
  };
  std::ostringstream err;
  int status = zone::run_zone(zone_arguments(r), table, err, env);
  if (status != kExitDone) return tool_fault("nblzone", err.str(), status);
  // Without clearing these, the second run could add its rows and chart to those already
  // collected.
  env.chart = nullptr;
  env.row = nullptr;
  status = zone::run_zone(zone_arguments(r, true), summary, err, env);
  if (status != kExitDone) return tool_fault("nblzone", err.str(), status);
  out.table = table.text();
  out.summary = summary.text();
  out.svg = chart.text();
  return out;
}

}  // namespace nbl
