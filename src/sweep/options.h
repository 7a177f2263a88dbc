// The sweep tool's command line: the inputs and the table's form as the tools
// share them, then the sweep's own options: the varied inputs, the cases
// file, the chart, the solve and the threads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/entries.h"
#include "inputs/input_set.h"
#include "inputs/input_table.h"
#include "model/run_parameters.h"
#include "solve/candidates.h"
#include "tables/table_form.h"

namespace nbl::sweep {

// The rows a table streams at most (a cases file's rows times the varied
// points), the points along one varied input (each kept as typed and as taken),
// and the points a chart draws or a solve answers.
constexpr std::size_t kMaxPoints = 1000000000;
constexpr std::size_t kMaxAxisPoints = 1000000;
constexpr std::size_t kMaxChartPoints = 1000000;
constexpr std::size_t kMaxSolvedPoints = 10000000;

// FROM:TO:STEP of one varied input.
struct Axis {
  const inputs::Input* input = nullptr;
  std::string text;  // NAME=FROM:TO:STEP as given
  double from = 0, to = 0, step = 0;
  std::size_t count = 0;
  // Point i as if typed: FROM + i STEP to 15 significant digits, read back as
  // the dialog reads a typed number.
  std::string value_text(std::size_t i) const;
  float value(std::size_t i) const { return values[i]; }
  std::vector<float> values;   // every point's value as the dialog takes it, worked out once
  std::vector<float> entered;  // every point's value as typed, in the units of the command line
};

struct SweepRequest {
  inputs::InputSet inputs;  // given as fixed values, in the units of the request
  tables::TableForm form;   // CSV or JSON Lines, LF or CR LF
  std::vector<Axis> axes;   // none, one or two; the first is the outer loop and the x axis
  std::string svg_path;     // empty: no chart
  std::string cases_path;   // --cases FILE; empty: the one case of the command line
  // --solve: each row answers the inverse question of its point instead of the run at the
  // plate and obliquity given.
  std::optional<solve::SolvedInput> solve;
  std::size_t jobs = 0;  // threads for a large sweep; 0: every core it may run on
  bool help = false;
  bool version = false;
  std::size_t point_count() const;
  // The most points this sweep may have: fewer with a chart or a solve.
  std::size_t point_limit() const;
  // ", at most N" and why, after a count of points or rows.
  std::string limit_words() const;
  bool is_varied(Question q) const;
  bool is_given(Question q) const;  // as a fixed value or varied
  bool is_solved(Question q) const { return solve && solve::solved_question(*solve) == q; }
};

// The request, or the one-line message of the first thing wrong with it.
struct Parsed {
  std::optional<SweepRequest> request;
  std::string error;
};
Parsed parse_options(const std::vector<std::string>& args);

std::string help_text();

}  // namespace nbl::sweep
