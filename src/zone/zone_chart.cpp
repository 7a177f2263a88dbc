// The diagram on the sweep's chart document: the zones shaded from IMMUNE,
// in the colour of a plate that stops the shell, never from the curves, whose
// crossing need not be where the verdicts change.
#include "zone/zone_chart.h"

#include <algorithm>
#include <cmath>

#include "console/number_text.h"
#include "sweep/chart_document.h"
#include "sweep/metric_units.h"
#include "zone/zone_options.h"

namespace nbl::zone {

namespace {

using namespace sweep::chart;

std::string number(double value) { return format_number(static_cast<float>(value)); }

// A thickness in the chart's unit: inches, or mm as the table has them.
double thickness(float inches, bool metric) {
  return metric ? sweep::metric_value(inches, sweep::PageUnit::Length) : inches;
}

// A plate's curve and level, and their legend entries.
struct PlateLook {
  const char* name;  // "belt", "deck"
  const char* colour;
  std::optional<PlateRun> ZoneRow::*run;
  const std::optional<Plate>& plate;
};

// A stretch of the range axis shaded like a verdict band.
struct Stretch {
  double from, to;
  Verdict shade;
};

// The runs of points where `holds`.
template <typename Holds>
std::vector<Stretch> stretches(const std::vector<RangePoint>& points, Verdict shade, Holds holds) {
  std::vector<Stretch> found;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!holds(points[i].state)) continue;
    std::size_t j = i;
    while (j + 1 < points.size() && holds(points[j + 1].state)) ++j;
    found.push_back({points[i].range, points[j].range, shade});
    i = j;
  }
  return found;
}

}  // namespace

void write_zone_chart(const ZoneChart& chart, const std::vector<ZoneRow>& rows,
                      const std::vector<RangePoint>& points, const ZoneLimits& limits,
                      OutputSink& sink) {
  const bool metric = chart.metric;
  const Ship& ship = *chart.ship;
  const PlateLook looks[] = {{"belt", "#1f4e9c", &ZoneRow::belt, ship.belt},
                             {"deck", "#a0522d", &ZoneRow::deck, ship.deck}};
  sweep::ChartSetup setup;
  setup.title = chart.title;
  setup.fixed_inputs = chart.fixed_inputs;
  Document d(setup, sink);
  std::string style = "<style>\n";
  for (const PlateLook& l : looks) {
    style += "." + std::string(l.name) + "-tpen{stroke:" + l.colour + ";stroke-width:2.4}\n";
    style += "." + std::string(l.name) + "-plate{stroke:" + l.colour +
             ";stroke-width:1.6;stroke-dasharray:8 4}\n";
  }
  d.raw(style + "</style>\n");

  // The y axis from 0, with room above the highest curve or plate.
  double top = 0;
  for (const PlateLook& l : looks) {
    if (!l.plate) continue;
    top = std::max(top, thickness(l.plate->T, metric));
    for (const ZoneRow& row : rows) {
      const std::optional<PlateRun>& run = row.*l.run;
      if (run && run->TPEN) top = std::max(top, thickness(*run->TPEN, metric));
    }
  }
  const sweep::Ticks xt = sweep::round_ticks(rows.front().sample.range, rows.back().sample.range);
  const sweep::Ticks yt = sweep::round_ticks(0, top * 1.04);
  const sweep::LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  const sweep::LinearScale sy{yt.lo(), yt.hi(), kBottom, kTop};

  // The zones and the guarded ranges, as pale bands; a band of one range is
  // still a thin one.
  std::vector<Stretch> bands;
  for (const ZoneLimits::Zone& z : limits.zones) bands.push_back({z.from, z.to, Verdict::None});
  const std::vector<Stretch> guarded =
      stretches(points, Verdict::Guarded, [](const RangeState& s) { return s.guarded; });
  bands.insert(bands.end(), guarded.begin(), guarded.end());
  d.raw(std::string("<g class=\"stretches\" fill-opacity=\"") + kBandOpacity + "\">\n");
  for (const Stretch& b : bands) {
    double x0 = sx(b.from), x1 = sx(b.to);
    if (x1 - x0 < 2) x0 = (x0 + x1) / 2 - 1, x1 = x0 + 2;
    d.rect(x0, kTop, x1, kBottom, "class=\"" + std::string(style_of(b.shade)->css) + "\"");
  }
  d.raw("</g>\n");
  const char* unit = metric ? " m" : " yd";
  for (const ZoneLimits::Zone& z : limits.zones) {
    d.text((sx(z.from) + sx(z.to)) / 2, kTop - 8, 12,
           "immune " + number(z.from) + "-" + number(z.to) + unit, "middle", "class=\"stretch\"");
  }

  x_axis(d, xt, sx, std::string("Range (") + range_unit(metric) + ")", true);
  y_axis(d, yt, sy, metric ? "Plate thickness (mm)" : "Plate thickness (inches)", true);
  for (const PlateLook& l : looks) {
    if (!l.plate) continue;
    const double level = sy(thickness(l.plate->T, metric));
    d.line(kLeft, level, kRight, level, "class=\"series " + std::string(l.name) + "-plate\"");
    Series s(
        d, "class=\"series " + std::string(l.name) + "-tpen\" data-series=\"" + l.name + "-tpen\"");
    for (const ZoneRow& row : rows) {
      const std::optional<PlateRun>& run = row.*l.run;
      if (run && run->TPEN) {
        s.point(sx(row.sample.range), sy(thickness(*run->TPEN, metric)));
      } else {
        s.gap();
      }
    }
    s.end();
  }
  frame(d);

  // The legend: each plate's curve and level, then the bands.
  double y = kTop + 6;
  d.text(kLegendX, y, 13, "Curves", "start", "font-weight=\"bold\"");
  y += 22;
  const auto key = [&](const std::string& css, const std::string& label,
                       const std::string& detail) {
    d.line(kLegendX, y - 4, kLegendX + 30, y - 4, "class=\"series " + css + "\"");
    d.text(kLegendX + 38, y, 12.5, label, "start");
    if (!detail.empty()) {
      y += 15;
      d.text(kLegendX + 38, y, 11, detail, "start", "fill=\"#555\"");
    }
    y += 22;
  };
  for (const PlateLook& l : looks) {
    if (!l.plate) continue;
    std::string name = l.name;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::string column = name;
    for (char& c : column) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    key(std::string(l.name) + "-tpen", name + " penetrated up to",
        column + "TPEN, at its obliquity");
    key(std::string(l.name) + "-plate",
        name + " " + number(thickness(l.plate->T, metric)) + (metric ? " mm" : " in"), "");
  }
  y += 16;
  d.text(kLegendX, y, 13, "Ranges", "start", "font-weight=\"bold\"");
  y += 22;
  const auto swatch = [&](Verdict v, const char* label, const char* detail) {
    d.rect(kLegendX, y - 11, kLegendX + 18, y + 3,
           "class=\"" + std::string(style_of(v)->css) + "\" fill-opacity=\"" + kBandOpacity + "\"");
    d.text(kLegendX + 26, y, 12.5, label, "start");
    d.text(kLegendX + 26, y + 15, 11, detail, "start", "fill=\"#555\"");
    y += 36;
  };
  swatch(Verdict::None, "Immune zone", "no plate completely penetrated");
  if (!guarded.empty()) swatch(Verdict::Guarded, "No verdict", "guarded: not immune");
  d.text(kLegendX, y + 8, 11,
         std::to_string(rows.size()) + (rows.size() == 1 ? " range" : " ranges"), "start",
         "fill=\"#555\"");
  d.finish();
}

}  // namespace nbl::zone
