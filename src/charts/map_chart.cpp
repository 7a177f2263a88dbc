// The map: cells of one verdict merged into rectangles, the true-NBL and
// nose-first boundaries traced over them.
#include "charts/map_chart.h"

#include "charts/legend.h"
#include "charts/map_boundaries.h"
#include "charts/map_cells.h"

namespace nbl::charts {

struct MapChart::Drawing {
  // The plot area is the extent of the cells: ticks stand only within it.
  Drawing(const ChartSetup& setup, OutputSink& sink)
      : d(setup.head, sink),
        ax(setup.x),
        ay(*setup.y),
        xt(round_ticks(extent(ax).first, extent(ax).second)),
        yt(round_ticks(extent(ay).first, extent(ay).second)),
        sx{extent(ax).first, extent(ax).second, kLeft, kRight},
        sy{extent(ay).first, extent(ay).second, d.bottom(), d.top()},
        cells(ay.count, [this](const CellBlock& b) { draw(b); }),
        boundaries(ay.count) {
    // A guarded point has no cell: the grey beneath shows through.
    d.rect(kLeft, d.bottom(), kRight, d.top(), "class=\"guarded\"");
    d.raw("<g class=\"cells\" shape-rendering=\"crispEdges\">\n");
  }

  // One rectangle from the lower edge of its first cells to the upper edge
  // of its last, on both axes.
  void draw(const CellBlock& b) {
    if (b.verdict == Verdict::Guarded) return;
    const VerdictStyle* s = style_of(b.verdict);
    class_attribute.assign("class=\"").append(s->css).append("\"");
    d.rect(sx(cell(ax, b.x0).first), sy(cell(ay, b.y0).first), sx(cell(ax, b.x1).second),
           sy(cell(ay, b.y1).second), class_attribute);
  }

  // The boundary lines over the cells, one path of each kind.
  void draw_boundaries() {
    std::string path[2];
    for (const BoundaryEdge& e : boundaries.finish()) {
      std::string& p = path[e.kind == Boundary::TrueNbl ? 0 : 1];
      if (e.vertical) {
        const double x = sx(cell(ax, e.at).first);
        p += "M" + px(x) + "," + px(sy(cell(ay, e.from).first)) + "V" +
             px(sy(cell(ay, e.to).second));
      } else {
        const double y = sy(cell(ay, e.at).first);
        p += "M" + px(sx(cell(ax, e.from).first)) + "," + px(y) + "H" +
             px(sx(cell(ax, e.to).second));
      }
    }
    d.raw("<g class=\"boundaries\">\n");
    const char* css[] = {"true", "nf"};
    for (int k = 0; k < 2; ++k) {
      if (path[k].empty()) continue;
      d.raw(std::string("<path class=\"series ") + css[k] + "\" data-boundary=\"" + css[k] +
            "\" d=\"" + path[k] + "\"/>\n");
      has_boundary[k] = true;
    }
    d.raw("</g>\n");
  }

  Document d;
  ChartAxis ax, ay;
  Ticks xt, yt;
  LinearScale sx, sy;
  CellMerger cells;
  BoundaryTracer boundaries;
  VerdictsPresent present{};
  bool has_boundary[2] = {false, false};
  std::string class_attribute;
};

MapChart::MapChart(const ChartSetup& setup, OutputSink& sink)
    : drawing_(std::make_unique<Drawing>(setup, sink)) {}

MapChart::~MapChart() = default;

void MapChart::add(Verdict verdict) {
  drawing_->present[static_cast<int>(verdict)] = true;
  drawing_->cells.add(verdict);
  drawing_->boundaries.add(verdict);
}

namespace {

// The ticks of an axis within [lo, hi], the plot's extent.
Ticks within(Ticks t, double lo, double hi) {
  const double slack = t.step * 1e-9;
  while (t.first < t.last && static_cast<double>(t.first) * t.step < lo - slack) ++t.first;
  while (t.last > t.first && static_cast<double>(t.last) * t.step > hi + slack) --t.last;
  return t;
}

}  // namespace

void MapChart::finish() {
  Drawing& m = *drawing_;
  m.cells.finish();
  m.d.raw("</g>\n");
  m.draw_boundaries();
  x_axis(m.d, within(m.xt, extent(m.ax).first, extent(m.ax).second), m.sx, m.ax.title, false);
  y_axis(m.d, within(m.yt, extent(m.ay).first, extent(m.ay).second), m.sy, m.ay.title, false);
  frame(m.d);
  Legend legend(m.d);
  legend.heading("Verdict");
  legend.verdicts(m.present);
  legend.count(std::to_string(m.ax.count) + " x " + std::to_string(m.ay.count) + " points");
  if (m.has_boundary[0] || m.has_boundary[1]) {
    legend.skip(30);
    legend.heading("Boundaries");
    const struct {
      const char* css;
      const char* label;
      const char* detail;
    } keys[] = {{"true", "True NBL", "stopped | penetrated"},
                {"nf", "Nose-first NBL", "nose-first | other"}};
    for (int k = 0; k < 2; ++k) {
      if (m.has_boundary[k])
        legend.key(series_class(keys[k].css), keys[k].label, keys[k].detail, 6);
    }
  }
  m.d.finish();
}

}  // namespace nbl::charts
