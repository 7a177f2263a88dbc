// One run of the sweep tool in-process, its charts held to a scratch folder,
// and the checks every run must pass however wild its command line: a defined
// status, one line for a refusal, one CSV row per point, no INF or NAN in the
// table or the chart, a complete chart inside the picture, no temporary file
// left and an existing chart untouched unless replaced. Used by the sweep
// fuzzer and by the sweep tests.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nbl::testing {

// A fresh folder the tools may write their charts into, made under /dev/shm
// (no disk traffic for a fuzzer's many charts) or else under $TMPDIR or /tmp,
// and removed with everything in it at the end. Its name holds the process
// number ("nbl-scratch.PID.XXXXXX"), so that `make fuzz` can tell the folders
// a process that died left behind (fuzz/remove_stale_scratch.sh). It holds
// three fixtures: an existing chart "old.svg" (mode 0640), a symbolic link
// "link.svg" to it and a folder "folder", which cannot be written as a chart;
// and the input files of a run (a cases file, a range table), which no run
// may change.
class ChartScratch {
 public:
  ChartScratch();
  ~ChartScratch();
  ChartScratch(const ChartScratch&) = delete;
  ChartScratch& operator=(const ChartScratch&) = delete;

  const std::string& path() const { return path_; }
  // Back to the three fixtures alone, the old chart's bytes and mode restored.
  void reset();
  // An input file of the next run, `bytes` under `name`.
  void put_input(const std::string& name, const std::string& bytes);
  // The input files with their bytes, as put.
  const std::vector<std::pair<std::string, std::string>>& inputs() const { return inputs_; }
  // The names in the folder, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
  std::vector<std::pair<std::string, std::string>> inputs_;
};

// The faults of the folder after a run: anything left in it but the fixtures,
// the inputs and `chart_name` (the chart that was to be written, or ""); a
// fixture or an input changed, unless it was the chart replaced.
void check_folder(const ChartScratch& scratch, const std::string& chart_name,
                  std::vector<std::string>& faults);

// The faults of one tool's message: exactly one line, starting with `head`
// and saying something after it, no longer than 1024 bytes, no control
// character; `status` names it.
void check_message(int status, const std::string& err, const std::string& head,
                   std::vector<std::string>& faults);

// The faults of a chart written at `path`: not one whole SVG document, not
// well-formed XML, INF or NAN, coordinates outside the picture or the plot,
// tick labels that are not increasing finite numbers. `names` is the text
// of the file the chart's names come from, whose words may read "inf".
void check_chart(const std::string& path, std::vector<std::string>& faults,
                 const std::string& names = "");

// The bytes of the fixture "old.svg" before any run replaces it.
extern const char* const kOldChartBytes;

// The arguments with every chart file (the value after --svg, or of --svg=)
// replaced by a name inside `folder`: the letters, digits, dots, dashes and
// underscores of the file name (at most 255 of them), "chart.svg" when none
// is left, the fixture "folder" for a name of dots alone. An empty name stays
// empty, for the tool to refuse.
std::vector<std::string> confine_charts(const std::vector<std::string>& args,
                                        const std::string& folder);

// Whether the sweep has at most `most` points, judged before the parser
// works out every value of a range: no argument spells a longer range and the
// parsed request has no more points, a solved point counting as 64 (it runs
// some hundred candidates) and each of `cases` cases as many. A command line
// that does not parse is small.
bool is_small_sweep(const std::vector<std::string>& args, std::size_t most, std::size_t cases = 1);

struct SweepRun {
  std::vector<std::string> args;  // as run, the charts confined
  int status = -1;
  std::string out;  // the table or the help
  std::string err;
};

// Resets the scratch folder, puts the input files `inputs` (name and bytes)
// in it and runs the tool on `args` with its charts confined there. A chart
// the confinement missed aborts the program before anything is written.
SweepRun run_confined_sweep(const std::vector<std::string>& args, ChartScratch& scratch,
                            const std::vector<std::pair<std::string, std::string>>& inputs = {});

// The faults of one run, each a short description; empty when it is sound.
std::vector<std::string> sweep_faults(const SweepRun& run, const ChartScratch& scratch);

// The arguments as one shell-like line, for a fault report.
std::string command_line(const std::vector<std::string>& args);

}  // namespace nbl::testing
