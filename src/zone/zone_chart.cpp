// The diagram through the sweep's line chart: the zones shaded from IMMUNE,
// in the colour of a plate that stops the shell, never from the curves, whose
// crossing need not be where the verdicts change.
#include "zone/zone_chart.h"

#include <limits>

#include "console/number_text.h"
#include "sweep/metric_units.h"
#include "sweep/svg_chart.h"
#include "zone/zone_options.h"

namespace nbl::zone {

namespace {

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

std::string number(double value) { return format_number(static_cast<float>(value)); }

// A thickness in the chart's unit: inches, or mm as the table has them.
float thickness(float inches, bool metric) {
  return metric ? sweep::metric_value(inches, sweep::PageUnit::Length) : inches;
}

// A plate's TPEN at every range; a gap where it has none.
std::vector<float> thickness_curve(const std::vector<ZoneRow>& rows,
                                   std::optional<PlateRun> ZoneRow::*plate, bool metric) {
  std::vector<float> ys;
  ys.reserve(rows.size());
  for (const ZoneRow& row : rows) {
    const std::optional<PlateRun>& run = row.*plate;
    ys.push_back(run && run->TPEN ? thickness(*run->TPEN, metric) : kNone);
  }
  return ys;
}

}  // namespace

void write_zone_chart(const ZoneChart& chart, const std::vector<ZoneRow>& rows,
                      const std::vector<RangePoint>& points, const ZoneLimits& limits,
                      OutputSink& sink) {
  sweep::LineChart c;
  c.title = chart.title;
  c.fixed_inputs = chart.fixed_inputs;
  const bool metric = chart.metric;
  c.x_title = std::string("Range (") + range_unit(metric) + ")";
  c.y_title = metric ? "Plate thickness (mm)" : "Plate thickness (inches)";
  const std::string unit = metric ? " mm" : " in";
  for (const ZoneRow& row : rows) c.xs.push_back(static_cast<float>(row.sample.range));
  const Ship& ship = *chart.ship;
  if (ship.belt) {
    c.curves.push_back({{"belt-tpen", "stroke:#1f4e9c;stroke-width:2.4", "Belt penetrated up to",
                         "BELTTPEN, at its obliquity"},
                        thickness_curve(rows, &ZoneRow::belt, metric)});
    c.levels.push_back({{"belt-plate", "stroke:#1f4e9c;stroke-width:1.6;stroke-dasharray:8 4",
                         "Belt " + number(thickness(ship.belt->T, metric)) + unit, ""},
                        thickness(ship.belt->T, metric)});
  }
  if (ship.deck) {
    c.curves.push_back({{"deck-tpen", "stroke:#a0522d;stroke-width:2.4", "Deck penetrated up to",
                         "DECKTPEN, at its obliquity"},
                        thickness_curve(rows, &ZoneRow::deck, metric)});
    c.levels.push_back({{"deck-plate", "stroke:#a0522d;stroke-width:1.6;stroke-dasharray:8 4",
                         "Deck " + number(thickness(ship.deck->T, metric)) + unit, ""},
                        thickness(ship.deck->T, metric)});
  }
  for (const ZoneLimits::Zone& z : limits.zones)
    c.stretches.push_back(
        {z.from, z.to, Verdict::None,
         "immune " + number(z.from) + "-" + number(z.to) + (metric ? " m" : " yd")});
  bool guarded = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].state.guarded) continue;
    std::size_t j = i;
    while (j + 1 < points.size() && points[j + 1].state.guarded) ++j;
    c.stretches.push_back({points[i].range, points[j].range, Verdict::Guarded, ""});
    guarded = true;
    i = j;
  }
  c.shades_heading = "Ranges";
  c.shades.push_back({Verdict::None, "Immune zone", "no plate completely penetrated"});
  if (guarded) c.shades.push_back({Verdict::Guarded, "No verdict", "guarded: not immune"});
  c.count = std::to_string(rows.size()) + (rows.size() == 1 ? " range" : " ranges");
  sweep::write_line_chart(c, sink);
}

}  // namespace nbl::zone
