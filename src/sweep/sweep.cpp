// The sweep: options checked, every point derived once to find refused values
// before anything is written, then every point run and written as a CSV row.
#include "sweep/sweep.h"

#include <cctype>
#include <limits>
#include <memory>

#include "console/block_buffer.h"
#include "console/exit_status.h"
#include "console/number_text.h"
#include "console/text_to_number.h"
#include "console/version.h"
#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "sweep/cases_file.h"
#include "sweep/chart_file.h"
#include "sweep/metric_units.h"
#include "sweep/options.h"
#include "sweep/svg_chart.h"
#include "sweep/sweep_rows.h"

namespace nbl::sweep {

ProgressLine::ProgressLine(std::ostream* terminal, std::function<Clock::time_point()> now)
    : terminal_(terminal), now_(std::move(now)) {
  if (terminal_) start_ = last_shown_ = now_();
}

void ProgressLine::begin(const char* pass, std::size_t total) {
  pass_ = pass;
  total_ = total;
}

void ProgressLine::at(std::size_t done) {
  if (terminal_ == nullptr || done % 4096 != 0) return;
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

// The points of the sweep in row order: case after case, and within a case
// the first varied input slowest.
class Grid {
 public:
  Grid(const SweepRequest& r, const std::vector<SweepCase>& cases)
      : r_(r), cases_(cases), points_(r.point_count()) {}
  std::size_t size() const { return cases_.size() * points_; }
  std::size_t points_per_case() const { return points_; }
  const SweepCase& case_of(std::size_t n) const { return cases_[n / points_]; }
  std::size_t index(std::size_t n, std::size_t axis) const {
    const std::size_t k = n % points_;
    if (r_.axes.size() == 2) return axis == 0 ? k / r_.axes[1].count : k % r_.axes[1].count;
    return k;
  }
  RunEntries entries(std::size_t n) const {
    RunEntries e = case_of(n).entries;
    for (std::size_t a = 0; a < r_.axes.size(); ++a)
      e.type(r_.axes[a].option->question, r_.axes[a].value(index(n, a)));
    return e;
  }
  PointPlace place(std::size_t n) const {
    PointPlace place;
    if (!r_.cases_path.empty()) place.case_name = &case_of(n).name;
    for (std::size_t a = 0; a < r_.axes.size(); ++a)
      place.entered[a] = r_.axes[a].entered[index(n, a)];
    return place;
  }

 private:
  const SweepRequest& r_;
  const std::vector<SweepCase>& cases_;
  std::size_t points_;
};

const InputOption& option_of(Question q) {
  const InputOption* option = nullptr;
  for (const InputOption& o : input_options()) {
    if (o.question == q) option = &o;
  }
  return *option;
}

std::string option_value(const SweepRequest& r, const Grid& grid, std::size_t n, Question q) {
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    if (r.axes[a].option->question == q)
      return "--vary " + r.axes[a].text + " at " + r.axes[a].value_text(grid.index(n, a));
  }
  for (const Given& g : r.given) {
    if (g.option->question == q) return "--" + std::string(g.option->name) + " " + g.text;
  }
  return "";
}

// ENTER where the value held cannot be kept.
std::string kept_refusal(const SweepRequest& r, const CasesFile* file, const SweepCase& c,
                         Question q, const RunParameters& held) {
  const InputOption& option = option_of(q);
  if (q == Question::CAPNUM) {
    if (file == nullptr) return "--cap above 0 needs --cap-number 1 or 2";
    if (const std::optional<std::size_t> col = file->table.column(option.name))
      return file->table.where(c.line, *col) + ": empty, but an AP cap (cap above 0) needs 1 or 2";
    return file->about(c) +
           ": an AP cap (cap above 0) needs cap-number 1 or 2: missing column \"cap-number\" "
           "(or give --cap-number)";
  }
  return "--" + std::string(option.name) + " must be given here: the start-up value " +
         format_number(held.*option.field) +
         " cannot be kept (accepted: " + accepted_text(option, held, r.metric) + ")";
}

std::string refusal(const SweepRequest& r, const CasesFile* file, const Grid& grid, std::size_t n,
                    Question q, const RunParameters& held) {
  const InputOption& option = option_of(q);
  const SweepCase& c = grid.case_of(n);
  const std::string accepted = " (accepted: " + accepted_text(option, held, r.metric) + ")";
  if (file && c.column[static_cast<std::size_t>(q)])
    return file->about(c, q) + " is refused" + accepted;
  // A value of the command line, or one it could not keep, in this case.
  const std::string in_case = file ? file->about(c) + ": " : "";
  const std::string given = option_value(r, grid, n, q);
  if (given.empty()) {
    const std::string kept = kept_refusal(r, file, c, q, held);
    return kept.rfind("--", 0) == 0 ? in_case + kept : kept;
  }
  return in_case + given + ": refused" + accepted;
}

// Derives every point as the dialog would; the message of the first refused
// value or of an input the dialog never asks, or "".
std::string check_points(const SweepRequest& r, const CasesFile* file, const Grid& grid,
                         ProgressLine& progress) {
  EntriesOutcome all;         // the questions asked at any point
  EntriesOutcome case_asked;  // at any point of the case so far
  progress.begin("checking", grid.size());
  for (std::size_t n = 0; n < grid.size(); ++n) {
    progress.at(n);
    RunParameters p;
    set_startup_values(p);
    const EntriesOutcome outcome = apply_entries(grid.entries(n), p);
    if (outcome.refused) return refusal(r, file, grid, n, *outcome.refused, p);
    all.asked |= outcome.asked;
    case_asked.asked |= outcome.asked;
    // A cell of an input that no point of its case asks.
    if (file == nullptr || (n + 1) % grid.points_per_case() != 0) continue;
    const SweepCase& c = grid.case_of(n);
    for (const InputOption& o : input_options()) {
      if (file->gives(c, o.question) && !case_asked.was_asked(o.question))
        return file->about(c, o.question) + " has no effect: the dialog asks it " + o.asked;
    }
    case_asked = EntriesOutcome{};
  }
  for (const InputOption& o : input_options()) {
    if (r.is_given(o.question) && !all.was_asked(o.question))
      return "--" + std::string(o.name) + " has no effect: the dialog asks it " + o.asked;
  }
  return "";
}

ChartPoint chart_point(const Grid& grid, const SweepRequest& r, std::size_t n,
                       const ModelResults& m, const PageValues& v) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  ChartPoint c;
  c.ix = grid.index(n, 0);
  c.iy = r.axes.size() == 2 ? grid.index(n, 1) : 0;
  c.x = r.axes[0].entered[c.ix];
  c.verdict = v.verdict;
  // Velocities in the table's units.
  const auto speed = [&r](float ftps) {
    return r.metric ? metric_value(ftps, PageUnit::Velocity) : ftps;
  };
  c.velocity = speed(v.velocity);
  // A guarded run is a gap in every NBL curve, even where the page printed
  // the NBL lines before it stopped.
  const bool drawn = v.nbl_printed && v.verdict != Verdict::Guarded;
  c.true_nbl = drawn ? speed(m.NBLTRUE) : kNone;
  c.m79_nbl = drawn ? speed(m.NBLM79) : kNone;
  c.nose_first_nbl = drawn ? speed(v.nose_first_printed ? m.NBLNF : m.NBLTRUE) : kNone;
  return c;
}

