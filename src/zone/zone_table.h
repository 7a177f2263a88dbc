// The zone's rows as CSV or JSON Lines: the range, then each plate's
// obliquity, NBL, verdict and thickness penetrated, then whether the ship is
// immune there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/table_form.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

// What every row of one table has, from the shared options.
struct TableLayout {
  tables::OutputFormat format = tables::OutputFormat::Csv;
  bool crlf = false;
  bool metric = false;  // metres, m/s and mm
};

// The CSV header record; nothing for JSON Lines.
std::string table_header(const TableLayout& layout);

// One record or object per range; a plate not given has empty cells (null).
void append_table_row(std::string& out, const TableLayout& layout, const ZoneRow& row);

// The names of the columns, as the CSV header has them.
std::vector<std::string> column_names(const TableLayout& layout);
// Which columns hold the verdicts' words.
std::vector<bool> verdict_columns();

// A row's cells in the columns' order: a number in the table's units (IMMUNE
// 1 or 0), or a verdict's word; neither where the cell is empty.
struct ZoneCell {
  std::optional<float> number;
  std::optional<std::string> word;
};
std::vector<ZoneCell> row_cells(const TableLayout& layout, const ZoneRow& row);

// The VERDICT word of a plate: the page's verdict, or why it lies beyond the
// model.
const char* plate_verdict_word(const PlateRun& run);

}  // namespace nbl::zone
