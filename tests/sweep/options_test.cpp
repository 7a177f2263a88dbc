// The sweep tool's command line: every kind of refused value, wrong option,
// malformed range, forbidden combination and oversized sweep stops it with
// exit status 2 and one line naming what is wrong; the help lists every input.
#include "sweep/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/number_text.h"
#include "model/run_parameters.h"
#include "sweep/sweep.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;

// One command line that must be refused. args goes to run_sweep as it stands, with no program name
// in front, so its first element is already an argument.
struct ErrorCase {
  Args args;
  // Texts the one line must hold: the option, the value, the accepted range.
  std::vector<std::string> says;
};

// Runs the whole tool and not just parse_options, so a refusal counts whichever stage raises it.
// The checks are non-fatal: one wrong message is reported with its command line and the remaining
// cases of the table still run.
void expect_usage_error(const ErrorCase& c) {
  std::string joined;
  for (const std::string& a : c.args) joined += a + " ";
  StringSink out;
  std::ostringstream err;
  EXPECT_EQ(run_sweep(c.args, out, err), kExitUsage) << joined;
  EXPECT_EQ(out.text(), "") << joined;
  const std::string message = err.str();
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(message.rfind("nblsweep: ", 0), 0u) << message;
  // The first newline must also be the last character, which rules out both a second line and a
  // missing line end. For an empty message npos equals size() - 1 and this check passes, so it is
  // the prefix check above that catches that case.
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  for (const std::string& text : c.says)
    EXPECT_NE(message.find(text), std::string::npos) << joined << "-> " << message;
}

TEST(SweepOptions, RefusedValuesNameTheOptionValueAndRange) {
  // A cap above 0 is refused without a cap number. The cases about cap details carry both options,
  // so that the refusal they meet is the one for the detail under test.
  const std::vector<std::string> cap = {"--cap", "10", "--cap-number", "1"};
  // Puts the cap options in front of the case's own ones. It takes its argument by value, so the
  // list it returns is a separate copy and cap itself stays unchanged for the next call.
  auto with_cap = [&cap](Args more) {
    more.insert(more.begin(), cap.begin(), cap.end());
    return more;
  };
  // The thickness limits follow the diameter, from 0.001 to 6 calibers: 0.003 to 18 inches for 3
  // inches, at most 12 for 2 inches, which is why 13 is refused there. In the last case 13 would
  // fit the 3- and 4-inch points, but the 2-inch point alone refuses the sweep. 80.0004 and 9.9996
  // are refused although three decimals would turn them into the permitted 80 and 10.
  const ErrorCase cases[] = {
      {{"--diameter", "0.0004"},
       {"--diameter 0.0004: refused", "above 0 inches after rounding to 0.001"}},
      {{"--diameter", "3e11"}, {"--diameter 3e11: refused", "up to about 2.160148E+11"}},
      {{"--weight", "0"}, {"--weight 0: refused", "above 0 pounds"}},
      {{"--weight", "0.000004"}, {"--weight 0.000004", "below 1 pound to 1E-05"}},
      {{"--diameter", "0.001", "--weight", "1e30"}, {"--weight 1e30", "up to about 3.402824E+29"}},
      {{"--thickness", "18.002"},
       {"--thickness 18.002: refused", "6 calibers of the 3-inch diameter", "0.003 to 18 inches"}},
      {{"--diameter", "2", "--thickness", "13"}, {"--thickness 13", "of the 2-inch diameter"}},
      // The thinnest plate as the dialog's limit line prints it: 0.001 D in single precision.
      {{"--diameter", "0.007", "--thickness", "1"}, {"about 7.000001E-06 to 0.042 inches"}},
      {{"--quality", "-1"}, {"--quality -1", "above 0"}},
      {{"--quality", "1e36"}, {"--quality 1e36: refused", "up to about 3.402823E+35"}},
      {{"--elongation", "9.9996"}, {"--elongation 9.9996", "10 percent or more"}},
      {{"--obliquity", "80.0004"}, {"--obliquity 80.0004", "0 to 80 degrees"}},
      {{"--windscreen", "25.001"}, {"--windscreen 25.001", "0 to 25 percent"}},
      {{"--windscreen", "5", "--windscreen-mult", "0"}, {"--windscreen-mult 0", "above 0"}},
      {{"--hood", "50.0004"}, {"--hood 50.0004", "0 to 50 percent"}},
      {{"--cap", "51", "--cap-number", "1"}, {"--cap 51", "0 to 50 percent"}},
      {{"--cap", "10", "--cap-number", "1.5"}, {"--cap-number 1.5", "1 or 2"}},
      {with_cap({"--decap", "0.03"}), {"--decap 0.03", "0.0301 to 0.25 calibers"}},
      {with_cap({"--shatter-mult", "0"}), {"--shatter-mult 0", "above 0"}},
      {with_cap({"--shatter-thickness", "1.2"}), {"--shatter-thickness 1.2", "at most 1 caliber"}},
      {with_cap({"--intact", "--intact-mult", "-1"}), {"--intact-mult -1", "above 0"}},
      {with_cap({"--edge", "--edge-drop", "0"}), {"--edge-drop 0", "below 0 percent"}},
      {with_cap({"--edge", "--edge-drop", "-1e36"}),
       {"--edge-drop -1e36", "down to about -3.402823E+35"}},
      {with_cap({"--edge", "--edge-mult", "0.1"}), {"--edge-mult 0.1", "above 0.1 and at most 2"}},
      {{"--user-nbl", "2500.5"}, {"--user-nbl 2500.5", "whole number up to 3500"}},
      {{"--user-nbl", "3501"}, {"--user-nbl 3501"}},
      {{"--velocity", "0"}, {"--velocity 0", "whole number from 1 to 3500"}},
      {{"--velocity", "1e39"}, {"--velocity 1e39"}},  // infinite as a float
      {{"--vary", "velocity=0:100:10"},
       {"--vary velocity=0:100:10 at 0: refused", "from 1 to 3500"}},
      {{"--vary", "thickness=17:19:1"}, {"at 19: refused", "0.003 to 18 inches"}},
      {{"--vary", "diameter=2:4:1", "--thickness", "13"},
       {"--thickness 13", "of the 2-inch diameter"}},
  };
  for (const ErrorCase& c : cases) expect_usage_error(c);
}

