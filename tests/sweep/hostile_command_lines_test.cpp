// The sweep tool on hostile command lines, through the same checks as its
// fuzzer: the command lines the fuzzer found faults with stay sound, every
// check finds the fault it is there for, and no chart escapes the scratch
// folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "support/scratch_files.h"
#include "support/sweep_checks.h"

namespace nbl::testing {
namespace {

using Args = std::vector<std::string>;

std::string faults_text(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += "\n  " + f;
  return text;
}

TEST(SweepHostileCommandLines, EveryRunPassesTheSweepChecks) {
  const struct {
    Args args;
    int status;
  } cases[] = {
      // A step far beyond the range, or far below any value: one point, an
      // axis of sane extent, finite coordinates and short tick labels.
      {{"--vary", "velocity=1:4:1e308", "--svg", "r.svg"}, kExitDone},
      {{"--vary", "windscreen=0:0:1e-323", "--svg", "d.svg"}, kExitDone},
      {{"--vary", "windscreen=0:0:1e-300", "--svg", "e.svg"}, kExitDone},
      {{"--vary", "obliquity=0:80:1e300", "--svg", "f.svg"}, kExitDone},
      {{"--vary", "windscreen=0:0:1e-300", "--vary", "quality=1:1:1e300", "--svg=m.svg"},
       kExitDone},
      // Steps finer than single precision: the values as run collapse onto
      // fewer points than the grid has, and the curves still stay in the frame.
      {{"--vary", "quality=1e30:1.000000001e30:1e20", "--svg", "q.svg"}, kExitDone},
      {{"--vary", "quality=1:1.0000001:0.00000001", "--svg", "q.svg"}, kExitDone},
      // Guarded points: gaps in the curves, grey cells in a map.
      {{"--windscreen-mult", "3e35", "--vary", "windscreen=5:15:1", "--svg", "g.svg"}, kExitDone},
      {{"--windscreen-mult", "3e35", "--vary", "windscreen=5:15:1", "--vary",
        "velocity=100:3500:400", "--svg", "gm.svg"},
       kExitDone},
      // An existing chart replaced, directly and through a link, keeping its mode.
      {{"--vary", "obliquity=0:80:10", "--svg", "old.svg"}, kExitDone},
      {{"--vary", "obliquity=0:80:10", "--vary", "velocity=500:3500:500", "--svg", "link.svg"},
       kExitDone},
      // Refused before any chart is made: the existing chart untouched.
      {{"--vary", "velocity=0:100:10", "--svg", "old.svg"}, kExitUsage},
      {{"--vary", "obliquity=0:80:10", "--svg", ""}, kExitUsage},
      {{"--svg", "old.svg"}, kExitUsage},
      // A folder cannot be a chart.
      {{"--vary", "obliquity=0:80:10", "--svg", "folder"}, kExitOutputFailed},
      {{"--help"}, kExitDone},
      {{"-h", "--svg", "h.svg"}, kExitDone},  // the help draws no chart
      // Nor does the version, whatever else the command line asks.
      {{"--windscreen-mult", "6e35", "--vary", "windscreen=0:15:1", "--svg", "guarded.svg",
        "--version"},
       kExitDone},
      {{"--quality=1e35", "--user-nbl", "1200"}, kExitDone},
  };
  ChartScratch scratch;
  for (const auto& c : cases) {
    const SweepRun run = run_confined_sweep(c.args, scratch);
    EXPECT_EQ(run.status, c.status) << command_line(c.args) << "\n" << run.err;
    EXPECT_TRUE(sweep_faults(run, scratch).empty())
        << command_line(c.args) << faults_text(sweep_faults(run, scratch));
  }
}

void replace_first(std::string& text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  ASSERT_NE(at, std::string::npos) << what;
  text.replace(at, what.size(), with);
}

// A sound run spoilt one way must be reported for it.
TEST(SweepRunChecks, FindTheFaultOfASpoiltRun) {
  const Args curves = {"--vary", "velocity=1500:1700:100", "--svg", "c.svg"};
  const Args refused = {"--vary", "velocity=0:100:10", "--svg", "old.svg"};
  using Spoil = std::function<void(SweepRun&, const std::string& folder)>;
  const auto chart = [](const std::function<void(std::string&)>& change) -> Spoil {
    return [change](SweepRun&, const std::string& folder) {
      std::string svg = file_bytes(folder + "/c.svg");
      change(svg);
      write_bytes(folder + "/c.svg", svg);
    };
  };
  const struct {
    const char* fault;
    Args args;
    Spoil spoil;
  } cases[] = {
      {"exit status 4", curves, [](SweepRun& r, const std::string&) { r.status = 4; }},
      {"without exactly one line", refused,
       [](SweepRun& r, const std::string&) { r.err += "and more\n"; }},
      {"a refusal with output", refused,
       [](SweepRun& r, const std::string&) { r.out = "velocity\n"; }},
      {"done with a message", curves, [](SweepRun& r, const std::string&) { r.err = "x\n"; }},
      {"a control character in the message", refused,
       [](SweepRun& r, const std::string&) { r.err = "nblsweep: \x1b[2J\n"; }},
      {"a message of 1111 bytes", refused,
       [](SweepRun& r, const std::string&) {
         r.err = "nblsweep: " + std::string(1100, 'x') + "\n";
       }},
      {"a control character in the record", curves,
       [](SweepRun& r, const std::string&) { replace_first(r.out, ",none,", ",n\x9bne,"); }},
      {"2 rows for 3 points", curves,
       [](SweepRun& r, const std::string&) { r.out.erase(r.out.rfind("1700,")); }},
      {"INF or NAN in the table", curves,
       [](SweepRun& r, const std::string&) { replace_first(r.out, "1583", "inf"); }},
      {"column velocity", curves,
       [](SweepRun& r, const std::string&) { replace_first(r.out, "\n1500,", "\n,"); }},
      {"column VERDICT", curves,
       [](SweepRun& r, const std::string&) { replace_first(r.out, ",none,", ",maybe,"); }},
      {"no chart at", curves,
       [](SweepRun&, const std::string& folder) { std::remove((folder + "/c.svg").c_str()); }},
      {"INF or NAN in the chart", curves,
       chart([](std::string& svg) { replace_first(svg, "class=\"xtick\">1500", ">-nan"); })},
      {"not one whole SVG document", curves, chart([](std::string& svg) { svg += "</svg>\n"; })},
      {"not well-formed XML: at byte", curves,
       chart([](std::string& svg) { replace_first(svg, "</text>", "</txet>"); })},
      {"outside the picture", curves,
       chart([](std::string& svg) { replace_first(svg, "x1=\"90.0\"", "x1=\"9000.0\""); })},
      {"a point's x=80.0 outside the plot", curves,
       chart([](std::string& svg) { replace_first(svg, "points=\"90.0,", "points=\"80.0,"); })},
      {"a band's or cell's x=60.0 outside the plot", curves,
       chart([](std::string& svg) { replace_first(svg, "<rect x=\"90.0\"", "<rect x=\"60.0\""); })},
      {"xtick label", curves, chart([](std::string& svg) {
         replace_first(svg, "\">1500<", "\">1500.000000000000000000000001<");
       })},
      {"does not follow the one before", curves,
       chart([](std::string& svg) { replace_first(svg, "\">1600<", "\">1500<"); })},
      {"left in the chart folder: [.c.svg.Ab12Cd]", curves,
       [](SweepRun&, const std::string& folder) {
         write_bytes(folder + "/.c.svg.Ab12Cd", "<svg");
       }},
      {"the existing chart was changed", refused,
       [](SweepRun&, const std::string& folder) { write_bytes(folder + "/old.svg", ""); }},
  };
  ChartScratch scratch;
  for (const auto& c : cases) {
    SweepRun run = run_confined_sweep(c.args, scratch);
    ASSERT_TRUE(sweep_faults(run, scratch).empty()) << c.fault << ": the run itself";
    c.spoil(run, scratch.path());
    const std::string found = faults_text(sweep_faults(run, scratch));
    EXPECT_NE(found.find(c.fault), std::string::npos) << c.fault << ", found:" << found;
  }
}

// The same for a sweep of a cases file: each case's rows under its own name,
// and the file as it was.
TEST(SweepRunChecks, FindTheFaultOfASpoiltRunOfCases) {
  const Args args = {"--cases", "c.csv", "--vary", "velocity=1500:1600:100"};
  const std::vector<std::pair<std::string, std::string>> file = {
      {"c.csv", "case,diameter\n\"a, b\",6\ninf,8\n"}};
  using Spoil = std::function<void(SweepRun&, const std::string& folder)>;
  const struct {
    const char* fault;
    Spoil spoil;
  } cases[] = {
      {"3 rows for 2 points a case",
       [](SweepRun& r, const std::string&) { r.out.erase(r.out.rfind("inf,")); }},
      {"named [inf] within the case [a, b]",
       [](SweepRun& r, const std::string&) { replace_first(r.out, "\"a, b\",1600", "inf,1600"); }},
      {"the case name [a, b] twice",
       [](SweepRun& r, const std::string&) {
         replace_first(r.out, "inf,1500", "\"a, b\",1500");
         replace_first(r.out, "inf,1600", "\"a, b\",1600");
       }},
      {"does not start with a case name",
       [](SweepRun& r, const std::string&) {
         replace_first(r.out, "\"a, b\",1500", "\"a, b,1500");
       }},
      {"the input file [c.csv] was changed",
       [](SweepRun&, const std::string& folder) { write_bytes(folder + "/c.csv", "case\n"); }},
  };
  ChartScratch scratch;
  for (const auto& c : cases) {
    SweepRun run = run_confined_sweep(args, scratch, file);
    ASSERT_TRUE(sweep_faults(run, scratch).empty())
        << c.fault << ": the run itself: " << faults_text(sweep_faults(run, scratch)) << run.err;
    c.spoil(run, scratch.path());
    const std::string found = faults_text(sweep_faults(run, scratch));
    EXPECT_NE(found.find(c.fault), std::string::npos) << c.fault << ", found:" << found;
  }
}

TEST(SweepRunChecks, EveryChartNameStaysInTheScratchFolder) {
  const std::string f = "/scratch";
  const struct {
    Args args, confined;
  } cases[] = {
      {{"--svg", "/etc/passwd"}, {"--svg", f + "/etcpasswd"}},
      {{"--svg=../../m.svg"}, {"--svg=" + f + "/....m.svg"}},
      {{"--svg", ".."}, {"--svg", f + "/folder"}},
      {{"--svg", "/"}, {"--svg", f + "/chart.svg"}},
      {{"--svg", ""}, {"--svg", ""}},
      {{"--svg="}, {"--svg="}},
      // The value of --svg is never itself an option: the third argument is
      // left over, not a chart.
      {{"--svg", "--svg", "/etc/x"}, {"--svg", f + "/--svg", "/etc/x"}},
      {{"--svg", "--svg=/etc/x"}, {"--svg", f + "/--svgetcx"}},
      {{"--vary", "obliquity=0:80:10", "--svg"}, {"--vary", "obliquity=0:80:10", "--svg"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(confine_charts(c.args, f), c.confined) << command_line(c.args);
  EXPECT_EQ(confine_charts({"--svg", std::string(300, 'a')}, f)[1],
            f + "/" + std::string(255, 'a'));
}

TEST(SweepRunChecks, LargeSweepsAreToldBeforeTheirValuesAreWorkedOut) {
  EXPECT_TRUE(is_small_sweep({"--vary", "obliquity=0:80:1"}, 100));
  EXPECT_FALSE(is_small_sweep({"--vary", "obliquity=0:80:0.5"}, 100));
  EXPECT_FALSE(is_small_sweep({"--vary=velocity=1:3500:1e-300"}, 100));
  // Two small ranges of too many points together.
  EXPECT_FALSE(is_small_sweep({"--vary", "obliquity=0:80:1", "--vary", "velocity=1:100:1"}, 100));
  // Not a range, or one the parser refuses before working out its values.
  EXPECT_TRUE(is_small_sweep({"--vary", "velocity=3500:1:1"}, 100));
  EXPECT_TRUE(is_small_sweep({"--help", "--vary", "obliquity=0:80:1"}, 100));
}

}  // namespace
}  // namespace nbl::testing
