// The tables and charts of the tools from the library: a sweep of one or two
// varied inputs or a solved sweep as nblsweep writes it (CSV or JSON Lines,
// and its SVG), an immune zone as nblzone writes it (table, summary and
// chart), and the command line that gives the same output.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nbl/fault.h"
#include "nbl/inputs.h"
#include "nbl/runs.h"

namespace nbl {

enum class Format { Csv, Jsonl };

// FROM:TO:STEP of one varied input, as --vary takes it.
struct Axis {
  std::string name;
  double from = 0, to = 0, step = 1;
};

struct SweepRequest {
  Inputs inputs;           // Option naming gives messages in the words of the command line
  std::vector<Axis> vary;  // none, one or two; the first slowest
  std::optional<Solved> solve;
  Format format = Format::Csv;
  bool crlf = false;
  bool chart = false;    // the SVG too, as --svg writes it
  std::size_t jobs = 0;  // --jobs; 0: every core
};

struct SweepOutput {
  std::string table;
  std::string svg;  // empty without a chart
};

// nblsweep's arguments for the request (without the program name); a chart as "--svg
// chart.svg".
std::vector<std::string> sweep_arguments(const SweepRequest& request);
// The same as one line for a shell, "nblsweep --thickness 0.3 ...", each argument quoted
// where a shell would read it otherwise.
std::string sweep_command_line(const SweepRequest& request);

// The sweep whose points the arrays of a run are: one or two inputs, each varied along a
// dimension of its own in even steps from its first value up, as --vary varies them; the
// fault when they are not such a grid (a chart draws only such sweeps).
Result<SweepRequest> sweep_of(const RunsRequest& request, bool chart);

// One plate of the ship, in inches (mm in metric).
struct Plate {
  double thickness = 0;
  std::optional<double> quality, elongation;
};

// A range table given as columns: numbers, or texts for columns of the user's own.
struct TableColumn {
  std::string name;
  std::vector<double> numbers;
  std::vector<std::string> texts;  // when not empty, the cells as text, in place of numbers
};

struct ZoneRequest {
  Inputs projectile;  // the projectile and its coverings, as nblzone takes them
  // The range table: a file, its text, or its columns; `range_table` names it in messages (the
  // path of a file).
  std::string range_table;
  std::optional<std::string> range_table_text;
  std::optional<std::vector<TableColumn>> range_table_columns;
  std::optional<Plate> belt, deck;
  double belt_incline = 0;     // degrees from the vertical, positive when the top leans outboard
  double plan_angle = 0;       // degrees from beam on
  std::optional<double> step;  // yards (metres in metric); none: the table's own rows
  Format format = Format::Csv;
  bool crlf = false;
  bool chart = false;
};

// The zone's table as columns, with the names of its CSV header.
struct ZoneTable {
  std::vector<std::string> names;
  // For each column, its numbers (NaN where the cell is empty), or for the verdicts its words
  // ("" where the cell is empty) and no numbers.
  std::vector<std::vector<float>> numbers;
  std::vector<std::vector<std::string>> words;
};

struct ZoneOutput {
  std::string table;    // as nblzone writes it
  std::string summary;  // as nblzone --summary writes it
  std::string svg;      // empty without a chart
  ZoneTable columns;
};

// nblzone's arguments for the request (the range table by its name); with `summary`, those
// of the summary.
std::vector<std::string> zone_arguments(const ZoneRequest& request, bool summary = false);
// The same as one line for a shell, "nblzone --range-table ...", quoted as sweep_command_line
// quotes.
std::string zone_command_line(const ZoneRequest& request, bool summary = false);

}  // namespace nbl