// Mistakes in the command line itself, apart from the size of a number: unknown or repeated
// options, missing or unwanted values, and options that would have no effect with the others
// given.
TEST(SweepOptions, WrongOptionsAndValues) {
  // Both spellings of a value, "--jobs 1025" and "--jobs=1025", must lead to the same wording,
  // with the option and value separated by a blank. A near miss such as thicknes gets a
  // suggestion, while speed, close to no input, gets none.
  const ErrorCase cases[] = {
      {{"--speed", "100"}, {"unknown option --speed (see --help)"}},
      {{"--thicknes", "3"}, {"unknown option --thicknes: did you mean --thickness? (see --help)"}},
      {{"--vary", "velocty=1:2:1"},
       {"--vary velocty=1:2:1: no input is named velocty (did you mean velocity?)"}},
      {{"100"}, {"unexpected argument 100"}},
      {{"--velocity"}, {"--velocity needs a value"}},
      {{"--velocity", "abc"}, {"--velocity abc: not a number"}},
      {{"--velocity", "1500x"}, {"--velocity 1500x: not a number"}},
      {{"--velocity=inf"}, {"--velocity inf: not a number"}},
      {{"--soft-cap=1"},
       {"--soft-cap takes no value (given 1): a Y/N answer is Y when given and N when not; Y "
        "and N are for the cells of a cases file (--cases)"}},
      {{"--cap", "20", "--cap-number", "1", "--soft-cap", "Y"},
       {"--soft-cap takes no value (given Y): a Y/N answer is Y when given and N when not; Y "
        "and N are for the cells of a cases file (--cases)"}},
      {{"--velocity", "1000", "--velocity", "2000"}, {"--velocity is given twice"}},
      {{"--svg", "chart.svg"}, {"--svg needs one or two --vary"}},
      {{"--windscreen-mult", "2"}, {"--windscreen-mult has no effect", "--windscreen above 0"}},
      {{"--cap", "10", "--cap-number", "1", "--intact-mult", "2"},
       {"--intact-mult has no effect", "--intact"}},
      {{"--cap", "10", "--cap-number", "1", "--soft-cap", "--notched"},
       {"--notched has no effect", "hard AP cap"}},
      {{"--decap", "0.1"}, {"--decap has no effect", "--cap above 0"}},
      {{"--format", "xml"}, {"--format xml: expected csv or jsonl"}},
      {{"--format"}, {"--format needs a value"}},
      {{"--format", "csv", "--format", "jsonl"}, {"--format is given twice"}},
      {{"--crlf", "--format", "jsonl"}, {"--crlf is for CSV"}},
      {{"--crlf=yes"}, {"--crlf takes no value (given yes)"}},
      {{"--metric", "--metric"}, {"--metric is given twice"}},
      {{"--cases="}, {"--cases needs a file name"}},
      {{"--cases", "a.csv", "--cases", "b.csv"}, {"--cases is given twice"}},
      {{"--cases", "a.csv", "--vary", "obliquity=0:80:1", "--svg", "c.svg"},
       {"--svg and --cases exclude each other"}},
      {{"--jobs", "0"}, {"--jobs 0: expected a whole number from 1 to 1024"}},
      {{"--jobs", "1.5"}, {"--jobs 1.5: expected a whole number"}},
      {{"--jobs=1025"}, {"--jobs 1025: expected a whole number from 1 to 1024"}},
      {{"--jobs", "-2"}, {"--jobs -2: expected"}},
      {{"--jobs", "four"}, {"--jobs four: expected"}},
      {{"--jobs"}, {"--jobs needs a value"}},
      {{"--jobs", "2", "--jobs", "3"}, {"--jobs is given twice"}},
  };
  for (const ErrorCase& c : cases) expect_usage_error(c);
}

