// The zone: options, ship and range table checked before anything is written,
// then every range run and written as a CSV row, or summed up; optionally
// drawn.
#include "zone/zone.h"

#include <memory>

#include "charts/chart_file.h"
#include "console/block_buffer.h"
#include "console/exit_status.h"
#include "console/number_text.h"
#include "console/shown_text.h"
#include "console/tool_frame.h"
#include "model/coefficient_tables.h"
#include "zone/range_table.h"
#include "zone/ship_setup.h"
#include "zone/zone_chart.h"
#include "zone/zone_description.h"
#include "zone/zone_options.h"
#include "zone/zone_runs.h"
#include "zone/zone_summary.h"
#include "zone/zone_table.h"

namespace nbl::zone {

namespace {

// Everything a run of the tool works from, once checked.
struct Zone {
  const ZoneRequest& request;
  ShipSetup setup;
  std::vector<RangeRow> table;
  CoefficientTables tables;
};

// The message of a step giving too many ranges (a chart keeps every one, so
// it takes fewer), or "". A table's limits are always refined every 10
// yards: its ranges span less than ten million.
static_assert(kRangeLimit / 10 <= static_cast<long>(kMaxRefinedRanges));
std::string check_span(const ZoneRequest& r, const std::vector<RangeRow>& table) {
  const double span = table.back().range - table.front().range;
  if (r.step && span / *r.step + 1 > static_cast<double>(kMaxRanges)) {
    return "--step " + shown(r.step_text) + ": more than " + std::to_string(kMaxRanges) +
           " ranges in " + shown(r.range_table);
  }
  if (r.step && !r.svg_path.empty() && span / *r.step + 1 > static_cast<double>(kMaxChartRanges)) {
    return "--step " + shown(r.step_text) + ": more than " + std::to_string(kMaxChartRanges) +
           " ranges in " + shown(r.range_table) + " for a chart (--svg)";
  }
  return "";
}

// The message of a step so small that two of its ranges are the same
// single-precision number, as the tables would print them, or "".
std::string check_apart(const ZoneRequest& r, const RangeSamples& samples) {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const float before = static_cast<float>(samples.range(i - 1));
    if (static_cast<float>(samples.range(i)) > before) continue;
    return "--step " + shown(r.step_text) + ": the ranges " + format_number(before) + " and " +
           format_number(static_cast<float>(samples.range(i))) + " " + range_unit(r.inputs.metric) +
           " are the same single-precision number (take a larger step)";
  }
  return "";
}

// The lines of `text` ended in CR LF.
std::string with_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 40);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The table or the summary on `out`, and the chart when asked for; throws
// OutputFailed for `out` and ChartFailed for the chart.
void write_zone(const Zone& z, OutputSink& out, const ZoneEnvironment& env) {
  const ZoneRequest& r = z.request;
  // Made before anything is written: a chart that cannot be written stops
  // the tool before its table.
  std::unique_ptr<charts::ChartFile> chart_file;
  if (!r.svg_path.empty() && env.chart == nullptr)
    chart_file = std::make_unique<charts::ChartFile>(r.svg_path);
  OutputSink* const chart_sink = chart_file ? &chart_file->sink() : env.chart;

  // The table goes out as its rows are made; the chart keeps them, the
  // summary only where the verdicts change. The summary alone needs no
  // thickness solved.
  ZoneWork work;
  work.tables = &z.tables;
  work.ship = &z.setup.ship;
  work.table = &z.table;
  work.step = r.step;
  work.with_tpen = !r.summary || chart_sink;
  work.with_points = r.summary || chart_sink;
  work.jobs = r.jobs;
  std::vector<ZoneRow> rows;
  const TableLayout layout{r.form.format, r.form.crlf, r.inputs.metric};
  BlockBuffer table(out);
  if (!r.summary) table.append(table_header(layout));
  std::string text;
  const ZoneResult result = run_zone_ranges(work, [&](const ZoneRow& row) {
    if (!r.summary) {
      text.clear();
      append_table_row(text, layout, row);
      table.append(text);
      if (env.row) env.row(row);
    }
    if (chart_sink) rows.push_back(row);
  });
  const std::vector<RangePoint>& points = result.points;
  const ZoneLimits& limits = result.limits;
  if (r.summary) {
    const SummaryInputs in{shell_text(z.setup.projectile, r.inputs.metric),
                           target_text(z.setup.ship, r.inputs.metric),
                           visible(r.range_table),
                           r.step_text,
                           &z.setup.ship,
                           r.inputs.metric};
    std::string summary = zone_summary(in, points, limits);
    if (r.form.crlf) summary = with_crlf(summary);
    table.append(summary);
  }
  table.flush();
  if (!chart_sink) return;
  ZoneChart chart;
  chart.title = chart_title(z.setup.projectile, z.setup.ship, r.inputs.metric);
  chart.fixed_inputs = given_inputs(r.inputs, z.setup.projectile, z.setup.ship);
  chart.ship = &z.setup.ship;
  chart.metric = r.inputs.metric;
  try {
    write_zone_chart(chart, rows, points, limits, *chart_sink);
  } catch (const OutputFailed& failed) {
    throw charts::ChartFailed(failed.error);
  }
  if (chart_file) chart_file->commit();
}

}  // namespace

int run_zone(const std::vector<std::string>& args, OutputSink& out, std::ostream& err,
             const ZoneEnvironment& env) {
  const ZoneParsed parsed = parse_zone_options(args);
  if (!parsed.request) {
    err << "nblzone: " << parsed.error << "\n";
    return kExitUsage;
  }
  const ZoneRequest& r = *parsed.request;
  try {
    if (const std::optional<int> answered =
            answer_help_or_version(r.help, r.version, "nblzone", zone_help_text, out))
      return *answered;
    Zone z{r, set_up_ship(r), {}, {}};
    std::string error = z.setup.error;
    if (error.empty() && !r.svg_path.empty() && charts::is_same_file(r.svg_path, r.range_table))
      error = "--svg " + shown(r.svg_path) + " is the range table --range-table " +
              shown(r.range_table) + ": the chart would replace it (name another file)";
    if (error.empty()) {
      RangeTableRead read =
          env.range_table_text
              ? range_rows_of_text(*env.range_table_text, r.range_table, r.inputs.metric)
              : read_range_table(r.range_table, r.inputs.metric);
      error = read.error;
      z.table = std::move(read.rows);
    }
    if (error.empty()) error = check_span(r, z.table);
    if (!error.empty()) {
      err << "nblzone: " << error << "\n";
      return kExitUsage;
    }
    if (const std::string apart = check_apart(r, RangeSamples(z.table, r.step)); !apart.empty()) {
      err << "nblzone: " << apart << "\n";
      return kExitUsage;
    }
    fill_thickness_and_covering_tables(z.tables);
    fill_obliquity_tables(z.tables);
    write_zone(z, out, env);
    return kExitDone;
  } catch (const OutputFailed& failed) {
    err << "nblzone: cannot write the output: " << failed.what() << "\n";
  } catch (const charts::ChartFailed& failed) {
    err << "nblzone: cannot write the chart to " << shown(r.svg_path) << ": " << failed.what()
        << "\n";
  }
  return kExitOutputFailed;
}

}  // namespace nbl::zone
