// The bars on the tools' chart document: the names in a column left of the
// plot, cut to fit; the plot as tall as its bars, the page growing with it.
#include "zone/pairs_chart.h"

#include <algorithm>
#include <map>

#include "charts/axes.h"
#include "charts/document.h"
#include "charts/legend.h"
#include "charts/runs.h"
#include "charts/text_width.h"
#include "console/utf8.h"

namespace nbl::zone {

namespace {

using namespace charts;

// The names' column and the bars right of it.
constexpr double kNamesX = kHeadX;
// The strip just left of the bars, from 258 to 266, holds each bar's gun colour.
constexpr double kBarsLeft = 270, kBarsRight = kRight;
constexpr double kNameSize = 12, kShipSize = 13;
// The rows, from the plot's top down.
constexpr double kShipStep = 20, kBarHeight = 10, kBarStep = 14, kPartGap = 6, kShipGap = 8;
// Room under the bars for the axis: ticks, their labels and the title.
constexpr double kAxisRoom = 60;

// The guns' colours, in the order of the guns, again from the first after the last.
const char* const kGunColours[] = {"#1b9e77", "#7570b3", "#e7298a", "#66a61e", "#e6ab02",
                                   "#a6761d", "#666666", "#1f78b4", "#b15928", "#6a3d9a"};

// The text cut with an ellipsis to fit `width` at `size`.
std::string cut_to_width(const std::string& text, double size, bool bold, double width) {
  // Text that fits comes back unchanged. Otherwise whole UTF-8 sequences are added for as long as
  // they and the ellipsis fit together, so no character is split.
  if (text_width(text, size, bold) <= width) return text;
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // The length is 0 where the text is not UTF-8; taking at least one byte keeps the loop moving.
    const std::size_t n = std::max<std::size_t>(utf8_sequence_length(text, i), 1);
    if (text_width(out + text.substr(i, n) + "\u2026", size, bold) > width) break;
    out += text.substr(i, n);
    i += n;
  }
  // If not even one character fits, the ellipsis stands alone, whatever its width.
  return out + "\u2026";
}

// The stretches of a bar's points where `holds`, from range to range.
template <typename Holds>
PairBar::Stretches stretches(const std::vector<RangePoint>& points, Holds holds) {
  // `last` is the index of the run's final point, so a run of a single point gives a stretch whose
  // two ends are equal.
  PairBar::Stretches found;
  for_each_run_where(
      points.size(), [&](std::size_t i) { return holds(points[i].state); },
      [&](std::size_t first, std::size_t last) {
        found.emplace_back(points[first].range, points[last].range);
      });
  return found;
}

// The ships in the order of their first bar, each with its parts, each part
// with its bars.
struct PartBars {
  std::string part;
  // Borrowed from the vector given to grouped(), which must stay unchanged while the groups are in
  // use.
  std::vector<const PairBar*> bars;
};
struct ShipBars {
  std::string ship;
  std::vector<PartBars> parts;
};

// Ships and parts are matched by their exact text, and bars need not be adjacent: bars of ships A,
// B, A give A with two bars, then B with one.
std::vector<ShipBars> grouped(const std::vector<PairBar>& bars) {
  std::vector<ShipBars> ships;
  for (const PairBar& bar : bars) {
    auto ship = std::find_if(ships.begin(), ships.end(),
                             [&](const ShipBars& s) { return s.ship == bar.rows->ship; });
    // The iterator is taken anew from insert, because growing the vector invalidates the old one.
    if (ship == ships.end()) ship = ships.insert(ships.end(), {bar.rows->ship, {}});
    auto part = std::find_if(ship->parts.begin(), ship->parts.end(),
                             [&](const PartBars& p) { return p.part == bar.rows->part; });
    if (part == ship->parts.end())
      part = ship->parts.insert(ship->parts.end(), {bar.rows->part, {}});
    part->bars.push_back(&bar);
  }
  return ships;
}

// The height of the bars from the plot's top.
double bars_height(const std::vector<ShipBars>& ships) {
  // Must add up the same steps as the drawing loop in write_pairs_chart, or the frame and axis
  // part from the bars. One ship with one part and two bars takes 20 + 28 + 6 + 8 = 62.
  double y = 0;
  for (const ShipBars& s : ships) {
    y += kShipStep;
    for (const PartBars& p : s.parts) y += kBarStep * static_cast<double>(p.bars.size()) + kPartGap;
    y += kShipGap;
  }
  return y;
}

}  // namespace

