// Typed values and the words of refusals, from the question rows.
#include "inputs/input_values.h"

#include <cmath>

#include "console/number_text.h"
#include "console/text_to_number.h"
#include "inputs/metric_units.h"

namespace nbl::inputs {

namespace {

// A number in the request's units as the dialog stores a typed one.
float in_dialog_units(const Input& input, double value, bool metric) {
  if (const MetricInput* m = metric_input(input.question); metric && m)
    value = to_dialog_units(*m, value);
  // Stored as single precision, as the dialog stores a typed number.
  return static_cast<float>(value);
}

}  // namespace

std::optional<float> typed_value(const Input& input, std::string_view text, bool metric) {
  if (!input.field() || !is_plain_number(text)) return std::nullopt;
  // A text too large for a double reads as infinite; the dialog's rule refuses it.
  return in_dialog_units(input, text_to_number(text), metric);
}

std::optional<float> typed_number(const Input& input, double value, bool metric) {
  if (!input.field() || !std::isfinite(value)) return std::nullopt;
  return in_dialog_units(input, value, metric);
}

std::string accepted_text(const Input& input, const RunParameters& held, bool metric) {
  if (const MetricInput* m = metric_input(input.question); metric && m)
    return metric_accepted_values(*m, held);
  return accepted_words(numeric_question(input.question), held);
}

std::string refused_value(std::string_view given, const Input& input, const RunParameters& held,
                          bool metric, std::string_view more) {
  return std::string(given) + ": refused (accepted: " + accepted_text(input, held, metric) +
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
