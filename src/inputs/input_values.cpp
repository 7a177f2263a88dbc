// Typed values and the words of refusals, from the question rows.
#include "inputs/input_values.h"

#include <cmath>
#include <limits>

#include "console/number_text.h"
#include "console/text_to_number.h"
#include "inputs/metric_units.h"

namespace nbl::inputs {

namespace {

// A number in the request's units as the dialog stores a typed one. A number
// beyond single precision, as given or in the dialog's units, is infinite,
// with its sign, here, and the tools' walk of the dialog refuses it.
float in_dialog_units(const Input& input, double given, bool metric) {
  double value = given;
  if (const MetricInput* m = metric_input(input.question); metric && m)
    value = to_dialog_units(*m, value);
  if (!std::isfinite(static_cast<float>(given)))
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(given));
  // Stored as single precision, as the dialog stores a typed number.
  return static_cast<float>(value);
}

}  // namespace

std::optional<float> typed_value(const Input& input, std::string_view text, bool metric) {
  if (!input.field() || !is_plain_number(text)) return std::nullopt;
  // A text too large for a double reads as infinite, and is refused as the rest.
  return in_dialog_units(input, text_to_number(text), metric);
}

std::optional<float> typed_number(const Input& input, double value, bool metric) {
  if (!input.field() || !std::isfinite(value)) return std::nullopt;
  return in_dialog_units(input, value, metric);
}

std::string accepted_text(const Input& input, const RunParameters& held, bool metric, bool beyond) {
  const MetricInput* m = metric ? metric_input(input.question) : nullptr;
  std::string words =
      m ? metric_accepted_values(*m, held) : accepted_words(numeric_question(input.question), held);
  if (beyond) {
    const std::string largest = format_number(std::numeric_limits<float>::max());
    words += ", a number within single precision (-" + largest + " to " + largest + ")";
  }
  return words;
}

bool beyond_single_precision(const Input& input, float typed, const RunParameters& held) {
  if (std::isfinite(typed) || !input.field()) return false;
  return accept_entry(numeric_question(input.question), typed, held).has_value();
}

std::string refused_value(std::string_view given, const Input& input, const RunParameters& held,
                          bool metric, std::string_view more, bool beyond) {
  return std::string(given) + ": refused (accepted: " + accepted_text(input, held, metric, beyond) +
         std::string(more) + ")";
}

std::string start_up_refused(const Input& input, const RunParameters& held, bool metric,
                             Naming naming) {
  if (input.question == Question::CAPNUM)
    return named_as("--cap above 0 needs --cap-number 1 or 2", naming);
  return input_name(input, naming) + " must be given here: the start-up value " +
         format_number(held.*input.field()) +
         " cannot be kept (accepted: " + accepted_text(input, held, metric) + ")";
}

std::string no_effect(const Input& input, Naming naming) {
  return "has no effect: the dialog asks it " + named_as(input.asked, naming);
}

}  // namespace nbl::inputs