// Needs at least one point. `rows` is not set here, and the caller must set it before the bar goes
// to write_pairs_chart, which reads the names and zones through it. The three kinds of stretches
// are found independently and may overlap.
PairBar pair_bar(const ZoneResult& found) {
  const std::vector<RangePoint>& points = found.points;
  PairBar bar;
  bar.first = points.front().range;
  bar.last = points.back().range;
  bar.belt = stretches(points, [](const RangeState& s) { return s.belt_penetrated; });
  bar.deck = stretches(points, [](const RangeState& s) { return s.deck_penetrated; });
  bar.guarded = stretches(points, [](const RangeState& s) { return s.guarded; });
  return bar;
}

// Needs at least one bar. Bars are grouped and the legend measured before the document is begun,
// since its head carries the height.
void write_pairs_chart(const std::vector<PairBar>& bars, bool metric, OutputSink& sink) {
  const std::vector<ShipBars> ships = grouped(bars);
  std::vector<std::string> guns;  // in order of first appearance
  for (const PairBar& bar : bars) {
    if (std::find(guns.begin(), guns.end(), bar.rows->gun) == guns.end())
      guns.push_back(bar.rows->gun);
  }
  // Counts a part once for each ship that has it, however many guns it faces.
  std::size_t parts = 0;
  for (const ShipBars& s : ships) parts += s.parts.size();
  const char* unit = range_unit(metric);

  ChartHead head;
  head.title = "Immune zones of " + std::to_string(parts) +
               (parts == 1 ? " ship's part" : " ships' parts") + " against " +
               std::to_string(guns.size()) + (guns.size() == 1 ? " gun" : " guns");
  head.fixed_inputs = std::string(
                          "each ship's plates and each gun's shell and range table as "
                          "given; zones to the nearest 10 ") +
                      unit;
  // All the colour classes are written, even when there are fewer guns.
  for (std::size_t g = 0; g < std::size(kGunColours); ++g)
    head.style += ".gun" + std::to_string(g) + "{fill:" + kGunColours[g] + "}\n";

  // The legend, measured first: the page holds it and the bars.
  const auto draw_legend = [&](Legend& legend) {
    legend.heading("Guns");
    for (std::size_t g = 0; g < guns.size(); ++g) {
      legend.swatch("class=\"gun" + std::to_string(g % std::size(kGunColours)) + "\"",
                    cut_to_width(guns[g], 12.5, false, kLegendWidth - 26), "");
    }
    legend.skip(8);
    legend.heading("Ranges");
    const auto swatch = [&](Verdict v, const char* label, const char* detail, bool pale) {
      legend.swatch("class=\"" + std::string(style_of(v)->css) + "\"" +
                        (pale ? std::string(" fill-opacity=\"") + kBandOpacity + "\"" : ""),
                    label, detail);
    };
    swatch(Verdict::None, "Immune zone", "no plate completely penetrated", false);
    swatch(Verdict::NoseFirst, "Belt penetrated", "upper half of the bar", false);
    swatch(Verdict::BaseFirst, "Deck penetrated", "lower half of the bar", false);
    swatch(Verdict::Guarded, "No verdict", "guarded: not immune", false);
    legend.count(std::to_string(bars.size()) + (bars.size() == 1 ? " bar" : " bars"));
  };
  // A legend without a document only adds up its height. The same lambda draws the real one at the
  // end, so the two cannot differ in content.
  Legend measured(nullptr, 0);
  draw_legend(measured);
  const double height = bars_height(ships);
  // The taller of the legend and the bars decides. The bars get 54 units below them, which takes
  // in the axis title placed at 50.
  head.legend_height = std::max(measured.height(), height + kAxisRoom - 6);
  Document d(head, sink);

  // The x axis over every gun's table.
  double lo = bars.front().first, hi = bars.front().last;
  // One scale for all the bars, so that ranges can be compared down the page.
  for (const PairBar& bar : bars) {
    lo = std::min(lo, bar.first);
    hi = std::max(hi, bar.last);
  }
  // The scale runs between the ends the ticks report, not between lo and hi themselves.
  const Ticks xt = round_ticks(lo, hi);
  const LinearScale sx{xt.lo(), xt.hi(), kBarsLeft, kBarsRight};
  const double top = d.top(), bottom = top + height;
  for (const double v : xt.values()) {
    const double x = sx(v);
    d.line(x, top, x, bottom, "class=\"grid\"");
    d.line(x, bottom, x, bottom + 6, "stroke=\"#222\"");
    d.text(x, bottom + 22, 13, tick_label(v, xt.step), "middle", "class=\"xtick\"");
  }
  d.text((kBarsLeft + kBarsRight) / 2, bottom + 50, 14, std::string("Range (") + unit + ")",
         "middle");

  const auto gun_class = [&guns](const std::string& gun) {
    // The gun is always found, as `guns` was gathered from these same bars. Its index gives the
    // colour the legend shows; an eleventh gun, index 10, gets gun0 again.
    const std::size_t g =
        static_cast<std::size_t>(std::find(guns.begin(), guns.end(), gun) - guns.begin());
    return "gun" + std::to_string(g % std::size(kGunColours));
  };
  const auto span = [&sx](double from, double to) {
    double x0 = sx(from), x1 = sx(to);
    // Keeps a very short stretch visible by widening it to 2 about its middle: 300 to 300.5
    // becomes 299.25 to 301.25.
    if (x1 - x0 < 2) x0 = (x0 + x1) / 2 - 1, x1 = x0 + 2;
    return std::pair{x0, x1};
  };
  // Names end by 254, which leaves 4 units before the gun's colour strip.
  const double name_width = kBarsLeft - 16 - kNamesX;
  double y = top;
  d.raw("<g class=\"bars\">\n");
  for (const ShipBars& s : ships) {
    d.text(kNamesX, y + 15, kShipSize, cut_to_width(s.ship, kShipSize, true, name_width), "start",
           "font-weight=\"bold\" class=\"ship\"");
    y += kShipStep;
    for (const PartBars& p : s.parts) {
      // The part's name is set about the middle of its block of bars; a part without a name still
      // takes up its rows.
      const double block = kBarStep * static_cast<double>(p.bars.size());
      if (!p.part.empty())
        d.text(kNamesX + 12, y + block / 2 + 2, kNameSize,
               cut_to_width(p.part, kNameSize, false, name_width - 12), "start", "class=\"part\"");
      for (const PairBar* bar : p.bars) {
        // A bar of 10 in a step of 14 leaves 2 above and 2 below: with y at 100 it runs from 102
        // to 112, its halves meeting at 107.
        const double y0 = y + 2, mid = y0 + kBarHeight / 2, y1 = y0 + kBarHeight;
        d.rect(kBarsLeft - 12, y0, kBarsLeft - 4, y1,
               "class=\"" + gun_class(bar->rows->gun) + "\"");
        const auto [t0, t1] = span(bar->first, bar->last);
        // Later rectangles cover earlier ones, so the order matters: the whole span of the table
        // first, then the immune zones, the penetrated halves and the guarded stretches.
        d.rect(t0, y0, t1, y1, "fill=\"#f2f2f2\" stroke=\"#bbb\" stroke-width=\"0.6\"");
        for (const ZoneLimits::Zone& z : bar->rows->zones) {
          const auto [x0, x1] = span(z.from, z.to);
          d.rect(x0, y0, x1, y1, "class=\"none\"");
        }
        // Belt and deck take separate halves, so both show where both are penetrated.
        for (const auto& [from, to] : bar->belt) {
          const auto [x0, x1] = span(from, to);
          d.rect(x0, y0, x1, mid, "class=\"nose\"");
        }
        for (const auto& [from, to] : bar->deck) {
          const auto [x0, x1] = span(from, to);
          d.rect(x0, mid, x1, y1, "class=\"base\"");
        }
        // Drawn last and at full height, to lie over whatever the zones and halves put there.
        for (const auto& [from, to] : bar->guarded) {
          const auto [x0, x1] = span(from, to);
          d.rect(x0, y0, x1, y1, "class=\"guarded\"");
        }
        y += kBarStep;
      }
      y += kPartGap;
    }
    y += kShipGap;
  }
  d.raw("</g>\n");
  // The frame follows the bars so that its line lies over their ends.
  d.rect(kBarsLeft, top, kBarsRight, bottom, "fill=\"none\" stroke=\"#222\"");

  Legend legend(d);
  draw_legend(legend);
  d.finish();
}

}  // namespace nbl::zone