std::string axis_title(const InputOption& o, bool metric) {
  std::string t = o.label;
  t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  const MetricInput* m = metric ? metric_input(o.question) : nullptr;
  const std::string unit = m ? m->unit : o.unit;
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
  for (const InputOption& o : input_options()) {
    const Question q = o.question;
    if (r.is_varied(q)) {
      covering = covering || is_covering(q);
      continue;
    }
    const bool core = q == Question::D || q == Question::WT || q == Question::T ||
                      q == Question::QUAL || q == Question::PE || q == Question::OB ||
                      q == Question::VS;
    const std::optional<float> typed = r.fixed.typed(q);
    if (!core && !r.is_given(q)) continue;
    covering = covering || is_covering(q);
    if (!text.empty()) text += ", ";
    text += o.label;
    if (!o.field) continue;
    if (const MetricInput* m = metric_input(q); r.metric && m) {
      // As given, or the start-up value in the metric unit.
      float shown = static_cast<float>(startup.*o.field * m->per_dialog_unit);
      for (const Given& g : r.given) {
        if (g.option == &o) shown = static_cast<float>(text_to_number(g.text));
      }
      text += " " + format_number(shown) + " " + m->unit;
      continue;
    }
    text += " " + format_number(typed ? *typed : startup.*o.field);
    if (*o.short_unit) text += std::string(" ") + o.short_unit;
  }
  if (!covering) text += "; no windscreen, hood or AP cap";
  return text;
}

