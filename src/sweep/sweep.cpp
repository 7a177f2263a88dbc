// The sweep: options checked, every point derived by the dialog's rules to
// find refused values before anything is written (the first chunks run
// through the model on the way), then every point written as a row; both
// passes on every core for a large sweep.
#include "sweep/sweep.h"

#include <cctype>
#include <limits>
#include <memory>

#include "charts/chart_file.h"
#include "charts/curve_chart.h"
#include "charts/map_chart.h"
#include "charts/solved_chart.h"
#include "console/block_buffer.h"
#include "console/exit_status.h"
#include "console/number_text.h"
#include "console/text_to_number.h"
#include "console/tool_frame.h"
#include "dialog/entries.h"
#include "inputs/input_values.h"
#include "inputs/metric_units.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "model/run_limits.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "sweep/cases_file.h"
#include "sweep/cores.h"
#include "sweep/options.h"
#include "sweep/ordered_chunks.h"
#include "sweep/sweep_points.h"
#include "sweep/sweep_rows.h"

namespace nbl::sweep {

ProgressLine::ProgressLine(std::ostream* terminal, std::function<Clock::time_point()> now)
    : terminal_(terminal), now_(std::move(now)) {
  if (terminal_) start_ = last_shown_ = now_();
}

void ProgressLine::begin(const char* pass, std::size_t total) {
  pass_ = pass;
  total_ = total;
  looked_at_ = 0;
}

void ProgressLine::at(std::size_t done) {
  if (terminal_ == nullptr || done - looked_at_ < kPointsBetweenLooks) return;
  looked_at_ = done;
  const Clock::time_point t = now_();
  if (t - start_ < std::chrono::seconds(1) ||
      (shown_ && t - last_shown_ < std::chrono::milliseconds(250)))
    return;
  *terminal_ << "\rnblsweep: " << pass_ << " " << done << " of " << total_ << " points"
             << std::flush;
  shown_ = true;
  last_shown_ = t;
}

void ProgressLine::finish() {
  if (shown_) *terminal_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

namespace {

std::string option_value(const SweepRequest& r, const Grid& grid, std::size_t n, Question q) {
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    if (r.axes[a].input->question == q)
      return "--vary " + r.axes[a].text + " at " + r.axes[a].value_text(grid.index(n, a));
  }
  for (const inputs::Given& g : r.inputs.given) {
    if (g.input->question == q) return "--" + std::string(g.input->name) + " " + g.text;
  }
  return "";
}

// ENTER where the value held cannot be kept; `in_case` starts a message
// about the case's row.
std::string kept_refusal(const SweepRequest& r, const CasesFile* file, const SweepCase& c,
                         const std::string& in_case, Question q, const RunParameters& held) {
  const inputs::Input& option = inputs::input_of(q);
  if (q == Question::CAPNUM && file) {
    if (const std::optional<std::size_t> col = file->table.column(option.name))
      return file->table.where(c.line, *col) + ": empty, but an AP cap (cap above 0) needs 1 or 2";
    return file->about(c) +
           ": an AP cap (cap above 0) needs cap-number 1 or 2: missing column \"cap-number\" "
           "(or give --cap-number)";
  }
  return in_case + inputs::start_up_refused(option, held, r.inputs.metric);
}

std::string refusal(const SweepRequest& r, const CasesFile* file, const Grid& grid, std::size_t n,
                    Question q, const RunParameters& held) {
  const inputs::Input& option = inputs::input_of(q);
  const SweepCase& c = grid.case_of(n);
  if (file && c.column[static_cast<std::size_t>(q)])
    return file->about(c, q) +
           " is refused (accepted: " + inputs::accepted_text(option, held, r.inputs.metric) + ")";
  // A value of the command line, or one it could not keep, in this case.
  const std::string in_case = file ? file->about(c) + ": " : "";
  const std::string given = option_value(r, grid, n, q);
  if (given.empty()) return kept_refusal(r, file, c, in_case, q, held);
  return in_case + inputs::refused_value(given, option, held, r.inputs.metric);
}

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
  RunParameters startup;
  set_startup_values(startup);
  const auto is_covering = [](Question q) {
    return q == Question::WSPCT || q == Question::HOODPCT || q == Question::CAPPCT;
  };
  std::string text;
  bool covering = false;
  for (const inputs::Input& o : inputs::kInputs) {
    const Question q = o.question;
    if (r.is_solved(q)) continue;
    if (r.is_varied(q)) {
      covering = covering || is_covering(q);
      continue;
    }
    const bool core = q == Question::D || q == Question::WT || q == Question::T ||
                      q == Question::QUAL || q == Question::PE || q == Question::OB ||
                      q == Question::VS;
    const std::optional<float> typed = r.inputs.entries.typed(q);
    if (!core && !r.is_given(q)) continue;
    covering = covering || is_covering(q);
    if (!text.empty()) text += ", ";
    text += o.label;
    if (!o.field()) continue;
    if (const inputs::MetricInput* m = inputs::metric_input(q); r.inputs.metric && m) {
      // As given, or the start-up value in the metric unit.
      float shown = static_cast<float>(startup.*o.field() * m->per_dialog_unit);
      for (const inputs::Given& g : r.inputs.given) {
        if (g.input == &o) shown = static_cast<float>(text_to_number(g.text));
      }
      text += " " + format_number(shown) + " " + m->unit;
      continue;
    }
    text += " " + format_number(typed ? *typed : startup.*o.field());
    if (*o.short_unit) text += std::string(" ") + o.short_unit;
  }
  if (!covering) text += "; no windscreen, hood or AP cap";
  return text;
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

// The chart of a solved sweep: the answer against the one varied input.
charts::SolvedChartSetup solved_chart_setup(const SweepRequest& r) {
  charts::SolvedChartSetup s;
  s.chart = chart_setup(r);
  const bool thickness = *r.solve == solve::SolvedInput::Thickness;
  const inputs::Input* solved = inputs::find_input(thickness ? "thickness" : "obliquity");
  s.solved_axis = axis_title(*solved, r.inputs.metric);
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

// Sweeps smaller than this run on one thread: starting more would cost more
// than it saves.
constexpr std::size_t kParallelPoints = 10000;
// Chunks held at once for each thread: enough that none waits for the
// writer, few enough that the memory stays a few megabytes.
constexpr std::size_t kSlotsPerJob = 4;
// A solved point runs a few hundred candidates where a plain point runs one:
// counted as this many points for the threshold above.
constexpr std::size_t kSolvedPointWeight = 100;

ChunkPlan plan_for(const SweepRequest& r, const Grid& grid) {
  ChunkPlan plan;
  plan.chunks = grid.chunks();
  const std::size_t weight = r.solve ? kSolvedPointWeight : 1;
  const bool small = grid.size() < (kParallelPoints + weight - 1) / weight;
  plan.jobs = small ? 1 : (r.jobs > 0 ? r.jobs : usable_cores());
  plan.jobs = std::min(plan.jobs, plan.chunks);
  plan.window = kSlotsPerJob * plan.jobs;
  return plan;
}

// Every point derived as the dialog would, before anything is written; the
// message of the first refused value in row order, or of an input the dialog
// never asks, or "". The check walks the dialog alone, each point from its
// first varied question on, which costs little beside running the model (or
// the solver): the points are run through it only as they are written.
std::string check_points(const SweepRequest& r, const CasesFile* file, const Grid& grid,
                         ProgressLine& progress) {
  const ChunkPlan plan = plan_for(r, grid);
  std::vector<CheckedChunk> slots(plan.window);
  std::uint32_t asked = 0;  // the questions asked at any point
  // With a cases file, those asked at any point of each case.
  std::vector<std::uint32_t> case_asked(file ? file->cases.size() : 0, 0);
  std::string error;
  progress.begin("checking", grid.size());
  run_ordered_chunks(
      plan, [&](std::size_t k, std::size_t slot) { check_chunk(grid, k, slots[slot]); },
      [&](std::size_t k, std::size_t slot) {
        const CheckedChunk& c = slots[slot];
        if (c.refused_point) {
          RunEntries e;
          grid.point_entries(*c.refused_point, e);
          RunParameters held;
          set_startup_values(held);
          apply_entries(e, held);
          error = refusal(r, file, grid, *c.refused_point, c.refused_question, held);
          return false;
        }
        asked |= c.asked;
        for (std::size_t i = 0; i < c.case_asked.size(); ++i)
          case_asked[c.first_case + i] |= c.case_asked[i];
        progress.at(std::min(grid.size(), (k + 1) * grid.chunk_size()));
        return true;
      });
  if (!error.empty()) return error;
  // A cell of an input that no point of its case asks.
  for (std::size_t i = 0; i < case_asked.size(); ++i) {
    EntriesOutcome of_case;
    of_case.asked = case_asked[i];
    const SweepCase& c = file->cases[i];
    for (const inputs::Input& o : inputs::kInputs) {
      if (file->gives(c, o.question) && !of_case.was_asked(o.question))
        return file->about(c, o.question) + " " + inputs::no_effect(o);
    }
  }
  return unasked_input(r, asked);
}

ChartKind chart_kind(const SweepRequest& r) {
  if (r.svg_path.empty()) return ChartKind::None;
  if (r.solve) return ChartKind::Solved;
  return r.axes.size() == 2 ? ChartKind::Map : ChartKind::Curves;
}

// The table on `out` and, when asked for, the chart; throws OutputFailed for
// the table and charts::ChartFailed for the chart. Rows go out in order as their
// chunks are done; a map's cells go to the chart file as they are merged.
void write_sweep(const SweepRequest& r, const Grid& grid, const PointRunner& runner,
                 OutputSink& out, ProgressLine& progress) {
  // Made before any row is written: a chart that cannot be written stops the
  // tool before its table.
  std::unique_ptr<charts::ChartFile> chart_file;
  if (!r.svg_path.empty()) chart_file = std::make_unique<charts::ChartFile>(r.svg_path);
  const ChartKind kind = chart_kind(r);
  const auto chart_write = [](auto&& write) {
    try {
      write();
    } catch (const OutputFailed& failed) {
      throw charts::ChartFailed(failed.error);
    }
  };

  const charts::ChartSetup setup = chart_file ? chart_setup(r) : charts::ChartSetup{};
  std::unique_ptr<charts::MapChart> map;
  if (kind == ChartKind::Map)
    chart_write([&] { map = std::make_unique<charts::MapChart>(setup, chart_file->sink()); });
  std::vector<charts::ChartPoint> curve;
  if (kind == ChartKind::Curves) curve.reserve(grid.size());
  // A solved sweep's chart: one curve for each case.
  std::vector<charts::SolvedCurve> solved;
  if (kind == ChartKind::Solved) {
    const std::size_t per_case = grid.points_per_case();
    for (std::size_t first = 0; first < grid.size(); first += per_case) {
      solved.push_back({r.cases_path.empty() ? "" : grid.case_of(first).name, {}});
      solved.back().points.reserve(per_case);
    }
  }

  const ChunkPlan plan = plan_for(r, grid);
  std::vector<RowChunk> slots(plan.window);
  for (RowChunk& slot : slots) runner.prepare(slot);
  progress.begin("computing", grid.size());
  BlockBuffer table(out);
  table.append(table_header(row_layout(r)));
  run_ordered_chunks(
      plan, [&](std::size_t k, std::size_t slot) { runner.run_chunk(k, slots[slot]); },
      [&](std::size_t k, std::size_t slot) {
        const RowChunk& c = slots[slot];
        table.append(c.csv);
        if (map)
          chart_write([&] {
            for (Verdict v : c.verdicts) map->add(v);
          });
        curve.insert(curve.end(), c.curve.begin(), c.curve.end());
        for (std::size_t i = 0; i < c.solved.size(); ++i)
          solved[grid.case_index(k * grid.chunk_size() + i)].points.push_back(c.solved[i]);
        progress.at(std::min(grid.size(), (k + 1) * grid.chunk_size()));
        return true;
      });
  table.flush();
  if (!chart_file) return;
  chart_write([&] {
    if (map) {
      map->finish();
    } else if (kind == ChartKind::Solved) {
      charts::write_solved_chart(solved_chart_setup(r), solved, chart_file->sink());
    } else {
      charts::write_curve_chart(setup, curve, chart_file->sink());
    }
  });
  chart_file->commit();
}

}  // namespace

std::string refused_input(const SweepRequest& r, Question q, const RunParameters& held) {
  const std::vector<SweepCase> one = {command_line_case(r)};
  return refusal(r, nullptr, Grid(r, one), 0, q, held);
}

std::string unasked_input(const SweepRequest& r, std::uint32_t asked) {
  EntriesOutcome all;
  all.asked = asked;
  for (const inputs::Input& o : inputs::kInputs) {
    if (r.is_given(o.question) && !all.was_asked(o.question))
      return "--" + std::string(o.name) + " " + inputs::no_effect(o);
  }
  return "";
}

int run_sweep(const std::vector<std::string>& args, OutputSink& out, std::ostream& err,
              const SweepEnvironment& env) {
  const Parsed parsed = parse_options(args);
  if (!parsed.request) {
    err << "nblsweep: " << parsed.error << "\n";
    return kExitUsage;
  }
  const SweepRequest& r = *parsed.request;
  ProgressLine progress(env.progress, env.now);
  try {
    if (r.help) {
      out.write(help_text());
      return kExitDone;
    }
    if (r.version) {
      out.write(version_line("nblsweep"));
      return kExitDone;
    }
    std::optional<CasesFile> file;
    if (!r.cases_path.empty()) {
      CasesRead read = read_cases(r.cases_path, r);
      if (!read.file) {
        err << "nblsweep: " << read.error << "\n";
        return kExitUsage;
      }
      file = std::move(read.file);
    }
    const std::vector<SweepCase> one_case = {command_line_case(r)};
    const Grid grid(r, file ? file->cases : one_case);
    const CasesFile* cases = file ? &*file : nullptr;
    const PointRunner runner(grid, chart_kind(r));
    if (const std::string error = check_points(r, cases, grid, progress); !error.empty()) {
      progress.finish();
      err << "nblsweep: " << error << "\n";
      return kExitUsage;
    }
    write_sweep(r, grid, runner, out, progress);
    progress.finish();
    return kExitDone;
  } catch (const OutputFailed& failed) {
    progress.finish();
    err << "nblsweep: cannot write the output: " << failed.what() << "\n";
  } catch (const charts::ChartFailed& failed) {
    progress.finish();
    err << "nblsweep: cannot write the chart to " << r.svg_path << ": " << failed.what() << "\n";
  }
  return kExitOutputFailed;
}

}  // namespace nbl::sweep
