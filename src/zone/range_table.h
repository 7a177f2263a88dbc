// A gun's range table read from a CSV file and checked row by row: ranges
// strictly increasing, angles of fall from 0 to below 90 degrees, striking
// velocities that round to 1-3500 ft/sec.
#pragma once

#include <string>
#include <vector>

#include "tables/csv_reader.h"
#include "zone/range_samples.h"

namespace nbl::zone {

// The rows, or the one-line message (without the tool's name) of the first
// fault: the file, the line and the column.
struct RangeTableRead {
  std::vector<RangeRow> rows;
  std::string error;
};

// With `metric` the ranges are in metres and the velocities in m/s: the
// ranges are kept as they are (the zone works in the table's unit of range)
// and the velocities turned into ft/sec before their test.
RangeTableRead range_rows(const tables::CsvTable& table, bool metric);
RangeTableRead read_range_table(const std::string& path, bool metric);
// The same from the table's text, `source` naming it in messages.
RangeTableRead range_rows_of_text(const std::string& text, const std::string& source, bool metric);

}  // namespace nbl::zone
