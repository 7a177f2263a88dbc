// The run's projectile, plate and velocities as the page prints them, in
// metric: the columns a metric row of JSON Lines and of the library's runs
// adds after the page's values.
#pragma once

#include "inputs/metric_units.h"
#include "model/rounding.h"
#include "model/run_parameters.h"

namespace nbl::points {

struct MetricColumn {
  const char* name;
  inputs::PageUnit unit;
  float (*value)(const RunParameters&);  // as the page prints it, before the conversion
  bool (*present)(const RunParameters&);
  bool of_thickness;  // the solved thickness, none without a run at it
};

inline constexpr MetricColumn kMetricColumns[] = {
    {"D_mm", inputs::PageUnit::Length, [](const RunParameters& p) { return R(p.D, 1000); },
     [](const RunParameters&) { return true; }, false},
    {"T_mm", inputs::PageUnit::Length, [](const RunParameters& p) { return R(p.T, 1000); },
     [](const RunParameters&) { return true; }, true},
    {"VS_m/s", inputs::PageUnit::Velocity, [](const RunParameters& p) { return R(p.VS, 1); },
     [](const RunParameters&) { return true; }, false},
    {"USERNBL_m/s", inputs::PageUnit::Velocity, [](const RunParameters& p) { return p.USERNBL; },
     [](const RunParameters& p) { return p.USERNBL > 0; }, false},
};

}  // namespace nbl::points
