// The sweep's two formats agree: every JSON Lines object parses, holds the run
// exactly as the dialog stored it and the page's values exactly as the CSV
// has them (null where the CSV cell is empty); CSV records end in LF, or in
// CR LF with --crlf.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "console/version.h"
#include "model/coefficient_tables.h"
#include "model/model.h"
#include "report/page_values.h"
#include "support/json_line.h"
#include "support/sweep_cases.h"
#include "support/sweep_runs.h"
#include "sweep/options.h"
#include "sweep/sweep.h"

namespace nbl::sweep {
namespace {

using Args = std::vector<std::string>;
using testing::JsonValue;

// Runs the sweep in this process, with its output and its error stream held in strings. A status
// other than kExitDone is reported with the error text, but as an EXPECT: an ASSERT cannot stand
// in a function that returns a value. The caller therefore gets whatever was written, even from a
// failed run.
std::string run_tool(const Args& args) {
  StringSink out;
  std::ostringstream err;
  EXPECT_EQ(run_sweep(args, out, err), kExitDone) << err.str();
  return out.text();
}

using testing::split;

// The lines of a text that ends in a line feed.
std::vector<std::string> lines_of(const std::string& text) {
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  // Splitting at every line feed leaves an empty piece after the last one: "a\nb\n" gives "a", "b"
  // and "". That piece is no line, so it is dropped, and the size of the result is the number of
  // records.
  std::vector<std::string> lines = split(text, '\n');
  lines.pop_back();
  return lines;
}

// The run of one point worked out here, as the tool should have stored it.
RunParameters run_of(const RunEntries& entries) {
  CoefficientTables tables;
  fill_thickness_and_covering_tables(tables);
  fill_obliquity_tables(tables);
  // The order matters: the startup values are set first and the entries applied over them, and the
  // model runs on the result. Setting them later would overwrite what was typed.
  RunParameters p;
  set_startup_values(p);
  EXPECT_FALSE(apply_entries(entries, p).refused.has_value());
  ModelResults m;
  run_model(tables, p, m);
  compute_page_values(p, m);
  // Only p is handed back, so what the model and the page step work out counts here just as far as
  // they leave it in p.
  return p;
}

// Strict on purpose: the JSON text is read as the nearest float and its bytes are compared with
// the stored ones, so a number written with too few digits fails, and 0 differs from -0, which ==
// would let pass. The kind is checked first because a string or a null is no number, even if its
// text could be read as one.
bool reads_back(const JsonValue& v, float stored) {
  if (v.kind != JsonValue::Kind::Number) return false;
  const float read = std::strtof(v.text.c_str(), nullptr);
  return std::memcmp(&read, &stored, sizeof read) == 0;
}

// Pairs a key of the JSON object with the field it must hold. The pointer to member lets one loop
// read each field from any run; it also means that only float fields can be listed, flags such as
// DECAPPED among them.
struct StoredName {
  const char* key;
  float RunParameters::*field;
};
// Only what stands here is compared with the run worked out by run_of. A stored field added to the
// JSON output goes unchecked until it gets its line.
const StoredName kStored[] = {
    {"D", &RunParameters::D},
    {"WT", &RunParameters::WT},
    {"T", &RunParameters::T},
    {"QUAL", &RunParameters::QUAL},
    {"PE", &RunParameters::PE},
    {"OB", &RunParameters::OB},
    {"TD", &RunParameters::TD},
    {"TDRAW", &RunParameters::TDRAW},
    {"WSPCT", &RunParameters::WSPCT},
    {"WSMULT", &RunParameters::WSMULT},
    {"HOODPCT", &RunParameters::HOODPCT},
    {"CAPPCT", &RunParameters::CAPPCT},
    {"CAPNUM", &RunParameters::CAPNUM},
    {"SOFTCAP", &RunParameters::SOFTCAP},
    {"CAPMULT", &RunParameters::CAPMULT},
    {"TDECAP", &RunParameters::TDECAP},
    {"SHATMULT", &RunParameters::SHATMULT},
    {"TSHAT", &RunParameters::TSHAT},
    {"TSHATOB", &RunParameters::TSHATOB},
    {"INTACTOK", &RunParameters::INTACTOK},
    {"INTMULT", &RunParameters::INTMULT},
    {"EDGEOK", &RunParameters::EDGEOK},
    {"EDGEDROP", &RunParameters::EDGEDROP},
    {"EDGETMULT", &RunParameters::EDGETMULT},
    {"USERNBL", &RunParameters::USERNBL},
    {"VS", &RunParameters::VS},
    {"PENWT", &RunParameters::PENWT},
    {"WSDESTROYED", &RunParameters::WSDESTROYED},
    {"HOODDESTROYED", &RunParameters::HOODDESTROYED},
    {"CAPSHAT", &RunParameters::CAPSHAT},
    {"DECAPPED", &RunParameters::DECAPPED},
    {"EDGEHIT", &RunParameters::EDGEHIT},
};

// The one-run cases, and a varied input across the base-first band.
std::vector<testing::NamedRun> format_cases() {
  std::vector<testing::NamedRun> cases = testing::one_run_cases();
  // The range gives four points, 840, 860, 880 and 900, so the comparison also covers rows after
  // the first, where the varied value has to be typed into the entries.
  cases.push_back({"velocity across the base-first band",
                   {"--thickness", "0.3", "--obliquity", "70", "--vary", "velocity=840:900:20"}});
  return cases;
}

TEST(SweepJsonLines, EachObjectHoldsTheStoredRunAndTheCsvValues) {
  for (const testing::NamedRun& c : format_cases()) {
    const std::vector<std::string> csv = lines_of(run_tool(c.args));
    Args jsonl_args = c.args;
    jsonl_args.insert(jsonl_args.end(), {"--format", "jsonl"});
    const std::vector<std::string> jsonl = lines_of(run_tool(jsonl_args));
    // The CSV has a header row and JSON Lines has none, hence the one added. An ASSERT, because
    // csv[i + 1] below relies on it.
    ASSERT_EQ(jsonl.size() + 1, csv.size()) << c.name << ": one object per CSV row";
    const std::vector<std::string> columns = split(csv[0], ',');
    const Parsed parsed = parse_options(c.args);
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    for (std::size_t i = 0; i < jsonl.size(); ++i) {
      const std::string where = std::string(c.name) + ", point " + std::to_string(i);
      const testing::JsonRead read = testing::read_json_object(jsonl[i]);
      ASSERT_TRUE(read.object.has_value()) << where << ": " << read.error << ": " << jsonl[i];
      const testing::JsonObject& o = *read.object;
      const std::vector<std::string> cells = split(csv[i + 1], ',');
      ASSERT_EQ(cells.size(), columns.size()) << where;
      for (std::size_t k = 0; k < columns.size(); ++k) {
        const JsonValue& v = o.at(columns[k]);
        // The two formats mark a missing value differently, an empty cell against null. Where
        // there is a value the texts are compared, not the numbers, so 1.5 and 1.50 would count as
        // a difference.
        if (cells[k].empty()) {
          EXPECT_EQ(v.kind, JsonValue::Kind::Null) << where << ", " << columns[k];
        } else {
          EXPECT_EQ(v.text, cells[k]) << where << ", " << columns[k];
        }
      }
      // A fresh copy for each point, so that nothing typed for one point is left in the next.
      RunEntries entries = parsed.request->inputs.entries;
      // The point number serves directly as the index along the axis, which is right for at most
      // one varied input: point 1 of 840:900:20 is 860. A case with two would need n split into an
      // index for each axis.
      for (const Axis& axis : parsed.request->axes)
        entries.type(axis.input->question, axis.value(i));
      const RunParameters p = run_of(entries);
      for (const StoredName& s : kStored)
        EXPECT_TRUE(reads_back(o.at(s.key), p.*s.field))
            << where << ", " << s.key << " " << o.at(s.key).text;
      EXPECT_EQ(o.at("version").text, kVersion);
      // The version has to be the last key, so a new key belongs before it.
      EXPECT_EQ(o.keys.back(), "version");
    }
  }
}

TEST(SweepJsonLines, PageValuesBeyondTheCsvAreNullWhereThePagePrintsNone) {
  // The first object of a run as JSON Lines. at(0) and value() throw when there is no line or it
  // does not parse, which fails the test without an ASSERT in a lambda that returns a value.
  const auto object = [](const Args& args) {
    Args with = args;
    with.insert(with.end(), {"--format", "jsonl"});
    const std::vector<std::string> lines = lines_of(run_tool(with));
    return testing::read_json_object(lines.at(0)).object.value();
  };
  // Turns a null into the word "null", so that one table can list absent and present values side
  // by side.
  const auto text = [](const testing::JsonObject& o, const char* key) {
    return o.at(key).kind == JsonValue::Kind::Null ? "null" : o.at(key).text;
  };
  // The annotated example: "% NBL Change: AP Cap= 7 --Edge= -12 >TOTAL= -5", KE
  // 59240 and 14810, energy ratio 0.9372, NF/TN 1.
  const testing::JsonObject capped =
      object({"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60",
              "--cap", "20", "--cap-number", "1", "--notched", "--intact", "--edge"});
  // The numbers hang together: 7 and -12 make the total of -5, and 14810 is a quarter of 59240,
  // the square of the cosine of 60 degrees being 0.25. No windscreen or hood is given, so their
  // changes are null and not 0.
  for (const auto& [key, value] : {std::pair{"WSCHANGE", "null"},
                                   {"HOODCHANGE", "null"},
                                   {"CAPCHANGE", "7"},
                                   {"EDGEDROPUSED", "-12"},
                                   {"TOTALCHANGE", "-5"},
                                   {"KEDENSITY", "59240"},
                                   {"KENORMAL", "14810"},
                                   {"ENERGYRATIO", "0.9372"},
                                   {"NFTN", "1"},
                                   {"DECAPPED", "1"},
                                   {"CAPSHAT", "0"},
                                   {"EDGEHIT", "1"},
                                   {"PENMODE", "-1"}})
    EXPECT_EQ(text(capped, key), value) << key;
  // No coverings: "Using Bare-Nose NBL for all computations", no change values.
  const testing::JsonObject bare = object({});
  for (const char* key : {"WSCHANGE", "HOODCHANGE", "CAPCHANGE", "EDGEDROPUSED", "TOTALCHANGE",
                          "ENERGYNBL", "ENERGYRATIO", "EX", "DEF", "VR"})
    EXPECT_EQ(text(bare, key), "null") << key;
  EXPECT_EQ(text(bare, "NFTN"), "1");
  // Base-first possible: NF/TN as the page prints it.
  const testing::JsonObject band =
      object({"--thickness", "0.3", "--obliquity", "70", "--velocity", "855"});
  // The ratio has four decimals here, while a ratio of one is written plainly as 1 in the runs
  // above.
  EXPECT_EQ(text(band, "NFTN"), "1.0153");
  // Above 3500 ft/sec the page prints no NF/TN line.
  EXPECT_EQ(text(object({"--thickness", "17", "--obliquity", "70"}), "NFTN"), "null");
  // A true NBL below 1 ft/sec: the NBL and change lines, nothing after them.
  const testing::JsonObject below =
      object({"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60",
              "--cap", "20", "--cap-number", "1", "--edge", "--edge-drop", "-200"});
  // The total is worked out before the values that need a usable NBL, so it stays while those
  // after it are null; the verdict is still filled and says why.
  EXPECT_NE(text(below, "TOTALCHANGE"), "null");
  for (const char* key : {"VTN", "NFTN", "KEDENSITY", "KENORMAL"})
    EXPECT_EQ(text(below, key), "null") << key;
  EXPECT_EQ(text(below, "VERDICT"), "guarded");
}

TEST(SweepCsv, RecordsEndInLfOrWithCrlfInCrLf) {
  const Args args = {"--thickness", "0.3", "--obliquity", "70", "--vary", "velocity=840:900:10"};
  const std::string lf = run_tool(args);
  Args with = args;
  with.push_back("--crlf");
  const std::string crlf = run_tool(with);
  EXPECT_EQ(lf.find('\r'), std::string::npos);
  std::string stripped;
  for (std::size_t i = 0; i < crlf.size(); ++i) {
    if (crlf[i] == '\n') {
      // The test of i comes first, so that a line feed at the very start fails the check instead
      // of reading before the text.
      EXPECT_TRUE(i > 0 && crlf[i - 1] == '\r') << "LF without CR at " << i;
    }
    if (crlf[i] != '\r') stripped += crlf[i];
  }
  // With the carriage returns taken out, the two outputs must be the same byte for byte: the
  // option may change line ends and nothing else.
  EXPECT_EQ(stripped, lf);
  // The header and seven points, 840 to 900 in steps of 10.
  EXPECT_EQ(lines_of(lf).size(), 8u);
}

}  // namespace
}  // namespace nbl::sweep
