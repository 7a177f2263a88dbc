// Metric units for the tools' inputs and outputs: millimetres, kilograms,
// metres per second and joules per cubic centimetre, turned into the dialog's
// inches, pounds and ft/sec before its rules, and the page's values turned
// back into them for the tables.
#pragma once

#include <string>
#include <string_view>

#include "dialog/entries.h"
#include "model/run_parameters.h"

namespace nbl::inputs {

// Exact definitions of the units.
constexpr double kMmPerInch = 25.4;
constexpr double kKgPerPound = 0.45359237;
constexpr double kMpsPerFtps = 0.3048;
// The page's KE density is in foot-pounds (force) per cubic inch: 1.3558179483314004 J
// per ft-lb over 16.387064 cm^3 per in^3.
constexpr double kJcm3PerFtlbIn3 = 1.3558179483314004 / 16.387064;

// An input whose unit changes: its metric unit and how many of them make one
// of the dialog's units. Percentages, degrees, calibers, factors and cap
// numbers stay as they are.
struct MetricInput {
  Question question;
  const char* unit;        // "mm", "kg", "m/s"
  double per_dialog_unit;  // 25.4 mm in an inch
  bool whole;              // a velocity: taken to the nearest whole ft/sec
};
const MetricInput* metric_input(Question q);

// A metric value as the value typed in the dialog's unit, in double: divided
// by the factor, and a velocity rounded to the nearest whole ft/sec as
// INT(x + 0.5), since the dialog takes whole velocities only.
double to_dialog_units(const MetricInput& input, double metric);

// The accepted values of a metric input as its refusal message gives them,
// in the metric unit; the thickness range is that of the diameter held.
std::string metric_accepted_values(const MetricInput& input, const RunParameters& held);

// What a value of the results page is measured in.
enum class PageUnit {
  None,       // ratios, angles, codes: the same in both systems
  Velocity,   // ft/sec; whole m/s in metric
  KeDensity,  // ft-lbs/in^3; whole J/cm^3 in metric
  Length,     // inches; mm to 1 decimal in metric
};

// A value of the page in metric, converted from the value the page prints and
// rounded as the unit says: whole m/s and J/cm^3, mm to 1 decimal (INT(x k +
// 0.5) / k in double).
float metric_value(float value, PageUnit unit);

// The value as the page prints it, or its metric value printed the same way,
// at `out` as write_number writes it; returns the end of the text.
char* write_page_value(char* out, float value, PageUnit unit, bool metric);
std::string page_value_text(float value, PageUnit unit, bool metric);

// A column or key name with its metric unit: "NBLTRUE_m/s", "diameter_mm";
// the name alone without metric units or for a unit that stays.
std::string with_metric_unit(std::string_view name, PageUnit unit, bool metric);
std::string with_metric_unit(std::string_view name, Question q, bool metric);

}  // namespace nbl::inputs
