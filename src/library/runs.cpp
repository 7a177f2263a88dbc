// Runs over arrays of inputs: each array's elements typed as the tools type a
// value, the arrays broadcast into a space of points, and the points run by
// the points engine on its threads, one column of values at a time.
#include <algorithm>
#include <cmath>
#include <limits>

#include "console/tool_frame.h"
#include "inputs/input_values.h"
#include "inputs/metric_units.h"
#include "library/checks.h"
#include "library/state.h"
#include "nbl/calculator.h"
#include "points/column_store.h"
#include "points/ordered_chunks.h"
#include "points/run_columns.h"
#include "points/run_points.h"
#include "points/solved_columns.h"
#include "points/stored_columns.h"
#include "points/velocity_runs.h"
#include "report/verdict.h"
#include "sweep/solve_rows.h"

namespace nbl {

namespace {

using detail::fault;

// NaN marks a cell without a value. It compares unequal even to itself, so a reader has to test
// for it with isnan.
constexpr float kEmpty = std::numeric_limits<float>::quiet_NaN();
// The verdict code of a solved point without a run at its answer: an empty cell.
constexpr std::uint8_t kNoVerdict = 5;

// An input given as an array, its elements typed, in its own shape, the last
// dimension fastest.
struct Array {
  // Points at the table's row; the refusal code compares this address to find the array at fault.
  const inputs::Input* input = nullptr;
  // Points into the caller's request, whose data is read again after the run to word a refusal, so
  // the request must outlive the call.
  const ArrayInput* given = nullptr;
  std::vector<std::size_t> shape;
  std::vector<std::ptrdiff_t> strides;  // of the caller's data
  // Dense and in row order whatever the caller's strides. The point space holds a pointer to this
  // buffer, so it may not be resized once the space is made.
  std::vector<float> typed;
};

// Written as a Python tuple: one dimension of 3 gives "(3,)", two give "(2, 3)", none gives "()".
std::string shape_text(const std::vector<std::size_t>& shape) {
  std::string text = "(";
  for (std::size_t i = 0; i < shape.size(); ++i) text += (i ? ", " : "") + std::to_string(shape[i]);
  return text + (shape.size() == 1 ? ",)" : ")");
}

std::string index_text(const std::vector<std::size_t>& index) {
  std::string text = "[";
  for (std::size_t i = 0; i < index.size(); ++i) text += (i ? ", " : "") + std::to_string(index[i]);
  return text + "]";
}

// "thickness[2]=20", or "--thickness[2] 20" as an option.
std::string element_text(const inputs::Input& input, const std::vector<std::size_t>& index,
                         double value, inputs::Naming naming) {
  return inputs::input_name(input, naming) + index_text(index) +
         (naming == inputs::Naming::Option ? " " : "=") + inputs::number_given_text(value);
}

// The caller's element at an index of its own shape.
double element(const Array& a, const std::vector<std::size_t>& index) {
  // Strides count elements, not bytes, and may be negative. With strides (3, 1) the index [1, 2]
  // reads data[5]; an empty index reads data[0].
  std::ptrdiff_t offset = 0;
  for (std::size_t d = 0; d < index.size(); ++d)
    offset += static_cast<std::ptrdiff_t>(index[d]) * a.strides[d];
  return a.given->data[offset];
}

// Every element typed, in row order; the fault of the first that is not a value.
std::optional<Fault> type_elements(Array& a, bool metric, inputs::Naming naming) {
  // Starting from 1 gives a shape without dimensions one element. An extent of 0 makes the count
  // 0, and nothing is read.
  std::size_t count = 1;
  for (std::size_t extent : a.shape) count *= extent;
  a.typed.resize(count);
  std::vector<std::size_t> index(a.shape.size(), 0);
  for (std::size_t n = 0; n < count; ++n) {
    const double x = element(a, index);
    if (a.input->is_yes_no()) {
      // NaN differs from both 0 and 1, so it is refused here as well.
      if (x != 0 && x != 1)
        return fault(Fault::Kind::NotANumber,
                     element_text(*a.input, index, x, naming) + ": a Y/N answer is given as 1 or 0",
                     detail::fault_name(*a.input, naming), index);
      a.typed[n] = static_cast<float>(x);
    } else if (const std::optional<float> typed = inputs::typed_number(*a.input, x, metric)) {
      a.typed[n] = *typed;
    } else {
      return fault(Fault::Kind::NotANumber,
                   element_text(*a.input, index, x, naming) + ": not a number",
                   detail::fault_name(*a.input, naming), index);
    }
    // Counts the index up like an odometer, last dimension first: in shape (2, 3), [0, 2] rolls
    // over to [1, 0]. After the final element all places wrap to 0, and the count ends the loop.
    for (std::size_t d = a.shape.size(); d-- > 0;) {
      if (++index[d] < a.shape[d]) break;
      index[d] = 0;
    }
  }
  return std::nullopt;
}

// The arrays' shapes broadcast as NumPy broadcasts them.
std::optional<Fault> broadcast(const std::vector<Array>& arrays, std::vector<std::size_t>& shape,
                               inputs::Naming naming) {
  std::size_t dimensions = 0;
  for (const Array& a : arrays) dimensions = std::max(dimensions, a.shape.size());
  // Shapes are lined up at their last dimension and missing leading ones count as 1, so (3, 1) and
  // (4,) make (3, 4). Without arrays the shape stays empty.
  shape.assign(dimensions, 1);
  std::vector<const Array*> from(dimensions, nullptr);
  for (const Array& a : arrays) {
    const std::size_t lead = dimensions - a.shape.size();
    for (std::size_t i = 0; i < a.shape.size(); ++i) {
      const std::size_t extent = a.shape[i];
      std::size_t& held = shape[lead + i];
      // An extent of 1 never claims a dimension. So wherever `held` is not 1, `from` names the
      // array that set it, and the message below can dereference it.
      if (extent == 1) continue;
      // An extent of 0 is treated like any other: it stretches a 1 to 0 but conflicts with 3.
      if (held != 1 && held != extent)
        return fault(Fault::Kind::Shape, "the arrays do not broadcast together: " +
                                             inputs::input_name(*from[lead + i]->input, naming) +
                                             " " + shape_text(from[lead + i]->shape) + " and " +
                                             inputs::input_name(*a.input, naming) + " " +
                                             shape_text(a.shape));
      held = extent;
      from[lead + i] = &a;
    }
  }
  return std::nullopt;
}

// The strides of an array's typed values over the broadcast shape: 0 along
// the dimensions it is broadcast along.
std::vector<std::ptrdiff_t> broadcast_strides(const Array& a, std::size_t dimensions) {
  // Counted in elements of `typed`, not of the caller's data. Shape (2, 1, 3) over four dimensions
  // gives (0, 3, 0, 1): 0 for the missing leading dimension and for the extent of 1.
  std::vector<std::ptrdiff_t> strides(dimensions, 0);
  const std::size_t lead = dimensions - a.shape.size();
  std::ptrdiff_t step = 1;
  for (std::size_t i = a.shape.size(); i-- > 0;) {
    if (a.shape[i] != 1) strides[lead + i] = step;
    step *= static_cast<std::ptrdiff_t>(a.shape[i]);
  }
  return strides;
}

// A column of the output: one of a solve's answer, or of the run.
struct OutColumn {
  bool solved = false;
  // Which list it indexes depends on `solved`, so the flag must be tested before the index is
  // used.
  std::size_t index = 0;  // into the solved cells or the run's columns
  // Taken from the run column's `word` flag. Such a column is reported through the verdict codes,
  // and its float array may be null in the caller's memory.
  bool verdict = false;
};

solve::SolvedInput solved_input(Solved s) {
  return s == Solved::Thickness ? solve::SolvedInput::Thickness : solve::SolvedInput::Obliquity;
}

// `columns` and `names` grow in step, so names[c] heads columns[c]. On a fault both may be partly
// filled, and the caller drops them.
std::optional<Fault> choose_columns(const RunsRequest& r, bool metric,
                                    std::vector<OutColumn>& columns,
                                    std::vector<std::string>& names) {
  const std::vector<points::RunColumn>& run = points::run_columns(metric);
  // Stays empty without a solve, so add_solved then adds nothing and a solved column's name is
  // refused like any unknown one.
  std::vector<std::string> solved_names;
  if (r.solve) {
    const solve::SolvedInput input = solved_input(*r.solve);
    for (std::size_t i = 0; i < points::kSolvedCells; ++i)
      solved_names.push_back(inputs::with_metric_unit(points::solved_names(input)[i],
                                                      points::solved_unit(input, i), metric));
  }
  const auto add_run = [&](std::size_t i) {
    columns.push_back({false, i, run[i].word});
    names.push_back(run[i].name);
  };
  const auto add_solved = [&] {
    for (std::size_t i = 0; i < solved_names.size(); ++i) {
      columns.push_back({true, i, false});
      names.push_back(solved_names[i]);
    }
  };
  const std::vector<std::string>& wanted = r.columns;
  // "csv" and "all" are special only when they stand alone; in a longer list they are looked up as
  // column names. An empty list means the same as "csv". The solved columns come before the run's
  // in each case.
  if (wanted.empty() || (wanted.size() == 1 && (wanted[0] == "csv" || wanted[0] == "all"))) {
    add_solved();
    if (!wanted.empty() && wanted[0] == "all") {
      for (std::size_t i = 0; i < run.size(); ++i) add_run(i);
    } else {
      for (std::size_t i : points::csv_columns(metric)) add_run(i);
    }
    return std::nullopt;
  }
  for (const std::string& name : wanted) {
    // The solve's names are searched first and win over a run column of the same name. A name
    // asked twice gives two columns.
    const auto in_solved = std::find(solved_names.begin(), solved_names.end(), name);
    if (in_solved != solved_names.end()) {
      columns.push_back({true, static_cast<std::size_t>(in_solved - solved_names.begin()), false});
      names.push_back(name);
      continue;
    }
    const auto in_run = std::find_if(
        run.begin(), run.end(), [&name](const points::RunColumn& c) { return c.name == name; });
    if (in_run == run.end())
      return fault(Fault::Kind::Request, "no column is named " + name +
                                             " (the columns are those of nblsweep --format jsonl, "
                                             "or \"csv\" or \"all\")");
    add_run(static_cast<std::size_t>(in_run - run.begin()));
  }
  return std::nullopt;
}

// A run's column at a solved point without a run at its answer, as JSON Lines
// has it: the held record with the solved input empty, nothing else.
float without_run(const points::RunColumn& c, const RunParameters& held, solve::SolvedInput input,
                  bool metric) {
  // The member of the record that the solve looks for; comparing it with a column's member tells
  // whether that column has to be empty.
  const float RunParameters::*solved =
      input == solve::SolvedInput::Thickness ? &RunParameters::T : &RunParameters::OB;
  switch (c.from) {
    case points::RunColumn::From::Stored:
      return points::kStoredInputs[c.row].field == solved
                 ? kEmpty
                 : held.*points::kStoredInputs[c.row].field;
    case points::RunColumn::From::Metric:
      // T_mm shows the thickness in metric, so it is empty when thickness is solved for, since
      // `held` has only a placeholder there. The other metric columns are worked out from `held`,
      // with blank results passed in.
      if (input == solve::SolvedInput::Thickness && c.name == "T_mm") return kEmpty;
      return points::run_value(c, held, ModelResults{}, PageValues{}, metric);
    // The remaining columns come from a run's results, and there is no run here.
    default:
      break;
  }
  return kEmpty;
}

}  // namespace

const std::vector<std::string>& Runs::verdict_words() {
  // The codes stored by a run index this list, so its order has to follow the values of Verdict,
  // with the empty word at kNoVerdict, 5. Being static, the list outlives the call that returns
  // it.
  static const std::vector<std::string> words = {
      verdict_word(Verdict::Guarded),   verdict_word(Verdict::Impossible),
      verdict_word(Verdict::None),      verdict_word(Verdict::BaseFirst),
      verdict_word(Verdict::NoseFirst), ""};
  return words;
}

Result<Runs> Calculator::runs(const RunsRequest& request) const {
  return run_arrays(request, false);
}

// Makes the same checks of names, shapes and columns as runs(), so a caller can learn the shape
// and column names, provide memory to match and then call runs() with it.
Result<Runs> Calculator::runs_layout(const RunsRequest& request) const {
  return run_arrays(request, true);
}

// Faults in the request are found first: arrays are typed and broadcast, exclusions checked, the
// solved input held and the columns chosen. The points then run in chunks, each writing straight
// to its own cells. Refused values and inputs no point asked for are known only from the walks, so
// they are reported after the run.
Result<Runs> Calculator::run_arrays(const RunsRequest& request, bool layout_only) const {
  const inputs::InputSet& set = request.fixed.state().set;
  const inputs::Naming naming = set.naming;
  const bool metric = set.metric;

  std::vector<Array> arrays;
  std::vector<Question> array_questions;
  for (const ArrayInput& given : request.arrays) {
    Array a;
    a.input = inputs::find_named_input(given.name, naming);
    if (a.input == nullptr)
      return fault(Fault::Kind::UnknownInput, inputs::unknown_input(given.name, naming),
                   given.name);
    const Question q = a.input->question;
    // An input may be given once, either among the fixed ones or as one array; otherwise a point
    // would have two values for it.
    if (set.is_given(q) ||
        std::find(array_questions.begin(), array_questions.end(), q) != array_questions.end())
      return fault(Fault::Kind::Request, inputs::named_as(given_twice(a.input->name), naming),
                   detail::fault_name(*a.input, naming));
    a.given = &given;
    a.shape = given.shape;
    a.strides = given.strides;
    // No strides means packed data in row order: shape (2, 3) gets (3, 1).
    if (a.strides.empty()) {
      a.strides.assign(a.shape.size(), 0);
      std::ptrdiff_t step = 1;
      for (std::size_t d = a.shape.size(); d-- > 0;) {
        a.strides[d] = step;
        step *= static_cast<std::ptrdiff_t>(a.shape[d]);
      }
    }
    // Has to come before type_elements, which reads one stride for each dimension of the shape.
    if (a.strides.size() != a.shape.size())
      return fault(Fault::Kind::Shape, inputs::input_name(*a.input, naming) +
                                           ": a stride is needed for each dimension");
    if (std::optional<Fault> f = type_elements(a, metric, naming)) return *f;
    array_questions.push_back(q);
    arrays.push_back(std::move(a));
  }

  points::PointSpace space;
  if (std::optional<Fault> f = broadcast(arrays, space.shape, naming)) return *f;
  // The pointers to the typed values are taken once `arrays` is complete. From here on neither it
  // nor the buffers may change until the run is over.
  for (const Array& a : arrays)
    space.varied.push_back(
        {a.input->question, a.typed.data(), broadcast_strides(a, space.shape.size())});
  if (std::optional<Fault> f = detail::excluded(set, array_questions)) return *f;
  // A copy, so the value a solve holds below does not reach the caller's inputs.
  RunEntries entries = set.entries;
  std::optional<solve::SolvedInput> solved;
  if (request.solve) {
    solved = solved_input(*request.solve);
    const inputs::Input& input = inputs::input_of(solve::solved_question(*solved));
    // Both ways of giving an input are looked at, so no array of thicknesses can be in `space`
    // when the held one is added below.
    if (set.is_given(input.question) || std::find(array_questions.begin(), array_questions.end(),
                                                  input.question) != array_questions.end())
      return fault(Fault::Kind::Excluded,
                   inputs::input_name(input, naming) + " is what is solved for: it cannot be given",
                   detail::fault_name(input, naming));
    sweep::hold_solved_input(*solved, entries);
    // A thickness is held at one calibre of each point's own diameter.
    for (const points::VariedInput& v : std::vector<points::VariedInput>(space.varied)) {
      if (*solved == solve::SolvedInput::Thickness && v.question == Question::D)
        space.varied.push_back({Question::T, v.values, v.strides});
    }
  }
  // Handed over only now, since a solve first puts its held value into `entries`.
  space.one_case(entries);

  Runs out;
  out.shape = space.shape;
  std::vector<OutColumn> columns;
  if (std::optional<Fault> f = choose_columns(request, metric, columns, out.names)) return *f;
  const std::size_t size = space.size();
  const bool with_verdicts =
      std::any_of(columns.begin(), columns.end(), [](const OutColumn& c) { return c.verdict; });
  // Shape and names are settled, and no memory has been taken or checked. A layout call therefore
  // reports no refused value and no unasked input, which take a run to find.
  if (layout_only) return out;
  // The caller's memory, or the result's own.
  const bool into = !request.into.empty();
  if (into) {
    // An array for each column; the verdict's own may be left out.
    bool fits = request.into.size() == columns.size() &&
                (!with_verdicts || request.verdicts_into != nullptr);
    for (std::size_t c = 0; fits && c < columns.size(); ++c)
      fits = request.into[c] != nullptr || columns[c].verdict;
    if (!fits)
      return fault(Fault::Kind::Request, "the memory given is not one array for each column");
  }
  std::vector<float*> values(columns.size());
  if (!into) out.values.assign(columns.size(), std::vector<float>(size));
  // Both cases end as plain pointers, so the workers need not know whose memory they fill.
  for (std::size_t c = 0; c < columns.size(); ++c)
    values[c] = into ? request.into[c] : out.values[c].data();
  if (with_verdicts && !into) out.verdicts.assign(size, kNoVerdict);
  // Used only under with_verdicts; without a verdict column it may be null.
  std::uint8_t* const verdicts = into ? request.verdicts_into : out.verdicts.data();

  const std::vector<points::RunColumn>& run = points::run_columns(metric);
  // A solve asks for its own chunk size and passes 0 as the last argument, where plain runs pass a
  // multiple of their chunk size.
  const points::ChunkPlan plan = points::plan_chunks(
      size, solved ? points::kSolvedChunkPoints : points::kChunkPoints, solved.has_value(),
      request.jobs, solved ? 0 : points::kChunkPoints * points::kChunkGrowth);
  // Chunk bounds are computed from the plan's size, not from the constant asked for.
  const std::size_t chunk = plan.chunk_points;
  // What a chunk leaves for the ordered step: its refusal, if there was one, and the questions its
  // points asked, as bits.
  struct Slot {
    std::optional<points::RefusedPoint> refused;
    std::uint32_t asked = 0;
  };
  // Slots are used again by later chunks, which is why a worker clears `asked` before it starts.
  // `refused` is assigned on each path and needs no clearing.
  std::vector<Slot> slots(plan.window);
  // Without a solve and with the velocity along a dimension of its own, the
  // runs up to the velocity once for each value of the other inputs.
  const std::optional<points::VelocityDimension> along =
      solved ? std::nullopt : points::velocity_dimension(space);
  std::optional<points::RunsBeforeVelocity> before;
  // Shared by the chunks that run along the velocity, so it is declared out here to outlive them.
  if (along) before.emplace(state_->tables, space, *along, plan.jobs);
  std::optional<points::RefusedPoint> refused;
  std::uint32_t asked = 0;
  // Each run's column with the values it fills.
  std::vector<points::RunColumnStore::Target> targets;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    // Leaves out solved columns, which the solve branch fills, and a verdict column whose float
    // array was not given.
    if (!columns[c].solved && values[c] != nullptr)
      targets.push_back({&run[columns[c].index], values[c]});
  }
  const points::RunColumnStore store(targets, metric);
  // Called from several threads at once without a lock: each point writes only its own index n,
  // and chunks do not overlap.
  const auto store_run = [&](std::size_t n, const RunParameters& p, const ModelResults& m,
                             const PageValues& v) {
    store.store(n, p, m, v);
    if (with_verdicts) verdicts[n] = static_cast<std::uint8_t>(v.verdict);
  };
  points::run_ordered_chunks(
      plan,
      [&](std::size_t k, std::size_t slot) {
        Slot& s = slots[slot];
        s.asked = 0;
        // The last chunk may be short: with 10 points and chunks of 4, k = 2 covers points 8 and
        // 9.
        const std::size_t first = k * chunk, end = std::min(size, first + chunk);
        if (!solved) {
          if (before) {
            s.refused = points::run_along_velocity(
                *before, space, first, end,
                [&](std::size_t n, std::size_t, const std::size_t*, std::uint32_t point_asked,
                    const RunParameters& p, const ModelResults& m, const PageValues& v) {
                  s.asked |= point_asked;
                  store_run(n, p, m, v);
                });
            return;
          }
          s.refused = points::run_points(
              state_->tables, space, first, end,
              [&](std::size_t n, const points::PointWalk&, const EntriesOutcome& outcome,
                  const RunParameters& p, const ModelResults& m, const PageValues& v) {
                // Collected in the chunk's slot rather than in the shared `asked`, so threads do
                // not write to the same word.
                s.asked |= outcome.asked;
                store_run(n, p, m, v);
              });
          return;
        }
        s.refused = points::solve_points(
            state_->tables, space, first, end, *solved,
            [&](std::size_t n, const points::PointWalk&, const EntriesOutcome& outcome,
                const RunParameters& held, const solve::Solution& solution) {
              s.asked |= outcome.asked;
              const auto cells = points::solved_cells(*solved, solution);
              for (std::size_t c = 0; c < columns.size(); ++c) {
                if (!columns[c].solved) continue;
                const points::SolvedCell& cell = cells[columns[c].index];
                // A cell the solution does not have stays empty; the others are in the dialog's
                // units and are converted for a metric set.
                values[c][n] = !cell.has ? kEmpty
                               : metric  ? inputs::metric_value(cell.value, cell.unit)
                                         : cell.value;
              }
              // With a run at the answer, the run's columns and the verdict come from that run.
              // The return ends this point only, not the chunk.
              if (solution.at_pen) {
                store_run(n, solution.at_pen->params, solution.at_pen->model,
                          solution.at_pen->page);
                return;
              }
              for (std::size_t c = 0; c < columns.size(); ++c) {
                if (!columns[c].solved && values[c] != nullptr)
                  values[c][n] = without_run(run[columns[c].index], held, *solved, metric);
              }
              // Written even when there is no verdict, because the caller's memory, unlike the
              // result's own, was not filled with kNoVerdict beforehand.
              if (with_verdicts)
                verdicts[n] =
                    solution.guarded ? static_cast<std::uint8_t>(Verdict::Guarded) : kNoVerdict;
            });
      },
      [&](std::size_t, std::size_t slot) {
        // Rests on chunks being handed over in order: the first refusal met is that of the lowest
        // chunk, however many threads ran. Returning false stops the run, and `refused` and
        // `asked` need no lock.
        if (slots[slot].refused) {
          refused = slots[slot].refused;
          return false;
        }
        asked |= slots[slot].asked;
        return true;
      });

