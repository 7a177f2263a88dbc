// The zone's command line: the inputs it sets itself refused, its own values
// checked, each plate through the dialog's rules, and every projectile option
// refused in the sweep's own words; always status 2, one line and nothing
// written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sweep/sweep.h"
#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

using testing::Args;

// Checks the command line of the zone tool, mostly by giving it something to refuse and reading
// the one line it prints. The refusal tests go through usage_error, which checks the status, the
// empty output and the single line, then returns the message without the tool's name. Some
// messages are compared whole, some by fragments, and those for jobs and projectile options with
// what the sweep itself prints for the same arguments. The last test covers help and version,
// which must succeed.
std::string joined(const Args& args) {
  std::string text;
  for (const std::string& a : args) text += a + " ";
  return text;
}

// Status 2, nothing on stdout, one line on stderr; the line, without the tool's name.
std::string usage_error(const Args& args) {
  // These are EXPECT checks because ASSERT cannot be used in a function that returns a value; the
  // message is returned even when one fails.
  const testing::Outcome o = testing::zone(args);
  EXPECT_EQ(o.status, kExitUsage) << joined(args);
  EXPECT_EQ(o.out, "") << joined(args);
  EXPECT_EQ(o.err.rfind("nblzone: ", 0), 0u) << o.err;
  // The first newline must be the last character, which rules out both a second line and a missing
  // line end.
  EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
  // The prefix is 9 characters and the newline 1, hence the 10 taken from the size.
  return o.err.substr(std::string("nblzone: ").size(), o.err.size() - 10);
}

