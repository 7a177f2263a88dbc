// One run by name through the points engine, as a point of a sweep; the
// library's whole-file writing and its version.
#include "nbl/calculator.h"

#include <stdexcept>
#include <unordered_map>

#include "charts/chart_file.h"
#include "console/number_text.h"
#include "inputs/input_set.h"
#include "inputs/metric_units.h"
#include "library/checks.h"
#include "library/state.h"
#include "model/model.h"
#include "points/run_columns.h"
#include "report/results_page.h"
#include "report/verdict.h"

namespace nbl {

namespace {

// The index of each column's name, for value().
const std::unordered_map<std::string, std::size_t>& column_index(bool metric) {
  // The positions index run_columns of the same unit system, so a map must be used only with the
  // columns of the flag it was made for. If two columns had one name, emplace would keep the
  // first.
  const auto make = [](bool m) {
    std::unordered_map<std::string, std::size_t> index;
    const std::vector<points::RunColumn>& columns = points::run_columns(m);
    for (std::size_t i = 0; i < columns.size(); ++i) index.emplace(columns[i].name, i);
    return index;
  };
  // Both maps are made on the first call, whichever is asked for, and are then shared by all runs.
  static const std::unordered_map<std::string, std::size_t> imperial = make(false);
  static const std::unordered_map<std::string, std::size_t> metric_index = make(true);
  return metric ? metric_index : imperial;
}

std::vector<std::string> names_of(bool metric) {
  std::vector<std::string> names;
  for (const points::RunColumn& c : points::run_columns(metric)) names.push_back(c.name);
  return names;
}

}  // namespace

const std::vector<std::string>& Run::names() const {
  // Static, so the reference returned outlives the run it was asked of.
  static const std::vector<std::string> imperial = names_of(false);
  static const std::vector<std::string> metric_names = names_of(true);
  return state_->metric ? metric_names : imperial;
}

std::optional<float> Run::value(std::string_view name) const {
  const auto& index = column_index(state_->metric);
  auto found = index.find(std::string(name));
  // In metric, a name without its unit too.
  for (const inputs::PageUnit unit :
       {inputs::PageUnit::Velocity, inputs::PageUnit::Length, inputs::PageUnit::KeDensity}) {
    // An exact name wins at once. Otherwise the units are tried in turn until one gives a column:
    // "NBLTRUE" is found as "NBLTRUE_m/s".
    if (found != index.end() || !state_->metric) break;
    found = index.find(inputs::with_metric_unit(name, unit, true));
  }
  if (found == index.end()) throw std::out_of_range("no value is named " + std::string(name));
  const float v = points::run_value(points::run_columns(state_->metric)[found->second],
                                    state_->params, state_->model, state_->page, state_->metric);
  // Only NaN differs from itself. It stands for a column without a value: nothing here, an empty
  // text in text(), while values() passes the NaN on so that its positions still match names().
  if (v != v) return std::nullopt;
  return v;
}

std::vector<float> Run::values() const {
  std::vector<float> values;
  for (const points::RunColumn& c : points::run_columns(state_->metric))
    values.push_back(
        points::run_value(c, state_->params, state_->model, state_->page, state_->metric));
  return values;
}

std::string Run::text(std::string_view name) const {
  const auto& index = column_index(state_->metric);
  // The name must be the column's own here, unit included; the shorter metric names of value() are
  // not tried.
  const auto found = index.find(std::string(name));
  if (found == index.end()) throw std::out_of_range("no value is named " + std::string(name));
  const points::RunColumn& c = points::run_columns(state_->metric)[found->second];
  // A column of words has to leave before run_value, which gives a number.
  if (c.word) return verdict();
  const float v = points::run_value(c, state_->params, state_->model, state_->page, state_->metric);
  if (v != v) return "";
  // Stored and covering values are written by write_shortest, the others by format_number as a
  // number of the page.
  if (c.from == points::RunColumn::From::Stored || c.from == points::RunColumn::From::Covering) {
    char text[kShortestTextMax];
    return std::string(text, write_shortest(text, v));
  }
  return format_number(v);
}

std::string Run::verdict() const { return verdict_word(state_->page.verdict); }

std::string Run::page() const { return results_page_text(state_->params, state_->model); }

bool Run::metric() const { return state_->metric; }

Calculator::Calculator() : state_(std::make_unique<detail::CalculatorState>()) {
  // The tables are filled once, here, and run only hands them to the model, so one calculator
  // serves many runs.
  fill_thickness_and_covering_tables(state_->tables);
  fill_obliquity_tables(state_->tables);
}

// Defined here because deleting the state needs the full type of CalculatorState.
Calculator::~Calculator() = default;

Result<Run> Calculator::run(const Inputs& inputs) const {
  const inputs::InputSet& set = inputs.state().set;
  // The empty list says that no input is given as an array, so only those in the set count. This
  // check needs no walk of the dialog and comes first.
  if (std::optional<Fault> f = detail::excluded(set, {})) return *f;
  // A point alone: the dialog's walk of its entries, the model and the page's
  // values, as the points engine runs each point (its walk in parts gives
  // what apply_entries gives, its model along the velocity what run_model
  // gives).
  auto state = std::make_shared<detail::RunState>();
  state->metric = set.metric;
  RunParameters& p = state->params;
  // The start-up values go in before the entries. detail::refusal repeats these two steps to word
  // what was accepted, so both places must keep the same order.
  set_startup_values(p);
  const EntriesOutcome outcome = apply_entries(set.entries, p);
  // Returns before the model, which therefore never runs on a record the dialog refused.
  if (outcome.refused) return detail::refusal(set, set.entries, *outcome.refused);
  run_model(state_->tables, p, state->model);
  state->page = compute_page_values(p, state->model);
  // Which questions were asked is known only after the walk. An input given but not asked makes
  // the whole run a fault, though its values are already computed; a refusal is reported ahead of
  // it.
  if (std::optional<Fault> f = detail::unasked(set, {}, outcome.asked)) return *f;
  return Run(std::move(state));
}

std::optional<Fault> write_file(const std::string& path, const std::string& text) {
  try {
    charts::ChartFile file(path, false);
    file.sink().write(text);
    // Reached only when the write has not thrown. A failure in opening, writing or committing
    // comes back as an Output fault with the path and the reason; other exceptions pass through to
    // the caller.
    file.commit();
  } catch (const charts::ChartFailed& failed) {
    return detail::fault(Fault::Kind::Output, "cannot write " + path + ": " + failed.what());
  } catch (const OutputFailed& failed) {
    return detail::fault(Fault::Kind::Output, "cannot write " + path + ": " + failed.what());
  }
  return std::nullopt;
}

std::string version() { return NBL_LIBRARY_VERSION; }

}  // namespace nbl