  // Points that ran before the stop have already been stored, so after this fault the caller's
  // arrays may be partly written.
  if (refused) {
    RunEntries e;
    // The refused point's entries are built again from its number, as the wording of the refusal
    // depends on them.
    space.entries_at(refused->n, e);
    const inputs::Input& input = inputs::input_of(refused->question);
    std::vector<std::size_t> place(space.shape.size());
    space.place_of(refused->n, place.data());
    for (const Array& a : arrays) {
      if (a.input != &input) continue;
      // The element of the input's own array at the point.
      std::vector<std::size_t> index(a.shape.size());
      const std::size_t lead = space.shape.size() - a.shape.size();
      for (std::size_t i = 0; i < a.shape.size(); ++i)
        index[i] = a.shape[i] == 1 ? 0 : place[lead + i];
      return detail::refusal(set, e, refused->question,
                             element_text(input, index, element(a, index), naming), index);
    }
    // A fixed input has the same text at each point, so the message adds the place where the other
    // values made it refused.
    if (const inputs::Given* g = set.given_as(refused->question))
      return detail::refusal(
          set, e, refused->question,
          inputs::given_text(input, g->text, naming) + " at " + index_text(place), place);
    // Reached when the refused input was given neither way, such as a thickness held for a solve;
    // there is no given text to quote, just the place.
    return detail::refusal(set, e, refused->question, "", place);
  }
  // `asked` joins the questions of all points, so an input is reported only if not one point asked
  // for it. One that some points skip is accepted.
  if (std::optional<Fault> f = detail::unasked(set, array_questions, asked)) return *f;
  return out;
}

}  // namespace nbl
