// The diagram on the tools' chart document: the zones shaded from IMMUNE,
// in the colour of a plate that stops the shell, never from the curves, whose
// crossing need not be where the verdicts change.
#include "zone/zone_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/axes.h"
#include "charts/document.h"
#include "charts/legend.h"
#include "charts/runs.h"
#include "charts/text_width.h"
#include "console/number_text.h"
#include "inputs/metric_units.h"
#include "zone/zone_options.h"

namespace nbl::zone {

namespace {

using namespace charts;

std::string number(double value) { return format_number(static_cast<float>(value)); }

// A thickness in the chart's unit: inches, or mm as the table has them.
double thickness(float inches, bool metric) {
  return metric ? inputs::metric_value(inches, inputs::PageUnit::Length) : inches;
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
  for_each_run_where(
      points.size(), [&](std::size_t i) { return holds(points[i].state); },
      [&](std::size_t first, std::size_t last) {
        found.push_back({points[first].range, points[last].range, shade});
      });
  return found;
}

// A zone's label over the plot: its text, where it stands, and its row from
// the plot up.
struct ZoneLabel {
  std::string text;
  double x = 0;
  std::size_t row = 0;
};

constexpr double kLabelSize = 12, kLabelRowStep = 15, kLabelGap = 8;

// The labels of the zones, each centred over its zone within the page's
// width, in the lowest row where it clears the labels before it.
std::vector<ZoneLabel> zone_labels(const ZoneLimits& limits, const LinearScale& sx, bool metric,
                                   std::size_t& rows) {
  const char* unit = metric ? " m" : " yd";
  std::vector<ZoneLabel> labels;
  std::vector<double> row_ends;  // the right end of each row's last label
  for (const ZoneLimits::Zone& z : limits.zones) {
    ZoneLabel l{"immune " + number(z.from) + "-" + number(z.to) + unit, 0, 0};
    const double half = text_width(l.text, kLabelSize) / 2;
    l.x = std::clamp((sx(z.from) + sx(z.to)) / 2, kHeadX + half, kRight - half);
    while (l.row < row_ends.size() && l.x - half < row_ends[l.row] + kLabelGap) ++l.row;
    if (l.row == row_ends.size()) row_ends.push_back(0);
    row_ends[l.row] = l.x + half;
    labels.push_back(l);
  }
  rows = row_ends.size();
  return labels;
}

}  // namespace

void write_zone_chart(const ZoneChart& chart, const std::vector<ZoneRow>& rows,
                      const std::vector<RangePoint>& points, const ZoneLimits& limits,
                      OutputSink& sink) {
  const bool metric = chart.metric;
  const Ship& ship = *chart.ship;
  const PlateLook looks[] = {{"belt", "#1f4e9c", &ZoneRow::belt, ship.belt},
                             {"deck", "#a0522d", &ZoneRow::deck, ship.deck}};
  ChartHead head{chart.title, chart.fixed_inputs, ""};
  for (const PlateLook& l : looks) {
    head.style += "." + std::string(l.name) + "-tpen{stroke:" + l.colour + ";stroke-width:2.4}\n";
    head.style += "." + std::string(l.name) + "-plate{stroke:" + l.colour +
                  ";stroke-width:1.6;stroke-dasharray:8 4}\n";
  }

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
  const Ticks xt = round_ticks(rows.front().sample.range, rows.back().sample.range);
  const Ticks yt = round_ticks(0, top * 1.04);
  const LinearScale sx{xt.lo(), xt.hi(), kLeft, kRight};
  // The zones' labels stand in rows between the head and the plot.
  std::size_t label_rows = 0;
  const std::vector<ZoneLabel> labels = zone_labels(limits, sx, metric, label_rows);
  if (label_rows > 0) head.room_above = kLabelRowStep * static_cast<double>(label_rows) - 4;
  Document d(head, sink);
  const LinearScale sy{yt.lo(), yt.hi(), d.bottom(), d.top()};

  // The zones and the guarded ranges, as pale bands; a band of one range is
  // still a thin one.
  std::vector<Stretch> bands;
  for (const ZoneLimits::Zone& z : limits.zones) bands.push_back({z.from, z.to, Verdict::None});
  const std::vector<Stretch> guarded =
      stretches(points, Verdict::Guarded, [](const RangeState& s) { return s.guarded; });
  bands.insert(bands.end(), guarded.begin(), guarded.end());
  Bands shaded(d, "stretches");
  for (const Stretch& b : bands) {
    double x0 = sx(b.from), x1 = sx(b.to);
    if (x1 - x0 < 2) x0 = (x0 + x1) / 2 - 1, x1 = x0 + 2;
    shaded.band(x0, d.top(), x1, d.bottom(), b.shade);
  }
  shaded.end();
  for (const ZoneLabel& l : labels) {
    d.text(l.x, d.top() - kLabelGap - kLabelRowStep * static_cast<double>(l.row), kLabelSize,
           l.text, "middle", "class=\"stretch\"");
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
  Legend legend(d);
  legend.heading("Curves");
  for (const PlateLook& l : looks) {
    if (!l.plate) continue;
    std::string name = l.name;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::string column = name;
    for (char& c : column) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    legend.key(series_class(std::string(l.name) + "-tpen"), name + " penetrated up to",
               column + "TPEN, at its obliquity");
    legend.key(series_class(std::string(l.name) + "-plate"),
               name + " " + number(thickness(l.plate->T, metric)) + (metric ? " mm" : " in"));
  }
  legend.skip(16);
  legend.heading("Ranges");
  const auto swatch = [&](Verdict v, const char* label, const char* detail) {
    legend.swatch(
        "class=\"" + std::string(style_of(v)->css) + "\" fill-opacity=\"" + kBandOpacity + "\"",
        label, detail);
  };
  swatch(Verdict::None, "Immune zone", "no plate completely penetrated");
  if (!guarded.empty()) swatch(Verdict::Guarded, "No verdict", "guarded: not immune");
  legend.count(std::to_string(rows.size()) + (rows.size() == 1 ? " range" : " ranges"));
  d.finish();
}

}  // namespace nbl::zone
