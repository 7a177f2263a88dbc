// Runs of the model: one run with every value of a sweep row and its results
// page, and runs over arrays of inputs broadcast together as NumPy broadcasts
// them, one array of values for each column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nbl/inputs.h"

namespace nbl {

namespace detail {
struct RunState;
}

// The inverse questions: the thickest plate or the greatest obliquity penetrated.
enum class Solved { Thickness, Obliquity };

// One run: every value of a row of nblsweep --format jsonl, by the names of its keys (the
// run as the dialog stored it, what the plate did to the coverings, the page's values, and in
// metric D_mm, T_mm, VS_m/s and USERNBL_m/s), and the results page. A value is the page's
// value as printed, held as a single-precision float, so that the page's number text of it
// is the CSV cell; in metric converted as the CSV converts it.
class Run {
 public:
  explicit Run(std::shared_ptr<const detail::RunState> state) : state_(std::move(state)) {}

  // The names of the values, in the order of a JSON Lines row ("VERDICT" among them).
  const std::vector<std::string>& names() const;
  // A value by name (in metric also without its unit: "NBLTRUE" for "NBLTRUE_m/s"); nothing
  // where the cell is empty (JSON null), and for "VERDICT". Throws std::out_of_range for a name
  // that is not one of names().
  std::optional<float> value(std::string_view name) const;
  // Every value in the order of names(), NaN where the cell is empty and for the verdict.
  std::vector<float> values() const;
  // A value's text as a row of nblsweep --format jsonl writes it: the page's values in the
  // page's number text (the CSV cell), the stored run and the coverings' states in the
  // shortest text of the value, the verdict's word; "" where the cell is empty. Throws
  // std::out_of_range for a name that is not one of names().
  std::string text(std::string_view name) const;
  // The verdict as the tables word it: none, base-first, nose-first, impossible, guarded.
  std::string verdict() const;
  // The results page exactly as nblcalc prints it for the same answers, from "BEGIN
  // OUTPUTS:" to the empty line that ends it (without the form feed of its clear screen).
  std::string page() const;
  bool metric() const;

 private:
  std::shared_ptr<const detail::RunState> state_;
};

// An input given as an array of numbers (flags: 1 or 0), in NumPy's layout: its shape and a
// stride in elements for each dimension. The data stay the caller's and must outlive the call.
struct ArrayInput {
  std::string name;  // as for Inputs::set
  const double* data = nullptr;
  std::vector<std::size_t> shape;
  std::vector<std::ptrdiff_t> strides;  // in elements; empty: contiguous, the last fastest
};

struct RunsRequest {
  Inputs fixed;                    // the inputs that are the same at every point
  std::vector<ArrayInput> arrays;  // broadcast together
  std::optional<Solved> solve;     // each point answers the inverse question instead
  // The values wanted, by name: "csv" alone (the default when empty) for the columns of the
  // sweep's CSV, "all" for every value of a run; names otherwise.
  std::vector<std::string> columns;
  std::size_t jobs = 0;  // threads; 0: every core the process may run on
  // Where the values go when the caller gives the memory (a NumPy array's, made without
  // filling it, so that each thread touches its own pages first): one array of the broadcast
  // size for each column of runs_layout(), and one for the verdicts when there is a VERDICT
  // column (the verdict's own array may be null: it would hold NaN alone). Given, the Runs
  // returned holds the shape and the names and no values.
  std::vector<float*> into;
  std::uint8_t* verdicts_into = nullptr;
};

struct Runs {
  std::vector<std::size_t> shape;  // the broadcast shape
  std::vector<std::string> names;  // the columns, in order
  // One for each column, in the broadcast shape, the last dimension fastest: the values as
  // Run::value gives them, NaN where the cell is empty; the verdict's column is all NaN.
  std::vector<std::vector<float>> values;
  // The verdicts (with a VERDICT column asked for), as indices into verdict_words().
  std::vector<std::uint8_t> verdicts;
  static const std::vector<std::string>& verdict_words();
};

}  // namespace nbl
