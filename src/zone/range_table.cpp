// The columns range, velocity and fall of a range table, read row by row; any
// other column is the user's own and is ignored.
#include "zone/range_table.h"

#include <cmath>

#include "console/number_text.h"
#include "console/shown_text.h"
#include "console/text_to_number.h"
#include "dialog/questions.h"
#include "inputs/metric_units.h"
#include "tables/csv_reader.h"
#include "zone/zone_options.h"

namespace nbl::zone {

namespace {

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

// The rows as they are read: each cell checked and the row kept as its
// three numbers; the first fault noted, the rows after it skipped.
class RangeRows final : public tables::CheckedRows {
 public:
  explicit RangeRows(bool metric) : CheckedRows("no ranges after the header"), metric_(metric) {}

  std::vector<RangeRow> rows;

 private:
  std::string check_header(const tables::CsvHeader& header) override {
    std::string error = tables::check_columns(header, {"range", "velocity", "fall"}, {}, true);
    if (!error.empty()) return error;
    range_ = *header.column("range");
    velocity_ = *header.column("velocity");
    fall_ = *header.column("fall");
    return "";
  }

  // A cell's number, or the message of what is wrong with it.
  static std::string cell_number(const tables::CsvHeader& header, const tables::CsvRow& row,
                                 std::size_t column, double& value) {
    const std::string& cell = row.cells[column];
    if (!is_plain_number(cell)) {
      const std::string blank = tables::blank_around(cell);
      if (!blank.empty())
        return header.where(row.line, column) + ": \"" + shown(cell) +
               "\" is not a number: " + blank + " (numbers are written with no blanks around them)";
      return header.where(row.line, column) + ": not a number";
    }
    value = text_to_number(cell);
    if (!std::isfinite(value))
      return header.where(row.line, column) + ": " + shown(cell) + " is not a finite number";
    return "";
  }

  std::string take(const tables::CsvHeader& header, const tables::CsvRow& row) override {
    RangeRow r;
    for (const auto& [column, value] :
         {std::pair{range_, &r.range}, {velocity_, &r.velocity}, {fall_, &r.fall}}) {
      if (std::string error = cell_number(header, row, column, *value); !error.empty())
        return error;
    }
    const auto fault = [&](std::size_t column, const std::string& what) {
      return header.where(row.line, column) + ": " + shown(row.cells[column]) + " " + what;
    };
    const char* unit = range_unit(metric_);
    if (r.range < 0) return fault(range_, std::string("is below 0 ") + unit);
    if (!(r.range < static_cast<double>(kRangeLimit)))
      return fault(range_, "is beyond the ranges taken (0 to below " + std::to_string(kRangeLimit) +
                               " " + unit + "): no gun reaches so far");
    if (!rows.empty() && !(r.range > rows.back().range))
      return fault(range_, "is not above the range before it (" + previous_range_ + ")");
    // The tables print ranges in single precision: two that are the same
    // there would be two rows of one range.
    if (!rows.empty() && !(static_cast<float>(r.range) > static_cast<float>(rows.back().range)))
      return fault(range_, "is too close to the range before it (" + previous_range_ +
                               ") to be told apart in single precision");
    if (metric_) r.velocity /= inputs::kMpsPerFtps;
    const Range& velocities = *numeric_question(Question::VS).range;
    // Far outside first, so that the rounding only meets values it can hold.
    const bool whole_in_range = std::fabs(r.velocity) < 1e6 &&
                                whole_velocity(r.velocity) >= velocities.low.value &&
                                whole_velocity(r.velocity) <= velocities.high.value;
    if (!whole_in_range) return fault(velocity_, velocity_fault(velocities, metric_));
    if (!(r.fall >= 0 && r.fall < 90))
      return fault(fall_, "is outside the angles of fall accepted (0 to below 90 degrees)");
    rows.push_back(r);
    previous_range_ = shown(row.cells[range_]);
    return "";
  }

  bool metric_;
  std::size_t range_ = 0, velocity_ = 0, fall_ = 0;
  std::string previous_range_;  // the text of the range before, for a message
};

}  // namespace

RangeTableRead read_range_table(const std::string& path, bool metric) {
  RangeRows reader(metric);
  if (std::string error = tables::read_csv_file(path, {kMaxRangeRows, "a range table"}, reader);
      !error.empty())
    return {{}, error};
  if (std::string error = reader.fault(); !error.empty()) return {{}, error};
  return {std::move(reader.rows), ""};
}

RangeTableRead range_rows_of_text(const std::string& text, const std::string& source, bool metric) {
  RangeRows reader(metric);
  if (std::string error =
          tables::read_csv_text(text, source, {kMaxRangeRows, "a range table"}, reader);
      !error.empty())
    return {{}, error};
  if (std::string error = reader.fault(); !error.empty()) return {{}, error};
  return {std::move(reader.rows), ""};
}

}  // namespace nbl::zone
