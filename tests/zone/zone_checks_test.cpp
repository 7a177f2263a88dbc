// The checks of the zone fuzzer find the fault of a sound run spoilt one way,
// and find none in the sound run.
#include "support/zone_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/scratch_files.h"

namespace nbl::testing {
namespace {

using Args = std::vector<std::string>;

// Checks the checker: a real run of the zone tool must come out without faults, and the same run
// with one thing spoilt must show the matching fault. Each case names part of the expected fault,
// the arguments to run and a function that alters either the ZoneRun record or the files in its
// folder. This helper fails the test when the text to replace is absent, so a spoiling step cannot
// quietly change nothing. Its ASSERT leaves only the helper, not the test that called it.
void replace_first(std::string& text, const std::string& what, const std::string& with) {
  const std::size_t at = text.find(what);
  ASSERT_NE(at, std::string::npos) << what;
  text.replace(at, what.size(), with);
}

TEST(ZoneRunChecks, FindTheFaultOfASpoiltRun) {
  // The spoiling steps search the output for a record starting with 2000 and for the verdict
  // impossible, so the table and the drawn arguments must go on producing both.
  const std::string table =
      "range,velocity,fall\n2000,2399,0.93\n20000,1700,15\n40000,1572,50.09\n";
  const Args drawn = {"--belt", "12.2", "--deck", "6", "--svg", "z.svg"};
  // The message has to quote 3.5e35 as typed, since one case puts a carriage return inside it.
  const Args refused = {"--deck", "3.5e35", "--svg", "z.svg"};
  using Spoil = std::function<void(ZoneRun&, const std::string& folder)>;
  const auto chart = [](const std::string& what, const std::string& with) -> Spoil {
    // Captured by value because the returned function runs after chart's own arguments are gone.
    return [what, with](ZoneRun&, const std::string& folder) {
      std::string svg = file_bytes(folder + "/z.svg");
      replace_first(svg, what, with);
      write_bytes(folder + "/z.svg", svg);
    };
  };
  const struct {
    const char* fault;
    Args args;
    Spoil spoil;
  } cases[] = {
      {"exit status 4", drawn, [](ZoneRun& r, const std::string&) { r.status = 4; }},
      {"a refusal with output", refused, [](ZoneRun& r, const std::string&) { r.out = "range\n"; }},
      {"without exactly one line", refused,
       [](ZoneRun& r, const std::string&) { r.err += "more\n"; }},
      {"a control character in the message", refused,
       [](ZoneRun& r, const std::string&) { replace_first(r.err, "3.5e35", "3.5\r35"); }},
      {"INF or NAN in the output", drawn,
       [](ZoneRun& r, const std::string&) { replace_first(r.out, "\n2000,", "\ninf,"); }},
      {"a table without its header", drawn,
       [](ZoneRun& r, const std::string&) { replace_first(r.out, "range,", "Range,"); }},
      {"column BELTVERDICT", drawn,
       [](ZoneRun& r, const std::string&) { replace_first(r.out, ",impossible,", ",maybe,"); }},
      {"a control character in the output line", drawn,
       [](ZoneRun& r, const std::string&) {
         // The escape character goes between impos and sible; the hex escape ends at the bracket,
         // which is not a hex digit.
         replace_first(r.out, "impossible", "impos\x1b[sible");
       }},
      {"not well-formed XML", drawn, chart("</text>", "</txet>")},
      {"INF or NAN in the chart", drawn, chart("</text>", " NaN</text>")},
      {"left in the chart folder", drawn,
       [](ZoneRun&, const std::string& folder) { write_bytes(folder + "/.z.svg.Ab12Cd", "<svg"); }},
      {"the input file [table.csv] was changed", refused,
       [](ZoneRun&, const std::string& folder) { write_bytes(folder + "/table.csv", ""); }},
  };
  ChartScratch scratch;
  for (const auto& c : cases) {
    ZoneRun run = run_confined_zone(c.args, scratch, table);
    std::string sound;
    for (const std::string& f : zone_faults(run, scratch)) sound += "\n  " + f;
    // Stops the whole test, since a fault already present would make the spoilt result
    // meaningless. The folder is shared, so this also notices anything left over from the case
    // before.
    ASSERT_EQ(sound, "") << c.fault << ": the run itself, " << run.err;
    c.spoil(run, scratch.path());
    std::string found;
    for (const std::string& f : zone_faults(run, scratch)) found += "\n  " + f;
    // Other faults may be reported alongside the expected one.
    EXPECT_NE(found.find(c.fault), std::string::npos) << c.fault << ", found:" << found;
  }
}

}  // namespace
}  // namespace nbl::testing