// The added options come last. A case can therefore repeat an option already set here, as --deck 6
// does, or end the command line with an option that lacks its value, as --svg does.
Args with_ship(Args more) {
  Args args = {"--range-table", testing::small_table(), "--belt", "12", "--deck", "5"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(ZoneOptions, InputsTheZoneSetsItselfAreRefused) {
  const struct {
    Args args;
    const char* says;
  } cases[] = {
      {{"--thickness", "3"}, "--belt or --deck"},
      {{"--thickness=3"}, "--belt or --deck"},
      {{"--quality", "1.1"}, "--belt-quality or --deck-quality"},
      {{"--elongation", "20"}, "--belt-elongation or --deck-elongation"},
      {{"--obliquity", "30"}, "angle of fall"},
      {{"--velocity", "1500"}, "range table"},
      {{"--vary", "velocity=1000:2000:100"}, "the range is what varies"},
      {{"--solve", "thickness"}, "solved at every range"},
      {{"--cases", "cases.csv"}, "a guns file (--guns FILE)"},
  };
  for (const auto& c : cases) {
    // Cuts --thickness=3 down to --thickness. Without an equals sign find gives npos and substr
    // keeps the whole option.
    const std::string name = c.args[0].substr(0, c.args[0].find('='));
    const std::string message = usage_error(with_ship(c.args));
    EXPECT_EQ(message.rfind(name + " is not taken by nblzone: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  }
}

TEST(ZoneOptions, ZoneValuesOutOfRangeOrMissing) {
  // Kept in a variable because two of the expected messages quote the table's path.
  const std::string table = testing::small_table();
  // The table runs from 2000 to 40000 yards, so a step of 0.003 asks for about 12.7 million
  // ranges, above the limit of 10000000. A step of 0.03 asks for about 1.27 million, which passes
  // that limit but not the 1000000 allowed with a chart. The incline of 45.001 and the plan angle
  // of 90.5 sit just outside their bounds.
  const struct {
    Args args;
    std::string message;
  } cases[] = {
      {{"--belt", "12"}, "--range-table FILE is needed (see --help)"},
      {{"--range-table", table}, "no plate given: --belt T, --deck T or both (see --help)"},
      {with_ship({"--belt-incline", "45.001"}),
       "--belt-incline 45.001: refused (accepted: -45 to 45 degrees from the vertical)"},
      {with_ship({"--belt-incline", "-46"}),
       "--belt-incline -46: refused (accepted: -45 to 45 degrees from the vertical)"},
      {with_ship({"--plan-angle", "90.5"}),
       "--plan-angle 90.5: refused (accepted: -90 to 90 degrees)"},
      {with_ship({"--step", "0"}), "--step 0: refused (accepted: above 0 yards)"},
      {with_ship({"--metric", "--step", "-1"}), "--step -1: refused (accepted: above 0 metres)"},
      {with_ship({"--step", "ten"}), "--step ten: not a number"},
      {with_ship({"--step", "1e999"}), "--step 1e999: not a finite number"},
      {with_ship({"--step", "0.003"}), "--step 0.003: more than 10000000 ranges in " + table},
      {with_ship({"--step", "0.03", "--svg", "zone.svg"}),
       "--step 0.03: more than 1000000 ranges in " + table + " for a chart (--svg)"},
      {with_ship({"--deck", "6"}), "--deck is given twice"},
      {with_ship({"--summary=yes"}), "--summary takes no value (given yes)"},
      {with_ship({"--summary", "yes"}), "--summary takes no value (given yes)"},
      {with_ship({"--summary", "--format", "jsonl"}),
       "--format is for the table: --summary prints the zones as lines of text (--crlf ends "
       "them in CR LF)"},
      {with_ship({"--summary", "--format", "csv"}),
       "--format is for the table: --summary prints the zones as lines of text (--crlf ends "
       "them in CR LF)"},
      {with_ship({"--svg"}), "--svg needs a value"},
      {with_ship({"--svg="}), "--svg needs a file name"},
      {{"--range-table", table, "--deck", "5", "--belt-quality", "0.9"},
       "--belt-quality has no effect without a belt (--belt T)"},
      {{"--range-table", table, "--deck", "5", "--plan-angle", "30"},
       "--plan-angle has no effect without a belt (--belt T)"},
      {{"--range-table", table, "--belt", "12", "--deck-elongation", "20"},
       "--deck-elongation has no effect without a deck (--deck T)"},
  };
  for (const auto& c : cases) EXPECT_EQ(usage_error(c.args), c.message) << joined(c.args);
}

// --jobs in the sweep's words, with the sweep's limit.
TEST(ZoneOptions, JobsRefusedAsTheSweepRefusesThem) {
  // The last value is an empty argument, not a missing one.
  for (const char* jobs : {"0", "1.5", "1025", "-2", "many", ""}) {
    StringSink out;
    std::ostringstream err;
    const Args sweep_args = {"--jobs", jobs};
    // The sweep has to refuse the value first, or there would be no message to compare with.
    ASSERT_EQ(sweep::run_sweep(sweep_args, out, err), kExitUsage) << jobs;
    // The prefix is 10 characters here and the newline 1, hence 11.
    const std::string sweep_message =
        err.str().substr(std::string("nblsweep: ").size(), err.str().size() - 11);
    EXPECT_EQ(usage_error(with_ship({"--jobs", jobs})), sweep_message) << jobs;
  }
}

TEST(ZoneOptions, EachPlateThroughTheDialogsRulesWithTheDiameter) {
  const std::string table = testing::small_table();
  // The messages are matched by fragments, and each fragment listed must be present. An elongation
  // of 9.9996 is refused although it would show as 10.000 at three decimals, so the limit applies
  // to the value as typed.
  const struct {
    Args args;
    std::vector<std::string> says;
  } cases[] = {
      // 0.007 inch is 0.0004 calibre of a 16-inch shell, which rounds to 0.
      {{"--range-table", table, "--diameter", "16", "--weight", "2700", "--belt", "0.007"},
       {"--belt 0.007: refused (accepted: 0.001 to 6 calibers of the 16-inch diameter",
        "beyond the model"}},
      {{"--range-table", table, "--deck", "-1"}, {"--deck -1: refused"}},
      {{"--range-table", table, "--metric", "--deck", "0.01"},
       {"--deck 0.01: refused (accepted: 0.001 to 6 calibers", " mm"}},
      {{"--range-table", table, "--deck", "2", "--deck-quality", "0"},
       {"--deck-quality 0: refused (accepted: above 0"}},
      {{"--range-table", table, "--belt", "2", "--belt-elongation", "9.9996"},
       {"--belt-elongation 9.9996: refused (accepted: 10 percent or more"}},
      {{"--range-table", table, "--belt", "thick"}, {"--belt thick: not a number"}},
  };
  for (const auto& c : cases) {
    const std::string message = usage_error(c.args);
    for (const std::string& text : c.says)
      EXPECT_NE(message.find(text), std::string::npos) << joined(c.args) << "-> " << message;
  }
}

TEST(ZoneOptions, ProjectileOptionsRefusedInTheSweepsWords) {
  // Several cases are refused for a combination, so their options must stay together. The last
  // three are an option without its value, a misspelt option and a bare word.
  const Args cases[] = {
      {"--diameter", "0.0004"},
      {"--weight", "0"},
      {"--windscreen", "25.001"},
      {"--windscreen-mult", "2"},
      {"--hood", "5", "--cap", "10"},
      {"--cap", "10"},
      {"--cap", "10", "--cap-number", "1.5"},
      {"--cap", "10", "--cap-number", "1", "--soft-cap", "--edge"},
      {"--cap", "10", "--cap-number", "1", "--intact", "--intact-mult", "-1"},
      {"--user-nbl", "3501"},
      {"--weight", "heavy"},
      {"--weight"},
      {"--wieght", "15"},
      {"stray"},
  };
  for (const Args& projectile : cases) {
    // New for each case, since the text is cut by position and must hold one message only.
    StringSink out;
    std::ostringstream err;
    // Run without any ship, so the refusal can only concern the projectile options.
    ASSERT_EQ(sweep::run_sweep(projectile, out, err), kExitUsage) << joined(projectile);
    const std::string sweep_message =
        err.str().substr(std::string("nblsweep: ").size(), err.str().size() - 11);
    // The ship's options first, so that a projectile option missing its
    // value is the last argument, as it was for the sweep.
    Args args = {"--range-table", testing::small_table(), "--belt", "12", "--deck", "5"};
    args.insert(args.end(), projectile.begin(), projectile.end());
    // The whole message must match, so rewording a refusal in one tool alone fails here.
    EXPECT_EQ(usage_error(args), sweep_message) << joined(projectile);
  }
}

TEST(ZoneOptions, HelpAndVersion) {
  const testing::Outcome help = testing::zone({"--help"});
  EXPECT_EQ(help.status, kExitDone);
  // Only the presence of these texts is checked, not their order or the wording around them.
  for (const char* text :
       {"--range-table FILE", "--belt-incline DEG", "--plan-angle DEG", "--step YARDS", "--summary",
        "--svg FILE", "--jobs N", "beyond-80", "beyond-6-calibers", "--diameter,",
        "--format csv|jsonl", "--metric", "Exit status:"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  // Each help line must fit in 80 columns, which a longer option description can easily break.
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;

  const testing::Outcome version = testing::zone({"--version"});
  EXPECT_EQ(version.status, kExitDone);
  // Only the start is compared, so a new version number does not fail the test.
  EXPECT_EQ(version.out.rfind("nblzone ", 0), 0u);
}

}  // namespace
}  // namespace nbl::zone