TEST(SweepOptions, MalformedRangesAndTooManyPoints) {
  // Both ends of a range count as points. 1 to 3500 by 0.001 gives 3499 / 0.001 + 1 = 3499001,
  // over the limit for one input. 0 to 80 by 0.0001 gives 800001, which passes that limit, but
  // times 3500 velocities makes 2800003500 and breaks the limit on the product. The same way 321 x
  // 3500 = 1123500 is too many for a chart, and 3201 x 3500 = 11203500 for a solve.
  const ErrorCase cases[] = {
      {{"--vary", "obliquity"}, {"--vary obliquity", "NAME=FROM:TO:STEP"}},
      {{"--vary", "obliquity=0:80"}, {"NAME=FROM:TO:STEP"}},
      {{"--vary", "obliquity=0:80:1:2"}, {"NAME=FROM:TO:STEP"}},
      {{"--vary", "obliquity=a:80:1"}, {"with numbers"}},
      {{"--vary", "obliquity=80:0:1"}, {"FROM must not be above TO"}},
      {{"--vary", "obliquity=0:80:0"}, {"STEP must be above 0"}},
      {{"--vary", "obliquity=0:80:-1"}, {"STEP must be above 0"}},
      {{"--vary", "obliquity=0:1e999:1"}, {"must be finite"}},
      {{"--vary", "speed=0:1:1"}, {"no input is named speed"}},
      {{"--vary", "soft-cap=0:1:1"}, {"a Y/N answer cannot be varied"}},
      {{"--vary", "obliquity=0:80:1", "--obliquity", "30"}, {"--obliquity is given twice"}},
      {{"--vary", "obliquity=0:80:1", "--vary", "obliquity=0:10:1"}, {"given twice"}},
      {{"--vary", "obliquity=0:80:1", "--vary", "velocity=1:10:1", "--vary", "weight=1:2:1"},
       {"at most two inputs can vary"}},
      {{"--vary", "velocity=1:3500:0.001"}, {"3499001 points, at most 1000000 along one input"}},
      {{"--vary", "velocity=1:3500:1", "--vary", "obliquity=0:80:0.0001"},
       {"2800003500 points, at most 1000000000"}},
      // A chart and a solve keep the smaller limit, and say why.
      {{"--vary", "velocity=1:3500:1", "--vary", "obliquity=0:80:0.25", "--svg", "m.svg"},
       {"1123500 points, at most 1000000 with --svg (a chart draws at most that many points)"}},
      {{"--vary", "velocity=1:3500:1", "--vary", "obliquity=0:80:0.025", "--solve", "thickness"},
       {"11203500 points, at most 10000000 with --solve"}},
  };
  for (const ErrorCase& c : cases) expect_usage_error(c);
}

