// The sweep: the options checked, every point derived by the dialog's rules
// to find refused values before anything is written, then every point run
// and written as a row; both passes on every core for a large sweep.
#include "sweep/sweep.h"

#include <optional>

#include "charts/chart_file.h"
#include "console/exit_status.h"
#include "console/shown_text.h"
#include "console/tool_frame.h"
#include "sweep/cases_file.h"
#include "sweep/chart_setup.h"
#include "sweep/check_pass.h"
#include "sweep/options.h"
#include "sweep/sweep_points.h"
#include "sweep/write_pass.h"

namespace nbl::sweep {

// Bad options, a chart path that is the cases file, an unreadable cases file and a refused value
// all return kExitUsage before write_sweep starts. Failures to write arrive as exceptions, and
// both handlers fall through to kExitOutputFailed at the end.
int run_sweep(const std::vector<std::string>& args, OutputSink& out, std::ostream& err,
              const SweepEnvironment& env) {
  const Parsed parsed = parse_options(args);
  if (!parsed.request) {
    err << "nblsweep: " << parsed.error << "\n";
    return kExitUsage;
  }
  const SweepRequest& r = *parsed.request;
  // Declared outside the try block so that the handlers can still clear the line.
  ProgressLine progress(env.progress, env.progress_conventions, env.now);
  try {
    // Inside the try block because help and version text go to `out`, where a write can throw
    // OutputFailed.
    if (const std::optional<int> answered =
            answer_help_or_version(r.help, r.version, "nblsweep", help_text, out))
      return *answered;
    if (!r.svg_path.empty() && !r.cases_path.empty() &&
        charts::is_same_file(r.svg_path, r.cases_path)) {
      err << "nblsweep: --svg " << shown(r.svg_path) << " is the cases file --cases "
          << shown(r.cases_path) << ": the chart would replace it (name another file)\n";
      return kExitUsage;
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
    // Points into `file`, which therefore has to stay in place, unchanged, while the grid and both
    // passes run.
    const CasesFile* cases = file ? &*file : nullptr;
    const Grid grid(r, cases);
    const PointRunner runner(grid, chart_kind(r));
    // Has to come before write_sweep: a value refused at the last point must still leave `out`
    // without a single row.
    if (const std::string error = check_points(r, cases, grid, progress); !error.empty()) {
      // The progress line is cleared before the message, since both may be on the same terminal.
      progress.finish();
      err << "nblsweep: " << error << "\n";
      return kExitUsage;
    }
    write_sweep(r, grid, runner, out, progress, env.chart);
    progress.finish();
    return kExitDone;
  } catch (const OutputFailed& failed) {
    progress.finish();
    err << "nblsweep: cannot write the output: " << failed.what() << "\n";
  } catch (const charts::ChartFailed& failed) {
    progress.finish();
    err << "nblsweep: cannot write the chart to " << shown(r.svg_path) << ": " << failed.what()
        << "\n";
  }
  return kExitOutputFailed;
}

}  // namespace nbl::sweep
