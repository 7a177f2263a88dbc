// The chart's layout arithmetic (round-number ticks, linear scales) and how
// it draws the points: one polyline per run of values, guarded points as gaps,
// map cells of one verdict merged into rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/curve_chart.h"
#include "charts/map_cells.h"
#include "charts/map_chart.h"
#include "console/output_sink.h"
#include "support/xml_check.h"

namespace nbl::charts {
namespace {

// Whether the step is 1, 2 or 5 times a power of ten.
bool is_round_step(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  const double multiple = step / power;
  for (double m : {1.0, 2.0, 5.0}) {
    if (std::fabs(multiple - m) < 1e-9) return true;
  }
  return false;
}

TEST(ChartTicks, RoundStepsCoveringTheData) {
  const struct {
    double lo, hi;
    double first, last, step;
  } cases[] = {
      {0, 80, 0, 80, 10},            // obliquity
      {50, 3500, 0, 3500, 500},      // striking velocity: no tick past 3500
      {849, 1550, 800, 1600, 100},   // NBL curves
      {0.04, 1.6, 0, 1.6, 0.2},      // plate thickness
      {0.1, 0.35, 0.1, 0.35, 0.05},  // ends on ticks that are not whole numbers
      {-200, -1, -200, 0, 20},       // edge drop
      {1583, 1583, 1400, 1750, 50},  // one value: widened by a tenth either side
      {0, 0, -1, 1, 0.2},            // one value of zero
      {0.0031, 0.0049, 0.003, 0.005, 0.0002},
  };
  for (const auto& c : cases) {
    const Ticks t = round_ticks(c.lo, c.hi);
    EXPECT_NEAR(t.step, c.step, c.step * 1e-9) << c.lo << " to " << c.hi;
    EXPECT_NEAR(t.lo(), c.first, c.step * 1e-9) << c.lo << " to " << c.hi;
    EXPECT_NEAR(t.hi(), c.last, c.step * 1e-9) << c.lo << " to " << c.hi;
  }
}

TEST(ChartTicks, FinestRoundStepWithinTheLimit) {
  const double ranges[][2] = {{0, 1},    {3, 97},       {-7.5, 2.25}, {1e-6, 3e-6},
                              {10, 1e6}, {0.31, 0.312}, {849, 1550},  {-3500, -10}};
  for (const auto& r : ranges) {
    for (int limit : {4, 6, 10}) {
      const Ticks t = round_ticks(r[0], r[1], limit);
      EXPECT_TRUE(is_round_step(t.step)) << t.step;
      EXPECT_LE(t.lo(), r[0] + t.step * 1e-9);
      EXPECT_GE(t.hi(), r[1] - t.step * 1e-9);
      EXPECT_LE(t.last - t.first, limit);
      EXPECT_GE(t.last - t.first, 1);
      // Each tick is a whole multiple of the step.
      for (double v : t.values()) {
        EXPECT_NEAR(v / t.step, std::round(v / t.step), 1e-9) << v;
      }
    }
  }
}

TEST(ChartTicks, LabelsCarryOnlyTheDecimalsOfTheStep) {
  const struct {
    double value, step;
    const char* label;
  } cases[] = {
      {3500, 500, "3500"},
      {1.6000000000000001, 0.2, "1.6"},
      {0.30000000000000004, 0.05, "0.30"},
      {-0.0, 1, "0"},
      {-1e-17, 0.1, "0.0"},
      {0.0005, 0.0005, "0.0005"},
      {-20, 20, "-20"},
      {80, 10, "80"},
  };
  for (const auto& c : cases) EXPECT_EQ(tick_label(c.value, c.step), c.label) << c.value;
}

TEST(ChartScale, MapsTheDomainOntoThePicture) {
  const LinearScale x{0, 80, 90, 750};
  EXPECT_DOUBLE_EQ(x(0), 90);
  EXPECT_DOUBLE_EQ(x(80), 750);
  EXPECT_DOUBLE_EQ(x(40), 420);
  const LinearScale y{0, 3500, 600, 100};  // upwards on the page
  EXPECT_DOUBLE_EQ(y(0), 600);
  EXPECT_DOUBLE_EQ(y(3500), 100);
  EXPECT_DOUBLE_EQ(y(1750), 350);
}

// The text between the start of the element holding `marker` and its end.
std::string group(const std::string& svg, const std::string& marker) {
  const std::size_t at = svg.find(marker);
  if (at == std::string::npos) return "";
  return svg.substr(at, svg.find("</g>", at) - at);
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// Point i of the test curves stands at x = i.
std::string render_curves(const ChartSetup& setup, const std::vector<ChartPoint>& points) {
  StringSink sink;
  write_curve_chart(setup, points, sink);
  EXPECT_EQ(nbl::testing::xml_fault(sink.text()), "");
  return sink.text();
}

ChartPoint point(Verdict verdict, float nbl) {
  ChartPoint p;
  p.verdict = verdict;
  p.true_nbl = p.m79_nbl = p.nose_first_nbl = nbl;
  p.velocity = 1500;
  return p;
}

TEST(ChartCurves, GuardedPointsAreGapsNotZero) {
  const std::vector<ChartPoint> points = {
      point(Verdict::NoseFirst, 1000), point(Verdict::NoseFirst, 1100),
      point(Verdict::Guarded, kNone),  point(Verdict::None, 1600),
      point(Verdict::None, 1700),      point(Verdict::Guarded, kNone)};
  ChartSetup setup;
  setup.head.title = "test";
  setup.x = ChartAxis{"x", 0, 1, points.size()};
  const std::string svg = render_curves(setup, points);
  for (const char* series : {"true", "m79", "nf"}) {
    const std::string g = group(svg, "data-series=\"" + std::string(series) + "\"");
    EXPECT_EQ(count(g, "<polyline"), 2) << series;  // broken at the guarded point
    EXPECT_EQ(count(g, ","), 4) << series;          // one pair per value, none for the guards
  }
  // The lone value between the two guards is a ring as well as a polyline.
  EXPECT_EQ(count(group(svg, "data-series=\"true\""), "<circle"), 0);
  // The striking velocity is known at every point.
  EXPECT_EQ(count(group(svg, "data-series=\"vs\""), "<polyline"), 1);
  EXPECT_EQ(count(group(svg, "data-series=\"vs\""), ","), 6);
  // The bands: nose-first, guarded, none, guarded.
  EXPECT_EQ(count(group(svg, "class=\"verdicts\""), "<rect"), 4);
  // The y axis covers the values drawn, 1000 to 1700: no guard pulls it to 0.
  EXPECT_NE(svg.find("class=\"ytick\">1000</text>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"ytick\">1700</text>"), std::string::npos);
  EXPECT_EQ(svg.find("class=\"ytick\">0</text>"), std::string::npos);
}

TEST(ChartCurves, ALonePointIsMarked) {
  const std::vector<ChartPoint> points = {
      point(Verdict::NoseFirst, 1000), point(Verdict::Guarded, kNone),
      point(Verdict::NoseFirst, 1200), point(Verdict::Guarded, kNone)};
  ChartSetup setup;
  setup.head.title = "test";
  setup.x = ChartAxis{"x", 0, 1, points.size()};
  const std::string g = group(render_curves(setup, points), "data-series=\"true\"");
  EXPECT_EQ(count(g, "<polyline"), 2);
  EXPECT_EQ(count(g, "<circle"), 2);
}

// A map of 3 x 3 points, the second input varying fastest: one cell per
// point with a verdict, merged where neighbours agree.
// Whatever a title holds, the chart stays well-formed XML: the characters XML
// forbids (controls, U+FFFF, bytes that are not UTF-8) become U+FFFD.
TEST(ChartText, CharactersXmlForbidsBecomeReplacementCharacters) {
  ChartSetup setup;
  setup.head.title = std::string("ESC \x1b[31m, NUL ") + '\0' + ", \xFF, \xEF\xBF\xBF, tab\t & <b>";
  setup.x = ChartAxis{"Obliquity (degrees)", 0, 40, 3};
  setup.y = ChartAxis{"Striking velocity (ft/sec)", 1000, 500, 3};
  StringSink sink;
  MapChart map(setup, sink);
  for (int i = 0; i < 9; ++i) map.add(Verdict::None);
  map.finish();
  EXPECT_EQ(nbl::testing::xml_fault(sink.text()), "");
  EXPECT_NE(sink.text().find("ESC \xEF\xBF\xBD[31m, NUL \xEF\xBF\xBD, \xEF\xBF\xBD, \xEF\xBF\xBD, "
                             "tab\t &amp; &lt;b&gt;"),
            std::string::npos);
}

TEST(ChartMap, CellsOfOneVerdictMergedAndGuardedPointsLeftOut) {
  constexpr Verdict N = Verdict::None, F = Verdict::NoseFirst;
  const Verdict verdicts[] = {N, N, F, N, N, F, Verdict::Guarded, Verdict::Impossible, F};
  ChartSetup setup;
  setup.head.title = "map of <velocity> & obliquity";
  setup.x = ChartAxis{"Obliquity (degrees)", 0, 40, 3};
  setup.y = ChartAxis{"Striking velocity (ft/sec)", 1000, 500, 3};
  StringSink sink;
  MapChart map(setup, sink);
  for (Verdict v : verdicts) map.add(v);
  map.finish();
  const std::string svg = sink.text();
  EXPECT_EQ(nbl::testing::xml_fault(svg), "");
  const std::string cells = group(svg, "class=\"cells\"");
  // Two columns of none are one rectangle, the top row of nose-first another;
  // the guarded point is a gap.
  EXPECT_EQ(count(cells, "<rect"), 3);
  EXPECT_EQ(count(cells, "class=\"none\""), 1);
  EXPECT_EQ(count(cells, "class=\"nose\""), 1);
  EXPECT_EQ(count(cells, "class=\"impossible\""), 1);
  EXPECT_EQ(count(cells, "class=\"guarded\""), 0);
  // The legend has a swatch for each verdict that occurs, guarded included.
  EXPECT_NE(svg.find(">guarded</text>"), std::string::npos);
  EXPECT_EQ(svg.find(">base-first</text>"), std::string::npos);
  EXPECT_NE(svg.find(">3 x 3 points</text>"), std::string::npos);
  EXPECT_NE(svg.find("map of &lt;velocity&gt; &amp; obliquity"), std::string::npos);
  EXPECT_EQ(svg.find("<velocity>"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// Blocks decoded back into the grid give every point's verdict exactly once.
TEST(MapCells, BlocksCoverEveryPointOnceWithItsVerdict) {
  constexpr Verdict N = Verdict::None, B = Verdict::BaseFirst, F = Verdict::NoseFirst,
                    G = Verdict::Guarded;
  const struct {
    const char* name;
    std::size_t rows;
    std::vector<Verdict> points;  // column after column
    std::size_t blocks;
  } cases[] = {
      {"one point", 1, {N}, 1},
      {"one verdict everywhere", 3, {N, N, N, N, N, N, N, N, N}, 1},
      {"one column of runs", 4, {N, N, B, F}, 3},
      {"a band that widens", 3, {N, B, F, N, B, B, N, B, B}, 4},
      {"a run that stops and comes back", 2, {N, F, N, N, N, F}, 5},
      {"a guarded hole", 3, {N, N, N, N, G, N, N, N, N}, 5},
      {"one row", 1, {N, N, F, F, N}, 3},
      {"alternating", 2, {N, F, F, N, N, F}, 6},
  };
  for (const auto& c : cases) {
    const std::size_t columns = c.points.size() / c.rows;
    std::vector<int> covered(c.points.size(), 0);
    std::size_t blocks = 0;
    CellMerger merger(c.rows, [&](const CellBlock& b) {
      ++blocks;
      ASSERT_LE(b.x0, b.x1);
      ASSERT_LT(b.x1, columns);
      ASSERT_LE(b.y0, b.y1);
      ASSERT_LT(b.y1, c.rows);
      for (std::size_t x = b.x0; x <= b.x1; ++x) {
        for (std::size_t y = b.y0; y <= b.y1; ++y) {
          ++covered[x * c.rows + y];
          EXPECT_EQ(b.verdict, c.points[x * c.rows + y]) << c.name << " at " << x << "," << y;
        }
      }
    });
    for (Verdict v : c.points) merger.add(v);
    merger.finish();
    EXPECT_EQ(blocks, c.blocks) << c.name;
    for (std::size_t n = 0; n < covered.size(); ++n)
      EXPECT_EQ(covered[n], 1) << c.name << ", point " << n;
  }
}

}  // namespace
}  // namespace nbl::charts
