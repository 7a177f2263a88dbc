// Every CSV value of the sweep tool equals what the calculator's results page
// prints for the same entries, played through the whole calculator in batch
// mode and read back off the page.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/dialog_answers.h"
#include "support/scripted_console.h"
#include "support/sweep_cases.h"
#include "sweep/options.h"
#include "sweep/sweep.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;
using Row = std::map<std::string, std::string>;

// The names are the CSV's own column headers and also the keys that read_page fills in, so a
// renamed column has to be changed in both places.
const char* const kResultColumns[] = {"NBLM79", "NBLTRUE", "NBLNF",     "PENMODE",
                                      "VTN",    "VERDICT", "KEDENSITY", "ENERGYNBL",
                                      "EX",     "DEF",     "VR"};

// std::getline yields nothing after a final separator, so "a,b," would lose its last, empty cell.
// The check after the loop adds it back, giving "a", "b" and "". Without it a row with an empty
// last column would come out one cell short of the header. An empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// The CSV's rows as column name to cell.
std::vector<Row> run_csv(const Args& args) {
  StringSink out;
  std::ostringstream err;
  EXPECT_EQ(run_sweep(args, out, err), kExitDone) << err.str();
  std::vector<std::string> records;
  std::string text = out.text();
  EXPECT_EQ(text.find('\r'), std::string::npos) << "records end in LF alone";
  // Cuts off one record at each line feed. Text after the last line feed is never taken as a
  // record but stays behind, where the check after the loop reports it.
  for (std::size_t at; (at = text.find('\n')) != std::string::npos;) {
    records.push_back(text.substr(0, at));
    text = text.substr(at + 1);
  }
  EXPECT_EQ(text, "") << "every record ends with LF";
  std::vector<Row> rows;
  // With no output there is no header record to read below.
  if (records.empty()) return rows;
  const std::vector<std::string> names = split(records[0], ',');
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::vector<std::string> cells = split(records[r], ',');
    EXPECT_EQ(cells.size(), names.size()) << records[r];
    Row row;
    // Bounded by both lengths: a row of the wrong size has just been reported, and must not lead
    // to a read past the end of either list.
    for (std::size_t c = 0; c < names.size() && c < cells.size(); ++c) row[names[c]] = cells[c];
    rows.push_back(row);
  }
  return rows;
}

// The number printed right after a label, or "" when the label is not there.
std::string after(const std::string& page, const std::string& label) {
  const std::size_t at = page.find(label);
  // An absent label gives the same empty text as an empty CSV cell, so a value that the page
  // leaves out must be empty in the sweep as well.
  if (at == std::string::npos) return "";
  std::size_t start = at + label.size();
  while (start < page.size() && page[start] == ' ') ++start;
  // If neither a blank nor a line break follows, end is npos and substr takes the rest of the
  // page.
  const std::size_t end = page.find_first_of(" \n", start);
  return page.substr(start, end - start);
}

bool has(const std::string& page, const char* text) { return page.find(text) != std::string::npos; }

// The same values read off the results page.
Row read_page(const std::string& transcript) {
  // Searches from the back, so that the last results page in the transcript is the one read,
  // without the dialog before it.
  const std::size_t begin = transcript.rfind("BEGIN OUTPUTS:");
  EXPECT_NE(begin, std::string::npos) << transcript;
  const std::string page = transcript.substr(begin);
  Row row;
  // The labels must match the page character for character, including the padding before the
  // equals sign. A label that no longer matches reads as an empty value.
  row["NBLTRUE"] = after(page, "***TRUE Navy Ballistic Limit   =");
  row["NBLM79"] = after(page, "***M79  Navy Ballistic Limit   =");
  row["NBLNF"] = after(page, "***     Navy B.L. (Nose-First) =");
  // The page can have the word TRUE here in place of a number, and the sweep's cell is then
  // expected to be empty. The choice between modes -1 and -2 below depends on this being done
  // first.
  if (row["NBLNF"] == "TRUE") row["NBLNF"] = "";
  row["VTN"] = after(page, "STRIKING VELOCITY/TRUE NBL (V/TN) Ratio =");
  row["KEDENSITY"] = after(page, "True NBL Energy/Unit Hole Volume =");
  row["ENERGYNBL"] = after(page, "ENERGY NBL =");
  row["EX"] = after(page, "Exit Angle (EX)              =");
  row["DEF"] = after(page, "Deflection Angle (DEF=OB-EX) =");
  row["VR"] = after(page, "Remaining Velocity (VR)      =");
  // The first text found in this order decides the verdict. If none is found, VERDICT stays unset
  // and the lookup with at() in expect_row_matches_page throws, so an unknown page cannot pass.
  if (has(page, "NBL TOO LARGE TO COMPUTE") || has(page, "TRUE NBL BELOW 1 FT/SEC")) {
    row["VERDICT"] = "guarded";
  } else if (has(page, "NO PENETRATION POSSIBLE")) {
    row["VERDICT"] = "impossible";
  } else if (has(page, "COMPLETE PENETRATION DID NOT OCCUR")) {
    row["VERDICT"] = "none";
  } else if (has(page, "A BASE-FIRST PENETRATION OCCURRED")) {
    row["VERDICT"] = "base-first";
  } else if (has(page, "A NOSE-FIRST PENETRATION OCCURRED")) {
    row["VERDICT"] = "nose-first";
  }
  // The page shows the penetration mode only through its exit block.
  if (!row["KEDENSITY"].empty()) {
    // Tumbling is mode 1. Otherwise a page with an energy NBL is -2 when it also has a nose-first
    // limit and -1 when it has not, and a page without an energy NBL is 0. When there is no KE
    // density, PENMODE is left out of the row altogether, which is how the comparison knows to
    // skip it.
    if (has(page, "Projectile tumbling")) {
      row["PENMODE"] = "1";
    } else if (!row["ENERGYNBL"].empty()) {
      row["PENMODE"] = row["NBLNF"].empty() ? "-1" : "-2";
    } else {
      row["PENMODE"] = "0";
    }
  }
  return row;
}

