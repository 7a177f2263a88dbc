// The metric units of the inputs whose unit changes, the conversions both
// ways and the accepted ranges in metric words.
#include "inputs/metric_units.h"

#include <cmath>

#include "console/number_text.h"
#include "dialog/input_rules.h"
#include "dialog/questions.h"

namespace nbl::inputs {

namespace {

constexpr MetricInput kMetricInputs[] = {
    {Question::D, "mm", kMmPerInch, false},   {Question::WT, "kg", kKgPerPound, false},
    {Question::T, "mm", kMmPerInch, false},   {Question::USERNBL, "m/s", kMpsPerFtps, true},
    {Question::VS, "m/s", kMpsPerFtps, true},
};

// What a velocity in m/s becomes before the dialog's rule of whole ft/sec.
constexpr const char* kWhole = ": once rounded to the nearest whole ft/sec, ";

// A dialog-unit value in the metric unit, for the texts of the ranges.
std::string metric_text(double dialog_value, double factor) {
  return format_number(static_cast<float>(dialog_value * factor));
}

// INT(x * k + 0.5) / k in double.
double rounded(double x, double k) { return std::floor(x * k + 0.5) / k; }

}  // namespace

const MetricInput* metric_input(Question q) {
  for (const MetricInput& input : kMetricInputs) {
    if (input.question == q) return &input;
  }
  return nullptr;
}

double to_dialog_units(const MetricInput& input, double metric) {
  const double value = metric / input.per_dialog_unit;
  return input.whole ? std::floor(value + 0.5) : value;
}

std::string metric_accepted_values(const MetricInput& input, const RunParameters& held) {
  const double f = input.per_dialog_unit;
  switch (input.question) {
    case Question::D:
      // The smallest typed value that rounds to a diameter, then the rule itself.
      return metric_text(0.5 / kThreeDecimals, f) + " mm or more, up to about " +
             metric_text(largest_diameter(), f) + " mm; in inches, " +
             accepted_words(numeric_question(Question::D), held);
    case Question::WT:
      return "above 0 kg: " + metric_text(0.5 / kLightWeightDecimals, f) +
             " kg or more; in pounds, " + accepted_words(numeric_question(Question::WT), held);
    case Question::T: {
      return format_number(kThinnestCalibres) + " to " + format_number(kThickestCalibres) +
             " calibers of the " + metric_text(held.D, f) + "-mm diameter: about " +
             metric_text(thinnest_plate(held.D), f) + " to " +
             metric_text(thickest_plate(held.D), f) + " mm, rounded to 0.001 inch (" +
             metric_text(0.001, f) + " mm)";
    }
    case Question::USERNBL:
      // Up to the largest NBL, and what rounds to it.
      return "up to about " + metric_text(kUserNblMaximum + 0.5, f) + " m/s" + kWhole +
             accepted_words(numeric_question(Question::USERNBL), held);
    default: {  // the striking velocity, a range of whole ft/sec
      const NumericQuestion& q = numeric_question(Question::VS);
      return "about " + metric_text(q.range->low.value - 0.5, f) + " to " +
             metric_text(q.range->high.value + 0.5, f) + " m/s" + kWhole + accepted_words(q, held);
    }
  }
}

float metric_value(float value, PageUnit unit) {
  const double v = value;
  switch (unit) {
    case PageUnit::Velocity:
      return static_cast<float>(rounded(v * kMpsPerFtps, 1));
    case PageUnit::KeDensity:
      return static_cast<float>(rounded(v * kJcm3PerFtlbIn3, 1));
    case PageUnit::Length:
      return static_cast<float>(rounded(v * kMmPerInch, 10));
    case PageUnit::None:
      break;
  }
  return value;
}

char* write_page_value(char* out, float value, PageUnit unit, bool metric) {
  return write_number(out, metric ? metric_value(value, unit) : value);
}

std::string page_value_text(float value, PageUnit unit, bool metric) {
  char text[kNumberTextMax];
  return std::string(text, write_page_value(text, value, unit, metric));
}

std::string with_metric_unit(std::string_view name, PageUnit unit, bool metric) {
  std::string text(name);
  if (!metric) return text;
  switch (unit) {
    case PageUnit::Velocity:
      return text + "_m/s";
    case PageUnit::KeDensity:
      return text + "_J/cm^3";
    case PageUnit::Length:
      return text + "_mm";
    case PageUnit::None:
      break;
  }
  return text;
}

std::string with_metric_unit(std::string_view name, Question q, bool metric) {
  const MetricInput* input = metric_input(q);
  if (!metric || input == nullptr) return std::string(name);
  return std::string(name) + "_" + input->unit;
}

}  // namespace nbl::inputs
