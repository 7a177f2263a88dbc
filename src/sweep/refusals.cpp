// Refusals in the words of the input's row, naming where the value came from.
#include "sweep/refusals.h"

#include <cmath>

#include "console/shown_text.h"
#include "inputs/input_set.h"
#include "inputs/input_values.h"

namespace nbl::sweep {

std::string refusal(const SweepRequest& r, const CasesFile* file, const Grid& grid, std::size_t n,
                    Question q, const RunParameters& held) {
  const inputs::Input& input = inputs::input_of(q);
  const bool metric = r.inputs.metric;
  const std::size_t c = grid.case_index(n);
  RunEntries e;
  grid.point_entries(n, e);
  // A number beyond single precision that the dialog's own words do not refuse.
  const bool beyond = e.is_typed(q) && inputs::beyond_single_precision(input, e.value(q), held);
  if (file && file->has_cell(c, q))
    return file->about(c, q) +
           " is refused (accepted: " + inputs::accepted_text(input, held, metric, beyond) + ")";
  // A value of the command line, or one it could not keep, in this case.
  const std::string in_case = file ? file->about(c) + ": " : "";
  for (std::size_t a = 0; a < r.axes.size(); ++a) {
    const Axis& axis = r.axes[a];
    if (axis.input->question == q)
      return in_case + inputs::refused_value("--vary " + shown(axis.text) + " at " +
                                                 axis.value_text(grid.index(n, a)),
                                             input, held, metric, "", beyond);
  }
  // ENTER at the cap number, in a case: its cell is empty, or the file has none.
  if (q == Question::CAPNUM && file && !r.inputs.is_given(q)) {
    if (const std::optional<std::size_t> col = file->column(q))
      return file->header().where(file->line(c), *col) +
             ": empty, but an AP cap (cap above 0) needs 1 or 2";
    return file->about(c) +
           ": an AP cap (cap above 0) needs cap-number 1 or 2: missing column \"cap-number\" "
           "(or give --cap-number)";
  }
  return in_case + inputs::refused_input(r.inputs, q, held);
}

std::string unasked_input(const SweepRequest& r, const CasesFile* file, std::uint32_t asked,
                          const std::vector<std::uint32_t>& case_asked) {
  for (std::size_t i = 0; i < case_asked.size(); ++i) {
    EntriesOutcome of_case;
    of_case.asked = case_asked[i];
    for (const inputs::Input& input : inputs::kInputs) {
      if (file->gives(i, input.question) && !of_case.was_asked(input.question))
        return file->about(i, input.question) + " " + inputs::no_effect(input);
    }
  }
  return inputs::unasked_input(asked, [&r](Question q) { return r.is_given(q); });
}

}  // namespace nbl::sweep