TEST(SweepOptions, CombinationsTheDialogCannotProduce) {
  // A varied input counts with its whole range, not its first point. hood=0:10:5 starts at 0,
  // which would go with a cap, yet 5 and 10 do not. cap=0:20:10 starts without a cap, yet 10 and
  // 20 need a cap number.
  const ErrorCase cases[] = {
      {{"--hood", "5", "--cap", "10", "--cap-number", "1"},
       {"--hood and --cap exclude each other"}},
      {{"--vary", "hood=0:10:5", "--cap", "10", "--cap-number", "1"},
       {"--hood and --cap exclude each other"}},
      {{"--cap", "10", "--cap-number", "1", "--soft-cap", "--edge"},
       {"--edge and --soft-cap exclude each other"}},
      {{"--cap", "10"}, {"--cap above 0 needs --cap-number 1 or 2"}},
      {{"--vary", "cap=0:20:10"}, {"--cap above 0 needs --cap-number"}},
  };
  for (const ErrorCase& c : cases) expect_usage_error(c);
}

// The limits themselves are still accepted: 1000 velocities x 1000000 obliquities for a plain
// sweep, and 1000 x 1000 with a chart. Only parse_options is called, so nothing is computed for
// the thousand million points. It also lets the obliquities above 80 degrees through, which
// run_sweep would refuse.
TEST(SweepOptions, LargestSweepIsAccepted) {
  const Parsed parsed =
      parse_options({"--vary", "velocity=1:1000:1", "--vary", "obliquity=0:99.9999:0.0001"});
  // Fatal on purpose, as the next line dereferences the request, which is empty when parsing was
  // refused.
  ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
  EXPECT_EQ(parsed.request->point_count(), kMaxPoints);
  const Parsed charted = parse_options(
      {"--vary", "velocity=1:1000:1", "--vary", "obliquity=0:99.9:0.1", "--svg", "m.svg"});
  ASSERT_TRUE(charted.request.has_value()) << charted.error;
  EXPECT_EQ(charted.request->point_count(), kMaxChartPoints);
}

TEST(SweepOptions, RangePointsAsTyped) {
  const Parsed parsed = parse_options({"--vary", "thickness=0.1:1:0.1"});
  ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
  const Axis& axis = parsed.request->axes[0];
  // Fatal, so that index 9 below is known to be a point of the axis.
  ASSERT_EQ(axis.count, 10u);  // 1 itself is a point despite 0.1 not being exact
  // In double arithmetic 0.1 + 2 * 0.1 is 0.30000000000000004. The text must still read as a user
  // would type it, and the value must be the float nearest to 0.3, so that a swept point equals
  // the same number entered by hand.
  EXPECT_EQ(axis.value_text(2), "0.3");
  EXPECT_EQ(axis.value(2), 0.3f);
  EXPECT_EQ(axis.value(9), 1.0f);
}

