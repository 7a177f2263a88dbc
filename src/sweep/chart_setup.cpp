// Titles and axes in the inputs' own words and units.
#include "sweep/chart_setup.h"

#include <cctype>
#include <string>

#include "inputs/input_set.h"
#include "inputs/metric_units.h"
#include "model/run_limits.h"

namespace nbl::sweep {

namespace {

std::string axis_title(const inputs::Input& o, bool metric) {
  std::string t = o.label;
  t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  const inputs::MetricInput* m = metric ? inputs::metric_input(o.question) : nullptr;
  const std::string unit = m ? m->unit : o.unit();
  return unit.empty() ? t : t + " (" + unit + ")";
}

// The inputs that stay the same at every point: the projectile, the plate and
// the velocity always, the coverings and other inputs when given.
std::string fixed_inputs(const SweepRequest& r) {
  const auto always = [](Question q) {
    return q == Question::D || q == Question::WT || q == Question::T || q == Question::QUAL ||
           q == Question::PE || q == Question::OB || q == Question::VS;
  };
  return inputs::fixed_inputs_text(r.inputs, always,
                                   [&r](Question q) { return r.is_varied(q) || r.is_solved(q); });
}

}  // namespace

ChartKind chart_kind(const SweepRequest& r) {
  if (r.svg_path.empty()) return ChartKind::None;
  if (r.solve) return ChartKind::Solved;
  return r.axes.size() == 2 ? ChartKind::Map : ChartKind::Curves;
}

charts::ChartSetup chart_setup(const SweepRequest& r) {
  charts::ChartSetup setup;
  const auto axis = [&r](const Axis& a) {
    return charts::ChartAxis{axis_title(*a.input, r.inputs.metric), a.from, a.step, a.count};
  };
  setup.x = axis(r.axes[0]);
  if (r.axes.size() == 2) {
    setup.y = axis(r.axes[1]);
    setup.head.title = std::string("Penetration map: ") + r.axes[1].input->label + " against " +
                       r.axes[0].input->label;
  } else {
    setup.head.title =
        std::string("True, M79 and nose-first NBL against ") + r.axes[0].input->label;
  }
  setup.head.fixed_inputs = fixed_inputs(r);
  if (r.inputs.metric) {
    setup.velocity_unit = "m/s";
    setup.highest_velocity = inputs::metric_value(kMaxStrikingVelocity, inputs::PageUnit::Velocity);
  }
  return setup;
}

charts::SolvedChartSetup solved_chart_setup(const SweepRequest& r) {
  charts::SolvedChartSetup s;
  s.chart = chart_setup(r);
  const bool thickness = *r.solve == solve::SolvedInput::Thickness;
  const inputs::Input& solved = inputs::input_of(solve::solved_question(*r.solve));
  s.solved_axis = axis_title(solved, r.inputs.metric);
  const std::string against = std::string(" against ") + r.axes[0].input->label;
  if (thickness) {
    s.chart.head.title = "Thickest plate penetrated" + against;
    s.pen_label = "TPEN: thickest plate, every thinner one penetrated too";
    s.max_label = "TPENMAX: thickest plate penetrated anywhere, where it differs";
    s.gap_label = "A gap in TPEN: not even the thinnest plate is penetrated.";
  } else {
    s.chart.head.title = "Greatest obliquity penetrated" + against;
    s.pen_label = "OBPEN: greatest obliquity, every smaller one penetrated too";
    s.max_label = "OBPENMAX: greatest obliquity penetrated anywhere, where it differs";
    s.gap_label = "A gap in OBPEN: the plate stops the shot at 0 degrees.";
  }
  return s;
}

}  // namespace nbl::sweep
