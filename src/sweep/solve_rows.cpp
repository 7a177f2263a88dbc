// The solved input of a point as it is checked, and its chart point.
#include "sweep/solve_rows.h"

#include "inputs/metric_units.h"
#include "model/run_parameters.h"

namespace nbl::sweep {

void hold_solved_input(solve::SolvedInput input, RunEntries& e) {
  if (input == solve::SolvedInput::Obliquity) {
    // Zero degrees is typed without looking at the other entries; only the thickness below depends
    // on one of them.
    e.type(Question::OB, 0);
    return;
  }
  RunParameters startup;
  set_startup_values(startup);
  // With D typed as 8, T becomes 8; with no D typed, the start-up diameter stands in for both. D
  // must already be in the entries here, since a diameter typed later would leave T at the old
  // calibre.
  e.type(Question::T, e.typed(Question::D).value_or(startup.D));
}

charts::SolvedChartPoint solved_chart_point(const solve::Solution& s, solve::SolvedInput input,
                                            bool metric) {
  // Only a thickness is converted: a solved obliquity is in degrees, the same number in either
  // system.
  const auto shown = [&](float v) {
    return metric && input == solve::SolvedInput::Thickness
               ? inputs::metric_value(v, inputs::PageUnit::Length)
               : v;
  };
  charts::SolvedChartPoint p;
  p.guarded = s.guarded;
  if (s.pen) p.pen = shown(s.pen->typed);
  if (s.max) p.max = shown(s.max->typed);
  return p;
}

}  // namespace nbl::sweep