TEST(SweepOptions, HelpListsEveryInputWithUnitAndStartUpValue) {
  StringSink out;
  std::ostringstream err;
  EXPECT_EQ(run_sweep({"--help"}, out, err), kExitDone);
  const std::string help = out.text();
  EXPECT_EQ(err.str(), "");
  // The expected defaults come from the same function that fills a run's start-up values, so a
  // changed default makes this test fail if the help keeps the old one.
  RunParameters startup;
  set_startup_values(startup);
  // Walks the input table itself, so an input added there without a line in the help fails here
  // with no change to the test.
  for (const inputs::Input& o : inputs::kInputs) {
    // The line break and indent in front tie the match to the start of an entry, and the blank
    // behind ends the name: without it, cap would also be found at cap-number.
    const std::size_t at = help.find("\n  --" + std::string(o.name) + " ");
    ASSERT_NE(at, std::string::npos) << o.name;
    // Skips the line break that the search matched and stops before the next one, which leaves the
    // single help line of this input.
    const std::string line = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
    // An input with an empty unit is listed with a dash.
    const std::string unit = *o.unit() ? o.unit() : "-";
    // field() gives a pointer to a member of RunParameters. An input that has none is expected to
    // be listed with the start-up value N.
    const std::string startup_value = o.field() ? format_number(startup.*o.field()) : "N";
    // The blanks on both sides make this a match of a whole column. Without them a start-up value
    // of 3 would be found inside 3500, and the dash inside the option's own name.
    EXPECT_NE(line.find(" " + unit + " "), std::string::npos) << line;
    EXPECT_NE(line.find(" " + startup_value + " "), std::string::npos) << line;
  }
  for (const char* text : {"--diameter X", "--vary NAME=FROM:TO:STEP", "--svg FILE", "--jobs N",
                           "1000000", "--cases FILE", "--format csv|jsonl", "--crlf", "--metric",
                           "J/cm^3", "JSON Lines", "WSDESTROYED", "PENWT", "TDRAW"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  // Every PENMODE value and VERDICT word the table can hold has its meaning.
  for (const char* entry :
       {"\n   0  ", "\n  -1  ", "\n  -2  ", "\n   1  ", "\n  none  ", "\n  base-first  ",
        "\n  nose-first  ", "\n  impossible  ", "\n  guarded  "}) {
    EXPECT_NE(help.find(entry), std::string::npos) << entry;
  }
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

// A terminal that takes escape sequences, and one that takes none (TERM=dumb).
constexpr TerminalConventions kTerminal = {true, true};
constexpr TerminalConventions kDumbTerminal = {false, false};

// The clock is a lambda that reads the local variable now, so the test moves time by adding to it
// and never sleeps.
TEST(SweepProgress, OnlyAfterTheFirstSecondAndClearedAtTheEnd) {
  Clock::time_point now{};
  std::ostringstream terminal;
  ProgressLine progress(&terminal, kTerminal, [&now] { return now; });
  progress.begin("checking", 20000);
  progress.at(4096);
  now += std::chrono::milliseconds(600);
  // A new pass changes the wording but must not restart the waiting time: 600 ms before it and 500
  // ms after it make 1100 ms, and the line appears. Counted from this call alone, 500 ms would
  // still show nothing.
  progress.begin("computing", 20000);
  progress.at(8192);
  EXPECT_EQ(terminal.str(), "") << "nothing during the first second";
  now += std::chrono::milliseconds(500);  // the tool's second, over both passes
  progress.at(12288);
  // The carriage return leads the text, so each update overwrites the previous one on the same
  // terminal line.
  const std::string shown = "\rnblsweep: computing 12288 of 20000 points";
  EXPECT_EQ(terminal.str(), shown);
  now += std::chrono::milliseconds(100);
  progress.at(16384);  // too soon after the last update
  EXPECT_EQ(terminal.str(), shown);
  progress.finish();
  // Back to the first column, then the escape sequence that erases to the end of the line, so that
  // later output starts on an empty line.
  EXPECT_EQ(terminal.str(), shown + "\r\x1b[K");

  // With no stream to write to, the whole sequence of calls must do nothing, even after the five
  // seconds that would otherwise bring up the line.
  ProgressLine none(nullptr, kTerminal, [&now] { return now; });
  none.begin("computing", 20000);
  now += std::chrono::seconds(5);
  none.at(4096);
  none.finish();
  // Shares the stream already written to, so anything finish() printed here would show up as a
  // change in the text compared below.
  ProgressLine quick(&terminal, kTerminal, [&now] { return now; });
  quick.finish();  // nothing shown, nothing to clear
  EXPECT_EQ(terminal.str(), shown + "\r\x1b[K");
}

// At a terminal that takes no escape sequences the line is cleared with
// blanks, and a shorter text covers the end of a longer one with them.
TEST(SweepProgress, BlanksInPlaceOfEscapesAtADumbTerminal) {
  Clock::time_point now{};
  std::ostringstream terminal;
  ProgressLine progress(&terminal, kDumbTerminal, [&now] { return now; });
  progress.begin("computing", 20000);
  now += std::chrono::seconds(2);
  progress.at(12288);
  const std::string first = "\rnblsweep: computing 12288 of 20000 points";
  EXPECT_EQ(terminal.str(), first);
  progress.begin("checking", 20000);
  now += std::chrono::seconds(1);
  progress.at(4096);
  const std::string shorter = "nblsweep: checking 4096 of 20000 points";
  // The first text has 41 characters without its carriage return and this one 39, so two blanks
  // cover the leftover end. The text is then written once more from the first column, which leaves
  // the cursor right behind it and not behind the blanks.
  const std::string second =
      "\r" + shorter + std::string(first.size() - 1 - shorter.size(), ' ') + "\r" + shorter;
  EXPECT_EQ(terminal.str(), first + second);
  progress.finish();
  // Clears 41 columns, the width of the longest text shown so far, although the current one has
  // 39. The final carriage return brings the cursor back to the first column.
  EXPECT_EQ(terminal.str(), first + second + "\r" + std::string(first.size() - 1, ' ') + "\r");
  EXPECT_EQ(terminal.str().find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace nbl::sweep
