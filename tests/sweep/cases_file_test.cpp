// Cases files: one named row of output per case, each cell taken exactly as
// the option of its column, an empty cell keeping the command line's value;
// every bad file stops the tool with one line naming the file, the line, the
// column and what is accepted, before any row is written.
#include "sweep/cases_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_files.h"
#include "support/sweep_runs.h"
#include "sweep/sweep.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;

using testing::ToolRun;
// Inside nbl::sweep the name testing finds nbl::testing before GoogleTest's own ::testing, so the
// helper called here is the support library's.
ToolRun run_tool(const Args& args) { return testing::run_sweep_tool(args); }

// A cases file with these bytes, and the arguments that read it.
std::string cases_file(const std::string& name, const std::string& text) {
  const std::string path = nbl::testing::scratch_path(name);
  // Binary mode keeps the CRLF ends, the byte order mark and the stray bytes of the tests below
  // exactly as given. The stream is a temporary, so the file is closed by the end of this
  // statement and complete before a tool run opens it. A name used again, such as cell.csv in a
  // loop, replaces the earlier contents.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The arguments are taken by value, so a shared list such as kPlate stays as it was for the next
// run.
Args with_cases(const std::string& path, Args args) {
  args.insert(args.begin(), {"--cases", path});
  return args;
}

// The records of a CSV without quoted line breaks.
std::vector<std::string> records(const std::string& text) {
  // The newline after the last record adds no empty entry, so the size is the header plus the rows
  // for CSV, and the rows alone for JSON lines.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The size is that of the cell as written, quotes included, and one more character goes for the
// comma: 3-in M79 shot has 13 characters, so 14 are dropped. The record must be at least that
// long, or substr throws.
std::string without_first_cell(const std::string& record, std::size_t first_cell_size) {
  return record.substr(first_cell_size + 1);
}

// The plate is given on the command line because the file of three shells has no thickness or
// obliquity column. The same list starts the single runs, so both sides of the comparison face the
// same plate.
const Args kPlate = {"--thickness", "1.5", "--obliquity", "60"};

// No ballistic figure is written down here: a row is right when it equals the row of a separate
// run with the same inputs as options. The file also mixes CRLF line ends, a comma inside quotes,
// doubled quotes and empty cells, so a slip in splitting cells shows up as a wrong name or a
// differing row.
TEST(CasesFile, ThreeCasesGiveThreeNamedRowsAsTheirOptionsWould) {
  const std::string path =
      cases_file("three_shells.csv",
                 "case,diameter,weight,cap,cap-number,notched,intact,edge,hood,windscreen\r\n"
                 "\"6-in Mk 35, 130 lb\",6,130,20,1,Y,Y,Y,,\r\n"
                 "3-in M79 shot,3,15,,,,,,,\r\n"
                 "\"8-in \"\"hooded\"\"\",8,260,,,,,,5.2,5.1\r\n");
  const ToolRun run = run_tool(with_cases(path, kPlate));
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> rows = records(run.out);
  ASSERT_EQ(rows.size(), 4u);
  const ToolRun plain = run_tool(kPlate);
  // The cases file may only put a case column in front; the remaining header must be that of a run
  // without a file.
  EXPECT_EQ(rows[0], "case," + records(plain.out)[0]);

  // A Y cell appears here as the bare flag, and an empty cell as an option left out. The names
  // keep their CSV quoting, since their length is used to cut the first cell off the output row.
  const struct {
    std::string cell;  // as the output writes the name
    Args options;      // the same case given as options
  } expected[] = {
      {"\"6-in Mk 35, 130 lb\"",
       {"--diameter", "6", "--weight", "130", "--cap", "20", "--cap-number", "1", "--notched",
        "--intact", "--edge"}},
      {"3-in M79 shot", {"--diameter", "3", "--weight", "15"}},
      {"\"8-in \"\"hooded\"\"\"",
       {"--diameter", "8", "--weight", "260", "--hood", "5.2", "--windscreen", "5.1"}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    Args options = kPlate;
    options.insert(options.end(), expected[i].options.begin(), expected[i].options.end());
    const ToolRun single = run_tool(options);
    ASSERT_EQ(single.status, kExitDone) << single.err;
    // The comma is part of the comparison, so a longer name that merely begins with the expected
    // one fails.
    EXPECT_EQ(rows[i + 1].substr(0, expected[i].cell.size() + 1), expected[i].cell + ",");
    // Record 0 of the single run is its header, so its only row is record 1, while case i stands
    // at i + 1 in the table of cases.
    EXPECT_EQ(without_first_cell(rows[i + 1], expected[i].cell.size()), records(single.out)[1])
        << expected[i].cell;
  }

  Args jsonl = with_cases(path, kPlate);
  jsonl.insert(jsonl.end(), {"--format", "jsonl"});
  const std::vector<std::string> objects = records(run_tool(jsonl).out);
  // JSON lines have no header record, hence three objects where the CSV has four records.
  ASSERT_EQ(objects.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // name must have lost its CSV quotes, and in the third object the doubled quotes must come out
  // as JSON escapes.
  EXPECT_EQ(objects[0].rfind("{\"case\":\"6-in Mk 35, 130 lb\",", 0), 0u) << objects[0];
  EXPECT_EQ(objects[2].rfind("{\"case\":\"8-in \\\"hooded\\\"\",", 0), 0u) << objects[2];
}

// The first row leaves its cells empty: weight 20 and the soft cap come from the command line,
// while velocity 1500 and elongation 25 are on neither side and so are the start-up values. The
// second row overrides what it names: weight 30 replaces 20, and elongation 40 comes out as 25.
TEST(CasesFile, EmptyCellsKeepTheCommandLineValueElseTheStartUpValue) {
  const std::string path = cases_file("empty_cells.csv",
                                      "case,weight,soft-cap,velocity,elongation\n"
                                      "kept,,,,\n"
                                      "given,30,N,2000,40\n");
  const ToolRun run = run_tool(with_cases(path, {"--weight", "20", "--cap", "10", "--cap-number",
                                                 "1", "--soft-cap", "--format", "jsonl"}));
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> objects = records(run.out);
  ASSERT_EQ(objects.size(), 2u);
  for (const char* part : {"\"WT\":20,", "\"SOFTCAP\":1,", "\"VS\":1500,", "\"PE\":25,"})
    EXPECT_NE(objects[0].find(part), std::string::npos) << part << " in " << objects[0];
  // An N takes back the command line's Y; a clamp applies as to the option.
  for (const char* part : {"\"WT\":30,", "\"SOFTCAP\":0,", "\"VS\":2000,", "\"PE\":25,"})
    EXPECT_NE(objects[1].find(part), std::string::npos) << part << " in " << objects[1];
}

TEST(CasesFile, RowsWithoutNamesAreNumberedAndEachCaseIsSwept) {
  // The byte order mark is a literal of its own because a hex escape takes in as many hex digits
  // as follow, and the d of diameter is one. The blank line between the two rows must not count as
  // a case, or the second shell would be numbered 3.
  const std::string path = cases_file("numbered.csv",
                                      "\xEF\xBB\xBF"
                                      "diameter,weight\n3,15\n\n6,130\n");
  const ToolRun run = run_tool(with_cases(path, {"--vary", "obliquity=0:60:30"}));
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> rows = records(run.out);
  // One header, then two cases of three obliquities (0, 30 and 60) make seven records.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].rfind("case,obliquity,NBLM79,", 0), 0u) << rows[0];
  // The case is the outer order and the varied input the inner one: all points of case 1 come
  // before the first of case 2.
  const char* starts[] = {"1,0,", "1,30,", "1,60,", "2,0,", "2,30,", "2,60,"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(rows[i + 1].rfind(starts[i], 0), 0u) << rows[i + 1];
  const ToolRun six_inch = run_tool({"--diameter", "6", "--weight", "130", "--obliquity", "30"});
  // Rows 1 to 3 belong to case 1 and rows 4 to 6 to case 2, so row 5 is the 6-inch shell at 30
  // degrees. It must match a single run there, which shows that the second case's own inputs were
  // used in the sweep.
  EXPECT_EQ(rows[5], "2,30," + records(six_inch.out)[1]);
}

// A cell and the option of its column: the same output, or both refused with
// the same accepted values, the cell's message naming its line and column.
TEST(CasesFile, EachCellIsTakenExactlyAsItsOption) {
  // The table does not say which values are accepted; the option's own run decides that. Many
  // entries sit just either side of a limit or a rounding step, and some need other inputs to be
  // judged: thickness 13 goes with a 2-inch diameter, where 6 calibers are only 12 inches.
  const struct {
    const char* column;
    const char* text;
    Args more;  // the other inputs of the case, on the command line
  } cells[] = {
      {"diameter", "0.0005", {}},
      {"diameter", "0.0004", {}},
      {"weight", "0.999996", {}},
      {"weight", "0.000004", {}},
      {"thickness", "18", {}},
      {"thickness", "18.002", {}},
      {"thickness", "13", {"--diameter", "2"}},
      {"quality", "0", {}},
      {"elongation", "25.0005", {}},
      {"elongation", "9.9996", {}},
      {"obliquity", "79.9996", {}},
      {"obliquity", "80.0004", {}},
      {"windscreen", "25.0004", {}},
      {"windscreen", "25.001", {}},
      {"hood", "50.0004", {}},
      {"cap-number", "1.5", {"--cap", "10"}},
      {"decap", "0.12345", {"--cap", "10", "--cap-number", "1"}},
      {"decap", "0.03", {"--cap", "10", "--cap-number", "1"}},
      {"shatter-thickness", "0", {"--cap", "10", "--cap-number", "2"}},
      {"shatter-thickness", "1.2", {"--cap", "10", "--cap-number", "2"}},
      {"edge-drop", "-0.0004", {"--cap", "10", "--cap-number", "1", "--edge"}},
      {"edge-mult", "0.1", {"--cap", "10", "--cap-number", "1", "--edge"}},
      {"user-nbl", "-100", {}},
      {"user-nbl", "2500.5", {}},
      {"velocity", "3500", {}},
      {"velocity", "3500.5", {}},
      {"velocity", "1e39", {}},
      {"velocity", "1.5e3", {}},
      // In metric units, cells as the metric options.
      {"velocity", "457.36", {"--metric"}},
      {"velocity", "1066.96", {"--metric"}},
      {"diameter", "152.4", {"--metric"}},
      {"thickness", "914.5", {"--metric", "--diameter", "152.4"}},
      {"weight", "58.967", {"--metric"}},
  };
  for (const auto& c : cells) {
    const std::string name = std::string(c.column) + " " + c.text;
    Args option = c.more;
    option.insert(option.end(), {std::string("--") + c.column, c.text});
    const ToolRun by_option = run_tool(option);
    // The text goes into the file unquoted, so an entry of the table must not hold a comma, a
    // quote or a line break.
    const std::string path =
        cases_file("cell.csv", std::string("case,") + c.column + "\nx," + c.text + "\n");
    const ToolRun by_cell = run_tool(with_cases(path, c.more));
    // This has to stop the test on a mismatch, because the branch below assumes that both runs
    // ended the same way.
    ASSERT_EQ(by_cell.status, by_option.status) << name << ": " << by_cell.err;
    if (by_option.status == kExitDone) {
      ASSERT_EQ(records(by_cell.out).size(), 2u) << name;
      EXPECT_EQ(records(by_cell.out)[1], "x," + records(by_option.out)[1]) << name;
      continue;
    }
    // The two messages begin differently, one naming the option and the other the file, line and
    // column, so only the part from the accepted values on is carried over. It runs to the end of
    // the text and so includes the final newline.
    const std::size_t accepted = by_option.err.find("(accepted: ");
    ASSERT_NE(accepted, std::string::npos) << by_option.err;
    EXPECT_EQ(by_cell.err, "nblsweep: " + path + " line 2, column \"" + c.column + "\": " + c.text +
                               " is refused " + by_option.err.substr(accepted))
        << name;
    EXPECT_EQ(by_cell.out, "") << name;
  }
}

struct BadFile {
  const char* name;
  const char* text;  // nullptr: no such file
  Args more;
  std::vector<std::string> says;  // after "nblsweep: FILE "
};

const std::string kLongLine = "weight\n" + std::string(65537, '1') + "\n";

TEST(CasesFile, EachBadFileGetsItsOwnLineBeforeAnyRow) {
  const BadFile files[] = {
      {"unreadable file", nullptr, {}, {": No such file or directory"}},
      {"unknown column",
       "case,diameter,wieght\nA,6,130\n",
       {},
       {"line 1, column \"wieght\": unknown column (accepted: case, diameter, weight,"}},
      {"duplicate column",
       "case,weight,weight\nA,6,130\n",
       {},
       {"line 1, column \"weight\": given twice (columns 2 and 3)"}},
      {"no input column", "case\nA\n", {}, {"line 1: no input column", "diameter, weight"}},
      {"missing cap-number column",
       "case,cap\nA,10\n",
       {},
       {"line 2: an AP cap (cap above 0) needs cap-number 1 or 2: missing column \"cap-number\""}},
      {"empty cap-number cell",
       "case,cap,cap-number\nA,10,1\nB,10,\n",
       {},
       {"line 3, column \"cap-number\": empty, but an AP cap (cap above 0) needs 1 or 2"}},
      {"ragged row, short",
       "case,diameter,weight\nA,6\n",
       {},
       {"line 2, column \"weight\": missing (the row has 2 cells, the header 3 columns)"}},
      {"ragged row, long",
       "case,diameter\nA,6,130\n",
       {},
       {"line 2, column 3: beyond the header's columns"}},
      {"no cases", "case,diameter\n", {}, {"line 1: no cases"}},
      {"not a number",
       "case,weight\nA,130 lb\n",
       {},
       {"line 2, column \"weight\": \"130 lb\" is not a number (accepted: a plain number such as "
        "1.5 or 2E-3, in pounds)"}},
      {"blank around a number",
       "case,weight\nA, 130\n",
       {},
       {"line 2, column \"weight\": \" 130\" is not a number"}},
      {"not Y or N", "case,soft-cap\nA,yes\n", {}, {"\"yes\" is refused (accepted: Y or N)"}},
      {"a line break in a quoted cell, shown on the message's one line",
       "case,weight\nA,\"13\n0\"\n",
       {},
       {"line 2, column \"weight\": \"13\\n0\" is not a number"}},
      {"a refused value on a later line",
       "case,velocity\nA,1500\nB,4000\n",
       {},
       {"line 3, column \"velocity\": 4000 is refused (accepted: a whole number from 1 to 3500"}},
      {"a command-line value refused in one case",
       "case,diameter\nA,3\nB,2\n",
       {"--thickness", "13"},
       {"line 3: --thickness 13: refused (accepted: 0.001 to 6 calibers of the 2-inch diameter"}},
      {"a varied input in a cell",
       "case,obliquity\nA,30\n",
       {"--vary", "obliquity=0:60:30"},
       {"line 2, column \"obliquity\": 30 is refused: --vary obliquity=0:60:30 varies this input"}},
      {"hood and cap in one row",
       "case,hood,cap,cap-number\nA,5.2,,\nB,5.2,10,1\n",
       {},
       {"line 3: column \"hood\" and column \"cap\" exclude each other"}},
      {"a cap against the command line's hood",
       "case,cap,cap-number\nA,10,1\n",
       {"--hood", "5.2"},
       {"line 2: --hood and column \"cap\" exclude each other"}},
      {"edge with a soft cap",
       "case,cap,cap-number,soft-cap,edge\nA,10,1,Y,Y\n",
       {},
       {"line 2: column \"edge\" and column \"soft-cap\" exclude each other"}},
      {"a cell the dialog never asks",
       "case,windscreen,windscreen-mult\nA,5,2\nB,0,2\n",
       {},
       {"line 3, column \"windscreen-mult\": 2 has no effect: the dialog asks it only with a "
        "windscreen"}},
      {"duplicate case name",
       "case,diameter\nMk 8,8\nMk 8,16\n",
       {},
       {"line 3, column \"case\": \"Mk 8\" also names the case on line 2"}},
      {"a case name with a line break",
       "case,diameter\n\"Mk\n8\",8\n",
       {},
       {"line 2, column \"case\": the case name holds the control character U+000A at "
        "character 3"}},
      {"a case name with an escape",
       "case,diameter\nMk 8,8\n\x1b[2J,8\n",
       {},
       {"line 3, column \"case\": the case name holds the control character U+001B at "
        "character 1"}},
      {"a number with a blank after it",
       "case,weight\nA,130 \n",
       {},
       {"line 2, column \"weight\": \"130 \" is not a number: a blank after the number"}},
      {"Y with a blank before it",
       "case,soft-cap\nA, Y\n",
       {},
       {"\" Y\" is refused (accepted: Y or N, with no blanks around it)"}},
      {"a column name in upper case",
       "case,Weight\nA,130\n",
       {},
       {"line 1, column \"Weight\": unknown column; column names are lower case (accepted: "}},
      {"a line longer than 64 KiB",
       kLongLine.c_str(),
       {},
       {"line 2: more than 65536 bytes (64 KiB) on one line, the most a line may hold"}},
      {"case name not UTF-8",
       "case,diameter\nP\xE9nitrant,8\n",
       {},
       {"line 2, column \"case\": the case name is not UTF-8 text"}},
      {"unclosed quote",
       "case,diameter\n\"Mk 8,8\n",
       {},
       {"line 2, column \"case\": a quoted cell not closed by the end of the file"}},
      {"too many rows",
       "diameter\n3\n4\n",
       {"--vary", "velocity=1:1000:1", "--vary", "obliquity=0:99.9999:0.0001"},
       {"line 3: too many rows: 2 cases of 1000000000 points each make 2000000000 rows, at most "
        "1000000000"}},
      {"too many solved rows",
       "diameter\n3\n4\n",
       {"--solve", "thickness", "--vary", "velocity=1:1000:1", "--vary", "obliquity=0:999.9:0.1"},
       {"line 3: too many rows: 2 cases of 10000000 points each make 20000000 rows, at most "
        "10000000 with --solve"}},
  };
  for (const BadFile& f : files) {
    const std::string path =
        f.text ? cases_file("bad.csv", f.text) : nbl::testing::scratch_path("no_such_cases.csv");
    const ToolRun run = run_tool(with_cases(path, f.more));
    EXPECT_EQ(run.status, kExitUsage) << f.name;
    EXPECT_EQ(run.out, "") << f.name;
    // The first newline must also be the last character. An empty message would satisfy this too,
    // as both sides would then be npos, so the check of the start below is needed with it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << f.name << ": one line: " << run.err;
    // Only the unreadable file has words between the tool's name and the path; the other messages
    // go straight on to the path.
    const std::string start = "nblsweep: " + std::string(f.text ? "" : "cannot read ") + path;
    EXPECT_EQ(run.err.rfind(start, 0), 0u) << f.name << ": " << run.err;
    // The fragments may stand anywhere in the message and in any order, so an entry can check the
    // place and part of a long list of accepted names without spelling out the whole line.
    for (const std::string& text : f.says)
      EXPECT_NE(run.err.find(text), std::string::npos) << f.name << ": " << run.err;
  }
}

}  // namespace
}  // namespace nbl::sweep
