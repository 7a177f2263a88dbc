// A penetration map of two varied inputs as SVG, written as its points come:
// the head at once, each rectangle of merged cells as soon as it is complete,
// the boundaries, axes and legend at the end.
#pragma once

#include <memory>

#include "charts/setup.h"
#include "console/output_sink.h"
#include "report/verdict.h"

namespace nbl::charts {

class MapChart {
 public:
  // `setup.y` is the second varied input. Each write may throw OutputFailed.
  MapChart(const ChartSetup& setup, OutputSink& sink);
  ~MapChart();
  MapChart(const MapChart&) = delete;
  MapChart& operator=(const MapChart&) = delete;

  // The next point's verdict, in sweep order (the first varied input slowest).
  void add(Verdict verdict);
  // Everything after the cells; the chart is then complete in the sink.
  void finish();

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace nbl::charts
