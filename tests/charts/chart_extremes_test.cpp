// Charts of absurd but accepted sweeps: axes whose range or step is huge,
// tiny or a single point must still give finite coordinates and short,
// readable labels, and no value may be converted to an integer out of range.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "charts/curve_chart.h"
#include "charts/map_chart.h"
#include "console/output_sink.h"
#include "support/xml_check.h"

namespace nbl::charts {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ChartExtremes, TicksStayFiniteAndFew) {
  // Besides infinite, NaN and huge ends, the list has single points, subnormal numbers, a reversed
  // pair (80 to 79.99999) and 1e15 to 1e15 + 1, where the gap is tiny beside the values.
  const double ranges[][2] = {
      {1, kInf},       {-kInf, kInf},    {kNaN, 1},      {0, kNaN},        {0, 1e308},
      {-1e308, 1e308}, {1e-323, 1e-323}, {0, 1e-300},    {0, 1e300},       {4.9e-324, 1e-323},
      {1e300, 1e300},  {-1e-300, 0},     {80, 79.99999}, {1e15, 1e15 + 1},
  };
  for (const auto& r : ranges) {
    for (int limit : {1, 4, 10}) {
      const Ticks t = round_ticks(r[0], r[1], limit);
      SCOPED_TRACE(std::to_string(r[0]) + " to " + std::to_string(r[1]));
      EXPECT_TRUE(std::isfinite(t.step) && t.step > 0) << t.step;
      EXPECT_TRUE(std::isfinite(t.lo()) && std::isfinite(t.hi()));
      // Strictly less, so even a single point such as 1e300 to 1e300 must be widened to at least
      // one whole step.
      EXPECT_LT(t.first, t.last);
      // first and last count steps, not axis values. A limit of 1 may still give two steps; 4 and
      // 10 hold as given.
      EXPECT_LE(t.last - t.first, std::max(limit, 2));
      for (double v : t.values()) {
        const std::string label = tick_label(v, t.step);
        EXPECT_LE(label.size(), 16u) << label << " step " << t.step;
        // find_first_of looks for either letter, not for a word. Labels with exponents pass
        // because their letter is a capital E.
        EXPECT_EQ(label.find_first_of("in"), std::string::npos) << label;  // inf, nan
      }
    }
  }
}

TEST(ChartExtremes, LabelsOfHugeAndTinyStepsUseExponents) {
  // Zero stays 0 however small the step. The decimals follow the step: 2.5e-300 with a step of
  // 5e-301 keeps one, as 2.5E-300.
  const struct {
    double value, step;
    const char* label;
  } cases[] = {
      {0, 1e-301, "0"},
      {3e-301, 1e-301, "3E-301"},
      {2.5e-300, 5e-301, "2.5E-300"},
      {4e300, 1e300, "4E+300"},
      {1.5e7, 5e6, "1.5E+07"},
      {200000, 100000, "200000"},
      {0.00002, 0.00001, "0.00002"},
      {0.000002, 0.000001, "2E-06"},
  };
  for (const auto& c : cases) EXPECT_EQ(tick_label(c.value, c.step), c.label) << c.value;
}

// Every number in the document's coordinate attributes, as written: each run
// of digits, signs, points and exponents, and each inf or nan.
std::vector<std::string> attribute_numbers(const std::string& svg) {
  static const std::set<std::string> coordinates = {"x",     "y",      "x1", "x2", "y1", "y2",
                                                    "width", "height", "cx", "cy", "r",  "points"};
  const auto in_number = [](char c) { return std::strchr("-+0123456789.eE", c) != nullptr; };
  std::vector<std::string> found;
  for (std::size_t eq = svg.find("=\""); eq != std::string::npos; eq = svg.find("=\"", eq + 1)) {
    // The name is read backwards over letters and digits and so stops at a hyphen: stroke-width is
    // looked up as width, and its value is collected too.
    std::size_t name = eq;
    while (name > 0 && std::isalnum(static_cast<unsigned char>(svg[name - 1]))) --name;
    const std::size_t end = svg.find('"', eq + 2);
    if (end == std::string::npos) break;
    if (coordinates.count(svg.substr(name, eq - name)) == 0) continue;
    const std::string value = svg.substr(eq + 2, end - eq - 2);
    // "10,20.5" gives "10" and "20.5": the comma matches nothing, leaves j at i and is stepped
    // over. "-inf" gives "-" and then "inf", and it is the second that fails the finite test.
    for (std::size_t i = 0; i < value.size();) {
      std::size_t j = i;
      while (j < value.size() && in_number(value[j])) ++j;
      if (j == i) {
        for (const char* word : {"inf", "nan", "INF", "NAN"}) {
          if (value.compare(i, 3, word) == 0) j = i + 3;
        }
      }
      if (j > i) found.push_back(value.substr(i, j - i));
      i = j > i ? j : i + 1;
    }
  }
  return found;
}

void expect_sane_coordinates(const std::string& svg) {
  const std::vector<std::string> numbers = attribute_numbers(svg);
  // With no numbers the loop below would check nothing and pass. ASSERT returns from this helper
  // alone, so the calling test goes on to its next chart.
  ASSERT_FALSE(numbers.empty());
  for (const std::string& n : numbers) {
    // strtod also reads the words inf and nan, and turns an overflowing number such as 1e999 into
    // infinity, so isfinite rejects them all.
    const double v = std::strtod(n.c_str(), nullptr);
    EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 1e5) << n;
  }
  // The search covers the whole document, text included, so a title given to these charts must not
  // contain inf or nan.
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(nbl::testing::xml_fault(svg), "");
}

// The values are finite and the verdict is not Guarded, so the axis is the only extreme thing in
// the chart.
ChartPoint curve_point() {
  ChartPoint p;
  p.verdict = Verdict::None;
  p.true_nbl = p.m79_nbl = p.nose_first_nbl = 1583;
  p.velocity = 1500;
  return p;
}

// The sweeps the command-line fuzzer found: a velocity step of 1e308, a
// windscreen step of 1e-323 or 1e-300 on a single point, an obliquity step of
// 1e300.
TEST(ChartExtremes, FuzzFoundAxesDrawFiniteCharts) {
  const struct {
    double from, step;
    std::size_t count;
  } axes[] = {{1, 1e308, 1}, {0, 1e-323, 1}, {0, 1e-300, 1}, {0, 1e300, 1},
              {1, 1, 1},     {0, 1e-323, 3}, {3e37, 1e37, 4}};
  for (const auto& a : axes) {
    SCOPED_TRACE(std::to_string(a.from) + " step " + std::to_string(a.step));
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i < a.count; ++i) {
      points.push_back(curve_point());
    }
    ChartSetup curves;
    curves.head.title = "curves";
    curves.x = ChartAxis{"x", a.from, a.step, a.count};
    StringSink curve_chart;
    write_curve_chart(curves, points, curve_chart);
    expect_sane_coordinates(curve_chart.text());

    // The map keeps the title and x axis of the curves and adds a y axis of one row, so it takes
    // a.count times 1 verdicts, one for each add() before finish().
    ChartSetup map = curves;
    map.y = ChartAxis{"y", a.from, a.step, 1};
    StringSink map_chart;
    MapChart drawing(map, map_chart);
    for (std::size_t i = 0; i < a.count; ++i) drawing.add(Verdict::None);
    drawing.finish();
    expect_sane_coordinates(map_chart.text());
  }
}

}  // namespace
}  // namespace nbl::charts
