// A gun's range table read from a CSV file and checked row by row: ranges
// strictly increasing from 0 to below ten million yards and apart in single
// precision, angles of fall from 0 to below 90 degrees, striking velocities
// that round to 1-3500 ft/sec; at most a million rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zone/range_samples.h"

namespace nbl::zone {

// The most rows of a range table.
constexpr std::size_t kMaxRangeRows = 1000000;
// Ranges from this on are refused (yards, or metres in metric): no gun
// reaches them, and the tables could not print them apart.
constexpr long kRangeLimit = 10000000;

// The rows, or the one-line message (without the tool's name) of the first
// fault: the file, the line and the column.
struct RangeTableRead {
  std::vector<RangeRow> rows;
  std::string error;
};

// With `metric` the ranges are in metres and the velocities in m/s: the
// ranges are kept as they are (the zone works in the table's unit of range)
// and the velocities turned into ft/sec before their test.
RangeTableRead read_range_table(const std::string& path, bool metric);
// The same from the table's text, `source` naming it in messages.
RangeTableRead range_rows_of_text(const std::string& text, const std::string& source, bool metric);

}  // namespace nbl::zone
