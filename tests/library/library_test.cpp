// The library against the tools: random points of every covering kind give
// every value nblsweep's CSV and JSON Lines give, the page nblcalc prints for
// the same answers, and the same refusals in the same words; runs over
// arrays give nblsweep's maps cell for cell on any number of threads; the
// sweep's and the zone's outputs are the tools' bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/number_text.h"
#include "library/random_points.h"
#include "nbl/nbl.h"
#include "support/dialog_answers.h"
#include "support/json_line.h"
#include "support/scratch_files.h"
#include "support/scripted_console.h"
#include "support/sweep_checks.h"
#include "support/sweep_runs.h"
#include "sweep/options.h"
#include "zone/zone.h"

namespace nbl {
namespace {

using testing::NamedValues;

const char* const kRangeTable = NBL_RANGE_TABLE_PATH;

Inputs inputs_of(const NamedValues& values, Units units = Units::Imperial,
                 Naming naming = Naming::Option) {
  Inputs inputs(units, naming);
  for (const auto& [name, text] : values) {
    const std::optional<Fault> f =
        text.empty() ? inputs.set_flag(name, true) : inputs.set(name, text);
    EXPECT_FALSE(f) << name << " " << text << ": " << f->message;
  }
  return inputs;
}

std::string shortest(float value) {
  char text[kShortestTextMax];
  return std::string(text, write_shortest(text, value));
}

// The page the calculator prints for these answers, played through it.
std::string calculator_page(const std::vector<std::string>& args) {
  const sweep::Parsed parsed = sweep::parse_options(args);
  RunParameters p;
  set_startup_values(p);
  const EntriesOutcome outcome = apply_entries(parsed.request->inputs.entries, p);
  const testing::Transcript t =
      testing::run_transcript(testing::one_run_session(parsed.request->inputs.entries, outcome));
  const std::size_t begin = t.output.rfind('\f');
  const std::size_t end = t.output.rfind(">>>>**** ANOTHER RUN");
  return t.output.substr(begin + 1, end - begin - 1);
}

// Every key of the JSON line against the run's value of that name.
void expect_run_is_json_row(const nbl::Run& run, const std::string& json,
                            const std::string& where) {
  const testing::JsonRead read = testing::read_json_object(json.substr(0, json.size() - 1));
  ASSERT_TRUE(read.object) << read.error;
  std::vector<std::string> keys = read.object->keys;
  keys.pop_back();  // version
  EXPECT_EQ(keys, run.names()) << where;
  for (const std::string& key : keys) {
    const testing::JsonValue& j = read.object->at(key);
    if (key == "VERDICT") {
      EXPECT_EQ(j.text, run.verdict()) << where;
      EXPECT_EQ(j.text, run.text(key)) << where;
      continue;
    }
    const std::optional<float> v = run.value(key);
    if (j.kind == testing::JsonValue::Kind::Null) {
      EXPECT_FALSE(v) << where << ", " << key;
      EXPECT_EQ("", run.text(key)) << where << ", " << key;
      continue;
    }
    EXPECT_EQ(j.text, run.text(key)) << where << ", " << key;
    ASSERT_TRUE(v) << where << ", " << key;
    // The stored run and the coverings' states (27 and 5 keys) in their shortest text, the
    // page's values in the page's.
    const bool stored =
        std::find(run.names().begin(), run.names().end(), key) - run.names().begin() < 32;
    EXPECT_EQ(stored ? shortest(*v) : format_number(*v), j.text) << where << ", " << key;
  }
}

TEST(Library, RandomPointsGiveTheSweepsRowsAndTheCalculatorsPage) {
  std::mt19937 random(25);
  int compared = 0, refused = 0;
  for (int i = 0; i < 400; ++i) {
    const NamedValues values = testing::random_inputs(random);
    const bool metric = i % 4 == 3;
    std::vector<std::string> args = testing::as_arguments(values);
    if (metric) args.push_back("--metric");
    const std::string where = testing::command_line(args);
    const Calculator calculator;
    const Result<nbl::Run> run =
        calculator.run(inputs_of(values, metric ? Units::Metric : Units::Imperial));
    std::vector<std::string> jsonl = args;
    jsonl.insert(jsonl.end(), {"--format", "jsonl"});
    const testing::ToolRun tool = testing::run_sweep_tool(jsonl);
    if (tool.status != 0) {
      // The same refusal in the same words.
      ASSERT_FALSE(run.ok()) << where;
      EXPECT_EQ("nblsweep: " + run.fault().message + "\n", tool.err) << where;
      ++refused;
      continue;
    }
    ASSERT_TRUE(run.ok()) << where << ": " << run.fault().message;
    expect_run_is_json_row(*run, tool.out, where);
    // The CSV's cells are the page's text of the values.
    const testing::ToolRun csv = testing::run_sweep_tool(args);
    const std::vector<std::string> lines = testing::split(csv.out, '\n');
    const std::vector<std::string> names = testing::split(lines[0], ',');
    const std::vector<std::string> cells = testing::split(lines[1], ',');
    for (std::size_t c = 0; c < names.size(); ++c) {
      const std::optional<float> v = names[c] == "VERDICT" ? std::nullopt : run->value(names[c]);
      EXPECT_EQ(names[c] == "VERDICT" ? run->verdict()
                : v                   ? format_number(*v)
                                      : "",
                cells[c])
          << where << ", " << names[c];
    }
    if (!metric) {
      EXPECT_EQ(run->page(), calculator_page(args)) << where;
    }
    ++compared;
  }
  EXPECT_GT(compared, 250);
  EXPECT_GT(refused, 20);
}

// nblsweep's CSV of a map as rows of cells.
std::vector<std::vector<std::string>> csv_cells(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : testing::split(text, '\n')) {
    if (!line.empty()) rows.push_back(testing::split(line, ','));
  }
  return rows;
}

TEST(Library, RandomMapsAreTheSweepsCellForCellOnAnyThreads) {
  std::mt19937 random(2525);
  const Calculator calculator;
  const char* const pairs[][2] = {{"obliquity", "velocity"},  {"velocity", "obliquity"},
                                  {"thickness", "obliquity"}, {"diameter", "velocity"},
                                  {"edge-drop", "obliquity"}, {"windscreen", "thickness"}};
  for (int i = 0; i < 12; ++i) {
    const char* const* pair = pairs[i % std::size(pairs)];
    const auto range = [&](const std::string& name, double& from, double& step, int& count) {
      count = 2 + static_cast<int>(random() % 60);
      if (name == "obliquity") from = 0, step = 80.0 / (count - 1);
      if (name == "velocity") from = 100, step = 30;
      if (name == "thickness") from = 0.1, step = 0.05;
      if (name == "diameter") from = 1, step = 0.125;
      if (name == "edge-drop") from = -40, step = 0.5;
      if (name == "windscreen") from = 0, step = 0.25;
    };
    double from[2], step[2];
    int count[2];
    for (int a = 0; a < 2; ++a) range(pair[a], from[a], step[a], count[a]);
    NamedValues fixed = {{"thickness", "0.3"}, {"diameter", "3"}};
    const bool cap = i % 3 == 2 || std::string(pair[0]) == "edge-drop";
    if (i % 3 == 1 && !cap) fixed.emplace_back("hood", "5.2");
    if (cap) fixed.insert(fixed.end(), {{"cap", "20"}, {"cap-number", "1"}, {"edge", ""}});
    NamedValues kept;
    for (const auto& v : fixed) {
      if (v.first != pair[0] && v.first != pair[1]) kept.push_back(v);
    }
    std::vector<std::string> args = testing::as_arguments(kept);
    // The first varied input slowest: along the first dimension.
    std::vector<double> values[2];
    RunsRequest request;
    request.fixed = inputs_of(kept);
    request.columns = {"all"};
    for (int a = 0; a < 2; ++a) {
      const sweep::Parsed axis = sweep::parse_options(
          {"--vary", std::string(pair[a]) + "=" + inputs::number_given_text(from[a]) + ":" +
                         inputs::number_given_text(from[a] + (count[a] - 1) * step[a]) + ":" +
                         inputs::number_given_text(step[a])});
      ASSERT_TRUE(axis.request) << axis.error;
      for (std::size_t k = 0; k < axis.request->axes[0].count; ++k)
        values[a].push_back(std::stod(axis.request->axes[0].value_text(k)));
      args.insert(args.end(), {"--vary", axis.request->axes[0].text});
      ArrayInput array{pair[a], values[a].data(), {values[a].size()}, {}};
      if (a == 0) array.shape.push_back(1);
      request.arrays.push_back(array);
    }
    const testing::ToolRun tool = testing::run_sweep_tool(args);
    ASSERT_EQ(tool.status, 0) << tool.err;
    const std::vector<std::vector<std::string>> rows = csv_cells(tool.out);
    for (std::size_t jobs : {1, 3}) {
      request.jobs = jobs;
      const Result<Runs> runs = calculator.runs(request);
      ASSERT_TRUE(runs.ok()) << runs.fault().message;
      ASSERT_EQ(runs->shape, (std::vector<std::size_t>{values[0].size(), values[1].size()}));
      ASSERT_EQ(rows.size(), values[0].size() * values[1].size() + 1);
      for (std::size_t c = 2; c < rows[0].size(); ++c) {
        const std::size_t column = static_cast<std::size_t>(
            std::find(runs->names.begin(), runs->names.end(), rows[0][c]) - runs->names.begin());
        ASSERT_LT(column, runs->names.size()) << rows[0][c];
        for (std::size_t n = 0; n + 1 < rows.size(); ++n) {
          const float v = runs->values[column][n];
          const std::string cell = rows[0][c] == "VERDICT"
                                       ? Runs::verdict_words()[runs->verdicts[n]]
                                   : v != v ? ""
                                            : format_number(v);
          ASSERT_EQ(cell, rows[n + 1][c]) << testing::command_line(args) << ", point " << n << ", "
                                          << rows[0][c] << ", jobs " << jobs;
        }
      }
    }
  }
}

// Solved arrays in the result's memory and in the caller's (the verdict's
// own array left out, as the Python module does), with an answer at every
// point and with none (an 18-inch plate no obliquity lets through).
TEST(Library, SolvedArraysAreTheSolvedSweep) {
  const Calculator calculator;
  const std::vector<double> velocity = {1000, 1500, 1800, 2200, 3000};
  struct Case {
    std::vector<std::pair<std::string, std::string>> fixed;
    Solved solve;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {{{"windscreen", "25"}, {"hood", "50"}},
       Solved::Thickness,
       {"--windscreen", "25", "--hood", "50", "--solve", "thickness"}},
      {{{"thickness", "18"}}, Solved::Obliquity, {"--thickness", "18", "--solve", "obliquity"}},
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = k.args;
    args.insert(args.end(), {"--vary", "velocity=1000:3000:100"});
    const std::vector<std::vector<std::string>> rows = csv_cells(testing::run_sweep_tool(args).out);
    for (const bool into : {false, true}) {
      SCOPED_TRACE(args[args.size() - 3] + (into ? " into the caller's memory" : ""));
      RunsRequest request;
      request.fixed = inputs_of(k.fixed);
      request.arrays = {{"velocity", velocity.data(), {velocity.size()}, {}}};
      request.solve = k.solve;
      const std::size_t columns = rows[0].size() - 1;
      std::vector<std::vector<float>> memory(columns, std::vector<float>(velocity.size()));
      std::vector<std::uint8_t> verdicts(velocity.size());
      if (into) {
        for (std::size_t c = 0; c < columns; ++c)
          request.into.push_back(rows[0][c + 1] == "VERDICT" ? nullptr : memory[c].data());
        request.verdicts_into = verdicts.data();
      }
      const Result<Runs> runs = calculator.runs(request);
      ASSERT_TRUE(runs.ok()) << runs.fault().message;
      for (std::size_t n = 0; n < velocity.size(); ++n) {
        const std::vector<std::string>& row = rows[1 + (velocity[n] - 1000) / 100];
        for (std::size_t c = 1; c < rows[0].size(); ++c) {
          const bool word = rows[0][c] == "VERDICT";
          const float v = word ? 0 : into ? memory[c - 1][n] : runs->values[c - 1][n];
          EXPECT_EQ(word     ? Runs::verdict_words()[into ? verdicts[n] : runs->verdicts[n]]
                    : v != v ? ""
                             : format_number(v),
                    row[c])
              << velocity[n] << ", " << rows[0][c];
        }
      }
    }
  }
}

// Along the velocity the runs up to it are shared: an input the dialog asks
// only for some values of the other array still counts as asked, and one it
// never asks is still said to have no effect.
TEST(Library, ArraysAlongTheVelocityAskWhatTheDialogAsks) {
  const Calculator calculator;
  const std::vector<double> velocity = {800, 1600, 2400};
  const std::vector<double> cap = {0, 10};
  for (const bool velocity_inner : {true, false}) {
    RunsRequest request;
    request.fixed = inputs_of({{"cap-number", "1"}, {"edge", "Y"}});
    const std::vector<std::size_t> along =
        velocity_inner ? std::vector<std::size_t>{1, 3} : std::vector<std::size_t>{3, 1};
    const std::vector<std::size_t> across =
        velocity_inner ? std::vector<std::size_t>{2, 1} : std::vector<std::size_t>{1, 2};
    request.arrays = {{"velocity", velocity.data(), along, {}}, {"cap", cap.data(), across, {}}};
    const Result<Runs> runs = calculator.runs(request);
    EXPECT_TRUE(runs.ok()) << (runs.ok() ? "" : runs.fault().message);
    request.fixed = inputs_of({{"soft-cap", "Y"}});
    request.arrays = {{"velocity", velocity.data(), along, {}}};
    const Result<Runs> soft = calculator.runs(request);
    ASSERT_FALSE(soft.ok());
    EXPECT_EQ(soft.fault().kind, Fault::Kind::NoEffect) << soft.fault().message;
  }
}

TEST(Library, RefusalsNameTheInputAsTheCallerDid) {
  const Calculator calculator;
  struct Case {
    NamedValues inputs;
    Naming naming;
    Fault::Kind kind;
    std::string message;
  };
  std::string diameter_words = testing::run_sweep_tool({"--diameter", "0"}).err;
  diameter_words = diameter_words.substr(std::string("nblsweep: --diameter 0").size());
  diameter_words.pop_back();
  const Case cases[] = {
      {{{"diameter", "0"}}, Naming::Keyword, Fault::Kind::Refused, "diameter=0" + diameter_words},
      {{{"diameter", "0"}}, Naming::Field, Fault::Kind::Refused, "diameter=0" + diameter_words},
      {{{"hood", "5"}, {"cap", "3"}},
       Naming::Keyword,
       Fault::Kind::Excluded,
       "hood and cap exclude each other: a hood replaces the AP cap"},
      {{{"cap", "3"}},
       Naming::Keyword,
       Fault::Kind::Refused,
       "cap above 0 needs cap_number 1 or 2"},
      {{{"windscreen-mult", "2"}},
       Naming::Keyword,
       Fault::Kind::NoEffect,
       "windscreen_mult has no effect: the dialog asks it only with a windscreen (windscreen "
       "above 0)"},
      {{{"cap", "3"}, {"cap-number", "1"}, {"soft-cap", ""}, {"edge", ""}},
       Naming::Field,
       Fault::Kind::Excluded,
       "edge and soft-cap exclude each other: a soft/tough cap has no cap edge effect"},
  };
  for (const Case& c : cases) {
    const Result<nbl::Run> run = calculator.run(inputs_of(c.inputs, Units::Imperial, c.naming));
    ASSERT_FALSE(run.ok()) << c.message;
    EXPECT_EQ(run.fault().kind, c.kind) << c.message;
    EXPECT_EQ(run.fault().message, c.message);
  }
  Inputs keyword(Units::Imperial, Naming::Keyword);
  EXPECT_EQ(keyword.set("thicknes", 2)->message,
            "no input is named thicknes (did you mean thickness?)");
  EXPECT_EQ(keyword.set("cap_number", 1), std::nullopt);
  EXPECT_EQ(keyword.set("diameter", std::nan(""))->message, "diameter=nan: not a number");
  EXPECT_EQ(keyword.set("soft_cap", 2)->kind, Fault::Kind::NotANumber);
  EXPECT_EQ(Inputs().set("zz", 1)->message, "unknown option --zz (see --help)");

  // An array's first refused element, by its index.
  const std::vector<double> thickness = {1, 2, 20, 30};
  RunsRequest request;
  request.fixed = Inputs(Units::Imperial, Naming::Keyword);
  request.arrays = {{"thickness", thickness.data(), {4}, {}}};
  Result<Runs> runs = calculator.runs(request);
  ASSERT_FALSE(runs.ok());
  EXPECT_EQ(runs.fault().index, (std::vector<std::size_t>{2}));
  EXPECT_EQ(runs.fault().message.rfind("thickness[2]=20: refused (accepted: ", 0), 0u)
      << runs.fault().message;
  const std::vector<double> nan = {1, std::nan("")};
  request.arrays = {{"diameter", nan.data(), {2}, {}}};
  EXPECT_EQ(calculator.runs(request).fault().message, "diameter[1]=nan: not a number");
  const std::vector<double> three = {1, 2, 3}, four = {1, 2, 3, 4};
  request.arrays = {{"diameter", three.data(), {3}, {}}, {"weight", four.data(), {4}, {}}};
  EXPECT_EQ(calculator.runs(request).fault().kind, Fault::Kind::Shape);
}

TEST(Library, SweepsAndZonesAreTheToolsBytes) {
  const Calculator calculator;
  testing::ScratchFolder scratch;
  const std::string svg = scratch.path() + "tool.svg";
  std::vector<SweepRequest> requests;
  {
    SweepRequest r;
    r.inputs = inputs_of({{"thickness", "0.3"}, {"windscreen", "5.1"}, {"hood", "5.2"}});
    r.vary = {{"obliquity", 0, 80, 5}, {"velocity", 100, 2000, 100}};
    r.chart = true;
    requests.push_back(r);
    r.vary.pop_back();
    r.format = Format::Jsonl;
    requests.push_back(r);
    SweepRequest s;
    s.inputs = inputs_of({{"windscreen", "25"}, {"hood", "50"}});
    s.vary = {{"velocity", 1000, 3500, 250}};
    s.solve = Solved::Thickness;
    s.chart = true;
    requests.push_back(s);
  }
  for (const SweepRequest& r : requests) {
    std::vector<std::string> args = sweep_arguments(r);
    for (std::string& a : args) {
      if (a == "chart.svg") a = svg;
    }
    const testing::ToolRun tool = testing::run_sweep_tool(args);
    const Result<SweepOutput> out = calculator.sweep(r);
    ASSERT_TRUE(out.ok()) << out.fault().message;
    EXPECT_EQ(out->table, tool.out) << sweep_command_line(r);
    std::ifstream file(svg);
    const std::string chart((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(out->svg, chart) << sweep_command_line(r);
    EXPECT_FALSE(out->svg.empty());
  }
  SweepRequest bad;
  bad.inputs = inputs_of({{"velocity", "0"}});
  EXPECT_EQ(calculator.sweep(bad).fault().message.rfind("--velocity 0: refused", 0), 0u);
  EXPECT_EQ(sweep_command_line(requests[0]),
            "nblsweep --thickness 0.3 --windscreen 5.1 --hood 5.2 --vary obliquity=0:80:5 "
            "--vary velocity=100:2000:100 --svg chart.svg");

  // The zone from its file, its text and its columns alike.
  std::ifstream table_file(kRangeTable);
  const std::string table((std::istreambuf_iterator<char>(table_file)), {});
  ZoneRequest z;
  z.projectile = inputs_of({{"diameter", "16"}, {"weight", "2700"}});
  z.range_table = kRangeTable;
  z.belt = Plate{12.2, std::nullopt, std::nullopt};
  z.belt_incline = 19;
  z.deck = Plate{6, std::nullopt, std::nullopt};
  z.step = 1000;
  z.chart = true;
  const auto tool_zone = [&](const std::vector<std::string>& args) {
    StringSink out;
    std::ostringstream err;
    std::vector<std::string> a = args;
    for (std::string& s : a) {
      if (s == "chart.svg") s = svg;
    }
    EXPECT_EQ(zone::run_zone(a, out, err), 0) << err.str();
    return out.text();
  };
  const std::string tool_table = tool_zone(zone_arguments(z));
  std::ifstream zone_svg(svg);
  const std::string tool_chart((std::istreambuf_iterator<char>(zone_svg)), {});
  const std::string tool_summary = tool_zone(zone_arguments(z, true));
  EXPECT_EQ(zone_command_line(z), "nblzone --diameter 16 --weight 2700 --range-table " +
                                      std::string(kRangeTable) +
                                      " --belt 12.2 --belt-incline 19 --deck 6 --step 1000 "
                                      "--svg chart.svg");
  ZoneRequest named = z;
  named.range_table = "gun's table.csv";
  EXPECT_NE(zone_command_line(named, true).find(" --range-table 'gun'\\''s table.csv' "),
            std::string::npos)
      << zone_command_line(named, true);
  for (int source = 0; source < 3; ++source) {
    ZoneRequest from = z;
    if (source == 1) from.range_table_text = table;
    if (source == 2) {
      std::vector<TableColumn> columns;
      for (const char* name : {"range", "velocity", "fall"}) columns.push_back({name, {}, {}});
      std::istringstream lines(table);
      std::string line;
      std::getline(lines, line);
      const std::vector<std::string> header = testing::split(line, ',');
      while (std::getline(lines, line)) {
        const std::vector<std::string> cells = testing::split(line, ',');
        for (std::size_t c = 0; c < header.size(); ++c) {
          for (TableColumn& column : columns) {
            if (column.name == header[c]) column.numbers.push_back(std::stod(cells[c]));
          }
        }
      }
      from.range_table_columns = columns;
    }
    const Result<ZoneOutput> out = calculator.zone(from);
    ASSERT_TRUE(out.ok()) << out.fault().message;
    EXPECT_EQ(out->table, tool_table) << source;
    EXPECT_EQ(out->summary, tool_summary) << source;
    EXPECT_EQ(out->svg, tool_chart) << source;
    // The columns are the table's cells.
    const std::vector<std::vector<std::string>> rows = csv_cells(out->table);
    EXPECT_EQ(out->columns.names, rows[0]);
    for (std::size_t n = 1; n < rows.size(); ++n) {
      for (std::size_t c = 0; c < rows[0].size(); ++c) {
        const std::string cell =
            out->columns.words[c].empty()
                ? (out->columns.numbers[c][n - 1] != out->columns.numbers[c][n - 1]
                       ? ""
                       : format_number(out->columns.numbers[c][n - 1]))
                : out->columns.words[c][n - 1];
        EXPECT_EQ(cell, rows[n][c]) << rows[0][c] << " at row " << n;
      }
    }
  }
}

TEST(Library, ManyThreadsAtOnceGiveEachTheSameRuns) {
  const Calculator calculator;
  std::mt19937 random(7);
  std::vector<NamedValues> points;
  while (points.size() < 64) {
    NamedValues v = testing::random_inputs(random);
    if (calculator.run(inputs_of(v)).ok()) points.push_back(v);
  }
  std::vector<std::string> alone;
  for (const NamedValues& v : points) alone.push_back(calculator.run(inputs_of(v))->page());
  std::vector<std::thread> threads;
  std::vector<int> differ(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < points.size(); ++i) {
          if (calculator.run(inputs_of(points[i]))->page() != alone[i]) ++differ[t];
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(differ, std::vector<int>(8, 0));
}

TEST(Library, FormDescribesWhatTheDialogAsks) {
  Inputs inputs(Units::Metric, Naming::Field);
  ASSERT_FALSE(inputs.set("diameter", 152.4));
  ASSERT_FALSE(inputs.set("cap", 20.0));
  const std::vector<InputState> form = inputs.describe();
  const auto of = [&form](const char* name) {
    return *std::find_if(form.begin(), form.end(),
                         [name](const InputState& s) { return s.info.name == name; });
  };
  EXPECT_TRUE(of("cap").asked);
  EXPECT_TRUE(of("cap-number").asked);
  EXPECT_FALSE(of("hood").given);
  EXPECT_FALSE(of("windscreen-mult").asked);
  EXPECT_EQ(of("thickness").info.unit, "mm");
  EXPECT_EQ(of("thickness").info.startup, "76.2");
  EXPECT_NE(of("thickness").accepted.find("152.4-mm diameter"), std::string::npos)
      << of("thickness").accepted;
  EXPECT_EQ(*of("diameter").given, "152.4");
  EXPECT_EQ(input_table().size(), form.size());
}

TEST(Library, FilesAreWrittenWhole) {
  testing::ScratchFolder scratch;
  const std::string folder = scratch.path() + "whole";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/chart.svg";
  EXPECT_FALSE(write_file(path, "<svg/>"));
  std::ifstream file(path);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), {}), "<svg/>");
  const std::optional<Fault> f = write_file(folder + "/none/chart.svg", "x");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->kind, Fault::Kind::Output);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"chart.svg"}) << "no temporary file left";
}

}  // namespace
}  // namespace nbl
