// The sweep: options checked, every point derived once to find refused values
// before anything is written, then every point run and written as a CSV row.
#include "sweep/sweep.h"

#include <cctype>
#include <limits>
#include <memory>

#include "console/block_buffer.h"
#include "console/exit_status.h"
#include "console/number_text.h"
#include "dialog/entries.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "model/model_results.h"
#include "model/run_parameters.h"
#include "report/page_values.h"
#include "sweep/chart_file.h"
#include "sweep/options.h"
#include "sweep/svg_chart.h"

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

const char* verdict_word(Verdict v) {
  switch (v) {
    case Verdict::None:
      return "none";
    case Verdict::BaseFirst:
      return "base-first";
    case Verdict::NoseFirst:
      return "nose-first";
    case Verdict::Impossible:
      return "impossible";
    case Verdict::Guarded:
      break;
  }
  return "guarded";
}

// The points of the sweep in row order: the first varied input slowest.
class Grid {
 public:
  explicit Grid(const SweepRequest& r) : r_(r) {}
  std::size_t size() const { return r_.point_count(); }
  std::size_t index(std::size_t n, std::size_t axis) const {
    if (r_.axes.size() == 2) return axis == 0 ? n / r_.axes[1].count : n % r_.axes[1].count;
    return n;
  }
  RunEntries entries(std::size_t n) const {
    RunEntries e = r_.fixed;
    for (std::size_t a = 0; a < r_.axes.size(); ++a)
      e.type(r_.axes[a].option->question, r_.axes[a].value(index(n, a)));
    return e;
  }

 private:
  const SweepRequest& r_;
};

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

std::string refusal(const SweepRequest& r, const Grid& grid, std::size_t n, Question q,
                    const RunParameters& held) {
  const InputOption* option = nullptr;
  for (const InputOption& o : input_options()) {
    if (o.question == q) option = &o;
  }
  const std::string given = option_value(r, grid, n, q);
  if (given.empty()) {
    // ENTER where the value held cannot be kept.
    if (q == Question::CAPNUM) return "--cap above 0 needs --cap-number 1 or 2";
    return "--" + std::string(option->name) + " must be given here: the start-up value " +
           format_number(held.*option->field) +
           " cannot be kept (accepted: " + accepted_values(*option, held) + ")";
  }
  return given + ": refused (accepted: " + accepted_values(*option, held) + ")";
}

// Derives every point as the dialog would; the message of the first refused
// value or of an input the dialog never asks, or "".
std::string check_points(const SweepRequest& r, const Grid& grid, ProgressLine& progress) {
  EntriesOutcome all;  // the questions asked at any point
  progress.begin("checking", grid.size());
  for (std::size_t n = 0; n < grid.size(); ++n) {
    progress.at(n);
    RunParameters p;
    set_startup_values(p);
    const EntriesOutcome outcome = apply_entries(grid.entries(n), p);
    if (outcome.refused) return refusal(r, grid, n, *outcome.refused, p);
    all.asked |= outcome.asked;
  }
  for (const InputOption& o : input_options()) {
    if (r.is_given(o.question) && !all.was_asked(o.question))
      return "--" + std::string(o.name) + " has no effect: the dialog asks it " + o.asked;
  }
  return "";
}

void cell(std::string& row, bool printed, float value) {
  row += ',';
  if (printed) row += format_number(value);
}

void append_row(std::string& out, const SweepRequest& r, const Grid& grid, std::size_t n,
                const ModelResults& m, const PageValues& v) {
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    if (a > 0) out += ',';
    out += format_number(r.axes[a].value(grid.index(n, a)));
  }
  const std::size_t start = out.size();
  cell(out, v.nbl_printed, m.NBLM79);
  cell(out, v.nbl_printed, m.NBLTRUE);
  cell(out, v.nbl_printed && v.nose_first_printed, m.NBLNF);
  cell(out, true, m.PENMODE);
  cell(out, v.ratio_printed, v.VTN);
  out += ',';
  out += verdict_word(v.verdict);
  cell(out, v.ke_printed, m.KEDENSITY);
  cell(out, v.energy_printed, v.exit.ENERGYNBL);
  cell(out, v.exit_printed, v.exit.EXPRINTED);
  cell(out, v.exit_printed, v.exit.DEFPRINTED);
  cell(out, v.exit_printed, v.exit.VRPRINTED);
  // Without a varied input the row starts with the first result.
  if (r.axes.empty()) out.erase(start, 1);
  // RFC 4180 ends every record with CR LF. No cell holds a comma, a quote or
  // a line break, so none is quoted.
  out += "\r\n";
}

std::string header(const SweepRequest& r) {
  std::string h;
  for (const Axis& a : r.axes) h += std::string(a.option->name) + ",";
  return h + "NBLM79,NBLTRUE,NBLNF,PENMODE,VTN,VERDICT,KEDENSITY,ENERGYNBL,EX,DEF,VR\r\n";
}

ChartPoint chart_point(const Grid& grid, const SweepRequest& r, std::size_t n,
                       const ModelResults& m, const PageValues& v) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  ChartPoint c;
  c.ix = grid.index(n, 0);
  c.iy = r.axes.size() == 2 ? grid.index(n, 1) : 0;
  c.verdict = v.verdict;
  c.velocity = v.velocity;
  // A guarded run is a gap in every NBL curve, even where the page printed
  // the NBL lines before it stopped.
  const bool drawn = v.nbl_printed && v.verdict != Verdict::Guarded;
  c.true_nbl = drawn ? m.NBLTRUE : kNone;
  c.m79_nbl = drawn ? m.NBLM79 : kNone;
  c.nose_first_nbl = drawn ? (v.nose_first_printed ? m.NBLNF : m.NBLTRUE) : kNone;
  return c;
}

std::string axis_title(const InputOption& o) {
  std::string t = o.label;
  t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  return *o.unit ? t + " (" + o.unit + ")" : t;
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
    if (o.field) {
      text += " " + format_number(typed ? *typed : startup.*o.field);
      if (*o.short_unit) text += std::string(" ") + o.short_unit;
    }
  }
  if (!covering) text += "; no windscreen, hood or AP cap";
  return text;
}

ChartSetup chart_setup(const SweepRequest& r) {
  ChartSetup setup;
  const auto axis = [](const Axis& a) {
    return ChartAxis{axis_title(*a.option), a.from, a.step, a.count};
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
  return setup;
}

}  // namespace

namespace {

// The table on `out` and, when asked for, the chart; throws OutputFailed for
// the table and ChartFailed for the chart.
void write_sweep(const SweepRequest& r, const Grid& grid, OutputSink& out, ProgressLine& progress) {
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
  table.append(header(r));
  std::string row;
  for (std::size_t n = 0; n < grid.size(); ++n) {
    RunParameters p;
    set_startup_values(p);
    apply_entries(grid.entries(n), p);
    ModelResults m;
    run_model(tables, p, m);
    const PageValues v = compute_page_values(p, m);
    row.clear();
    append_row(row, r, grid, n, m, v);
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
    const Grid grid(r);
    if (const std::string error = check_points(r, grid, progress); !error.empty()) {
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
