// Titles and axes in the inputs' own words and units.
#include "sweep/chart_setup.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "dialog/entries.h"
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

// The values the points use of the inputs that do not vary, from the runs of
// each case at the corners of the grid. An input's value depends only on its
// own entry and on the inputs asked before it, and grows with each of those
// it depends on (a plate of 6 calibers held as 5.99999 D, a cap's default
// shatter thickness), so the corners hold its lowest and highest value.
inputs::UsedInputs used_inputs(const Grid& grid) {
  const SweepRequest& r = grid.request();
  std::vector<std::size_t> corners[2] = {{0}, {0}};
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    if (r.axes[a].count > 1) corners[a].push_back(r.axes[a].count - 1);
  }
  inputs::UsedInputs used{};
  for (std::size_t c = 0; c < grid.case_count(); ++c) {
    for (std::size_t i : corners[0]) {
      for (std::size_t j : corners[1]) {
        const std::size_t k = r.axes.size() == 2 ? i * r.axes[1].count + j : i;
        RunEntries e;
        grid.point_entries(c * grid.points_per_case() + k, e);
        RunParameters run;
        set_startup_values(run);
        const EntriesOutcome outcome = apply_entries(e, run);
        if (!outcome.refused) inputs::note_used(used, run, outcome);
      }
    }
  }
  return used;
}

// The inputs that stay the same at every point: the projectile, the plate and
// the velocity always, the coverings and other inputs when given; those a
// cases file sets are named as the cases'.
std::string fixed_inputs(const Grid& grid) {
  const SweepRequest& r = grid.request();
  inputs::FixedInputs fixed;
  fixed.always = [](Question q) {
    return q == Question::D || q == Question::WT || q == Question::T || q == Question::QUAL ||
           q == Question::PE || q == Question::OB || q == Question::VS;
  };
  fixed.varies = [&r](Question q) { return r.is_varied(q) || r.is_solved(q); };
  fixed.from_cases = [&grid](Question q) {
    const CasesFile* file = grid.cases_file();
    for (std::size_t c = 0; file && c < file->size(); ++c) {
      if (file->has_cell(c, q)) return true;
    }
    return false;
  };
  fixed.used = used_inputs(grid);
  return inputs::fixed_inputs_text(r.inputs, fixed);
}

}  // namespace

ChartKind chart_kind(const SweepRequest& r) {
  if (r.svg_path.empty()) return ChartKind::None;
  if (r.solve) return ChartKind::Solved;
  return r.axes.size() == 2 ? ChartKind::Map : ChartKind::Curves;
}

charts::ChartSetup chart_setup(const Grid& grid) {
  const SweepRequest& r = grid.request();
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
  setup.head.fixed_inputs = fixed_inputs(grid);
  if (r.inputs.metric) {
    setup.velocity_unit = "m/s";
    setup.highest_velocity = inputs::metric_value(kMaxStrikingVelocity, inputs::PageUnit::Velocity);
  }
  return setup;
}

charts::SolvedChartSetup solved_chart_setup(const Grid& grid) {
  const SweepRequest& r = grid.request();
  charts::SolvedChartSetup s;
  s.chart = chart_setup(grid);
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
