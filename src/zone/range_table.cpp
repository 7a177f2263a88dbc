// The columns range, velocity and fall of a range table; any other column is
// the user's own and is ignored.
#include "zone/range_table.h"

#include <cmath>

#include "console/number_text.h"
#include "console/text_to_number.h"
#include "dialog/questions.h"
#include "inputs/metric_units.h"
#include "zone/zone_options.h"

namespace nbl::zone {

namespace {

// A cell's number, or the message of what is wrong with it.
std::string cell_number(const tables::CsvTable& table, const tables::CsvRow& row,
                        std::size_t column, double& value) {
  const std::string& cell = row.cells[column];
  if (!is_plain_number(cell)) return table.where(row.line, column) + ": not a number";
  value = text_to_number(cell);
  if (!std::isfinite(value))
    return table.where(row.line, column) + ": " + cell + " is not a finite number";
  return "";
}

// What a velocity cell must round to: the striking velocity's own range,
// and in metric the m/s that surely round into it.
std::string velocity_fault(const Range& velocities, bool metric) {
  const std::string whole = "does not round to a whole number from " +
                            format_number(velocities.low.value) + " to " +
                            format_number(velocities.high.value) + " ft/sec";
  if (!metric) return whole;
  const double low = std::ceil((velocities.low.value - 0.5) * inputs::kMpsPerFtps * 10) / 10;
  const double high = std::floor((velocities.high.value + 0.5) * inputs::kMpsPerFtps * 10) / 10;
  return "m/s " + whole + " (about " + format_number(static_cast<float>(low)) + " to " +
         format_number(static_cast<float>(high)) + " m/s)";
}

}  // namespace

RangeTableRead range_rows(const tables::CsvTable& table, bool metric) {
  const std::vector<std::string> required = {"range", "velocity", "fall"};
  if (std::string error = tables::check_columns(table, required, table.columns); !error.empty())
    return {{}, error};
  const std::size_t range = *table.column("range"), velocity = *table.column("velocity"),
                    fall = *table.column("fall");
  if (table.rows.empty())
    return {{}, table.where(table.header_line) + ": no ranges after the header"};
  RangeTableRead read;
  const Range& velocities = *numeric_question(Question::VS).range;
  const std::string* previous_range = nullptr;
  for (const tables::CsvRow& row : table.rows) {
    RangeRow r;
    for (const auto& [column, value] :
         {std::pair{range, &r.range}, {velocity, &r.velocity}, {fall, &r.fall}}) {
      if (std::string error = cell_number(table, row, column, *value); !error.empty())
        return {{}, error};
    }
    const auto fault = [&](std::size_t column, const std::string& what) {
      return RangeTableRead{{},
                            table.where(row.line, column) + ": " + row.cells[column] + " " + what};
    };
    if (r.range < 0) return fault(range, std::string("is below 0 ") + range_unit(metric));
    if (!read.rows.empty() && !(r.range > read.rows.back().range))
      return fault(range, "is not above the range before it (" + *previous_range + ")");
    if (metric) r.velocity /= inputs::kMpsPerFtps;
    // Far outside first, so that the rounding only meets values it can hold.
    const bool whole_in_range = std::fabs(r.velocity) < 1e6 &&
                                whole_velocity(r.velocity) >= velocities.low.value &&
                                whole_velocity(r.velocity) <= velocities.high.value;
    if (!whole_in_range) return fault(velocity, velocity_fault(velocities, metric));
    if (!(r.fall >= 0 && r.fall < 90))
      return fault(fall, "is outside the angles of fall accepted (0 to below 90 degrees)");
    read.rows.push_back(r);
    previous_range = &row.cells[range];
  }
  return read;
}

RangeTableRead read_range_table(const std::string& path, bool metric) {
  const tables::CsvRead csv = tables::read_csv_file(path);
  if (!csv.table) return {{}, csv.error};
  return range_rows(*csv.table, metric);
}

RangeTableRead range_rows_of_text(const std::string& text, const std::string& source, bool metric) {
  const tables::CsvRead csv = tables::read_csv_text(text, source);
  if (!csv.table) return {{}, csv.error};
  return range_rows(*csv.table, metric);
}

}  // namespace nbl::zone
