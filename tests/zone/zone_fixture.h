// What the zone's tests share: range tables written to files, the tool run on
// them, and its CSV read back by column name.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/exit_status.h"
#include "console/output_sink.h"
#include "support/scratch_files.h"
#include "tables/csv_reader.h"
#include "zone/zone.h"

namespace nbl::zone::testing {

using Args = std::vector<std::string>;
using Row = std::map<std::string, std::string>;

// A file in the test's temporary folder holding exactly `text`.
inline std::string write_file(const std::string& name, const std::string& text) {
  const std::string path = nbl::testing::scratch_path("nblzone_" + name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A short table of the 16-inch example: flat fire close in, plunging far out.
inline std::string small_table() {
  return write_file("small_table.csv",
                    "range,velocity,fall\n"
                    "2000,2399,0.93\n"
                    "10000,2025,5.90\n"
                    "20000,1656,15.97\n"
                    "30000,1483,30.84\n"
                    "40000,1572,50.09\n");
}

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline Outcome zone(const Args& args) {
  StringSink out;
  std::ostringstream err;
  Outcome o;
  o.status = run_zone(args, out, err);
  o.out = out.text();
  o.err = err.str();
  return o;
}

// The CSV's rows as column name to cell, read with the tools' own reader.
inline std::vector<Row> rows_of(const std::string& csv) {
  const tables::CsvRead read = tables::read_whole_csv_text(csv, "output");
  EXPECT_TRUE(read.table.has_value()) << read.error;
  std::vector<Row> rows;
  if (!read.table) return rows;
  for (const tables::CsvRow& r : read.table->rows) {
    Row row;
    for (std::size_t c = 0; c < read.table->header.columns.size(); ++c)
      row[read.table->header.columns[c]] = r.cells[c];
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<Row> zone_rows(const Args& args) {
  const Outcome o = zone(args);
  EXPECT_EQ(o.status, kExitDone) << o.err;
  return rows_of(o.out);
}

}  // namespace nbl::zone::testing