// The page of one run with the sweep's entries for that point.
Row page_for(const RunEntries& entries) {
  // The entries are applied on top of the start-up values, as in a fresh dialog. The outcome of
  // that then goes into the scripted session together with the entries.
  RunParameters p;
  set_startup_values(p);
  const EntriesOutcome outcome = apply_entries(entries, p);
  EXPECT_FALSE(outcome.refused.has_value());
  const testing::Transcript t = testing::run_transcript(testing::one_run_session(entries, outcome));
  EXPECT_EQ(t.status, 0) << t.errors;
  return read_page(t.output);
}

void expect_row_matches_page(const Row& csv, const Row& page, const std::string& name) {
  for (const char* column : kResultColumns) {
    // The mode is not on a page that stops before its exit block.
    if (std::string(column) == "PENMODE" && page.count("PENMODE") == 0) continue;
    // Compares the printed texts and not numbers, so a difference in rounding or number format
    // fails too.
    EXPECT_EQ(csv.at(column), page.at(column)) << name << ", column " << column;
  }
}

struct ParityCase {
  const char* name;
  Args args;
};

TEST(SweepParity, EveryValueAsTheResultsPagePrintsIt) {
  for (const testing::NamedRun& c : testing::one_run_cases()) {
    const std::vector<Row> rows = run_csv(c.args);
    ASSERT_EQ(rows.size(), 1u) << c.name;
    // The same arguments are parsed a second time, only to obtain the entries that the
    // calculator's dialog is to be given.
    const Parsed parsed = parse_options(c.args);
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    expect_row_matches_page(rows[0], page_for(parsed.request->inputs.entries), c.name);
  }
}

TEST(SweepParity, EveryPointOfAVariedInput) {
  // The ranges are chosen to cross a change of behaviour within a few points. With the 3-inch
  // start-up diameter, for example, thickness 17, 17.5 and 18 ends exactly at 6 calibers.
  const ParityCase cases[] = {
      {"obliquity through the energy NBL and the base-first zone",
       {"--thickness", "0.3", "--vary", "obliquity=40:80:5", "--velocity", "1000"}},
      {"velocity across the base-first band",
       {"--thickness", "0.3", "--obliquity", "70", "--vary", "velocity=840:870:10"}},
      {"thickness up to the 6-calibre clamp",
       {"--obliquity", "50", "--velocity", "3500", "--vary", "thickness=17:18:0.5"}},
      {"edge drop into the guard",
       {"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60", "--cap",
        "20", "--cap-number", "1", "--edge", "--vary", "edge-drop=-150:-50:50"}},
  };
  for (const ParityCase& c : cases) {
    const Parsed parsed = parse_options(c.args);
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    const Axis& axis = parsed.request->axes.at(0);
    const std::vector<Row> rows = run_csv(c.args);
    ASSERT_EQ(rows.size(), axis.count) << c.name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // A fresh copy of the fixed entries for each point, so that the value typed for one point is
      // not carried into the next.
      RunEntries entries = parsed.request->inputs.entries;
      entries.type(axis.input->question, axis.value(i));
      const std::string name = std::string(c.name) + " at " + axis.value_text(i);
      // The varied input's own column is checked against the axis text, since it is not among the
      // result columns compared next.
      EXPECT_EQ(rows[i].at(axis.input->name), axis.value_text(i)) << name;
      expect_row_matches_page(rows[i], page_for(entries), name);
    }
  }
}

}  // namespace
}  // namespace nbl::sweep