ChartSetup chart_setup(const SweepRequest& r) {
  ChartSetup setup;
  const auto axis = [&r](const Axis& a) {
    return ChartAxis{axis_title(*a.option, r.metric), a.from, a.step, a.count};
  };
  setup.x = axis(r.axes[0]);
  if (r.axes.size() == 2) {
    setup.y = axis(r.axes[1]);
    setup.title = std::string("Penetration map: ") + r.axes[1].option->label + " against " +
                  r.axes[0].option->label;
  } else {
    setup.title = std::string("True, M79 and nose-first NBL against ") + r.axes[0].option->label;
  }
  setup.fixed_inputs = fixed_inputs(r);
  if (r.metric) setup.velocity_unit = "m/s";
  return setup;
}

}  // namespace

namespace {

// The table on `out` and, when asked for, the chart; throws OutputFailed for
// the table and ChartFailed for the chart.
void write_sweep(const SweepRequest& r, const Grid& grid, OutputSink& out, ProgressLine& progress) {
  const RowLayout layout = row_layout(r);
  // Made before any row is written: a chart that cannot be written stops the
  // tool before its table.
  std::unique_ptr<ChartFile> chart_file;
  if (!r.svg_path.empty()) chart_file = std::make_unique<ChartFile>(r.svg_path);

  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  std::vector<ChartPoint> chart;
  if (chart_file) chart.reserve(grid.size());
  progress.begin("computing", grid.size());
  BlockBuffer table(out);
  table.append(table_header(layout));
  std::string row;
  for (std::size_t n = 0; n < grid.size(); ++n) {
    RunParameters p;
    set_startup_values(p);
    apply_entries(grid.entries(n), p);
    ModelResults m;
    run_model(tables, p, m);
    const PageValues v = compute_page_values(p, m);
    row.clear();
    append_point_row(row, layout, grid.place(n), p, m, v);
    table.append(row);
    if (chart_file) chart.push_back(chart_point(grid, r, n, m, v));
    progress.at(n + 1);
  }
  table.flush();
  if (!chart_file) return;
  try {
    chart_file->sink().write(render_svg(chart_setup(r), chart));
  } catch (const OutputFailed& failed) {
    throw ChartFailed(failed.error);
  }
  chart_file->commit();
}

}  // namespace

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
      out.write(std::string("nblsweep ") + kVersion + "\n");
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
    if (const std::string error = check_points(r, cases, grid, progress); !error.empty()) {
      progress.finish();
      err << "nblsweep: " << error << "\n";
      return kExitUsage;
    }
    write_sweep(r, grid, out, progress);
    progress.finish();
    return kExitDone;
  } catch (const OutputFailed& failed) {
    progress.finish();
    err << "nblsweep: cannot write the output: " << failed.what() << "\n";
  } catch (const ChartFailed& failed) {
    progress.finish();
    err << "nblsweep: cannot write the chart to " << r.svg_path << ": " << failed.what() << "\n";
  }
  return kExitOutputFailed;
}

}  // namespace nbl::sweep
