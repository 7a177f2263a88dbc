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
#include "zone/one_zone.h"
#include "zone/range_table.h"
#include "zone/ship_setup.h"
#include "zone/zone_chart.h"
#include "zone/zone_description.h"
#include "zone/zone_options.h"
#include "zone/zone_pairs.h"
#include "zone/zone_runs.h"
#include "zone/zone_summary.h"
#include "zone/zone_table.h"

namespace nbl::zone {

namespace {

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
  const ZoneWork work = zone_work(z, !r.summary || chart_sink, r.summary || chart_sink, r.jobs);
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
    if (!r.ships_path.empty() || !r.guns_path.empty()) return run_pairs(r, out, err, env);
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
    if (error.empty()) error = sample_zone(z);
    if (!error.empty()) {
      err << "nblzone: " << error << "\n";
      return kExitUsage;
    }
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
