// The zone's columns in one table for both formats, numbers in the page's
// text (in metric as the inputs' units convert the page's values), written
// with the tools' CSV and JSON Lines writers.
#include "zone/zone_table.h"

#include <iterator>

#include "console/number_text.h"
#include "console/version.h"
#include "inputs/metric_units.h"
#include "report/verdict.h"
#include "tables/csv_writer.h"
#include "tables/jsonl_writer.h"

namespace nbl::zone {

namespace {

using inputs::PageUnit;

// Turns a zone row into CSV text, a JSON object or typed cells by walking one column list, so that
// names, header and values keep the same order in each form. For each column word() is asked first
// and number() only when word() returns none. A word that is present but empty means an empty
// cell, which is not the same as none. Velocities and lengths are converted on the way out, so
// rows stay in the page's units.
enum class What { Range, Velocity, Fall, OB, NBL, Verdict, TPEN, Immune };

// One column: its name, its unit, what it holds and, for a plate's, which.
struct Column {
  const char* name;
  inputs::PageUnit unit;
  What what;
  // Null for a column that belongs to no plate. Verdict, OB, NBL and TPEN are read through this
  // pointer, so an entry of those kinds must set it.
  std::optional<PlateRun> ZoneRow::*plate = nullptr;
};

const Column kColumns[] = {
    {"range", inputs::PageUnit::None, What::Range},
    {"velocity", inputs::PageUnit::Velocity, What::Velocity},
    {"fall", inputs::PageUnit::None, What::Fall},
    {"BELTOB", inputs::PageUnit::None, What::OB, &ZoneRow::belt},
    {"BELTNBL", inputs::PageUnit::Velocity, What::NBL, &ZoneRow::belt},
    {"BELTVERDICT", inputs::PageUnit::None, What::Verdict, &ZoneRow::belt},
    {"BELTTPEN", inputs::PageUnit::Length, What::TPEN, &ZoneRow::belt},
    {"DECKOB", inputs::PageUnit::None, What::OB, &ZoneRow::deck},
    {"DECKNBL", inputs::PageUnit::Velocity, What::NBL, &ZoneRow::deck},
    {"DECKVERDICT", inputs::PageUnit::None, What::Verdict, &ZoneRow::deck},
    {"DECKTPEN", inputs::PageUnit::Length, What::TPEN, &ZoneRow::deck},
    {"IMMUNE", inputs::PageUnit::None, What::Immune},
};

// A word for the verdicts and IMMUNE ("" for an empty cell); otherwise none.
std::optional<std::string> word(const Column& c, const ZoneRow& row) {
  if (c.what == What::Verdict) {
    const std::optional<PlateRun>& run = row.*c.plate;
    // A plate not given yields an empty word, not none, so the callers leave the cell empty
    // without asking number().
    return run ? plate_verdict_word(*run) : "";
  }
  // A guarded range has no verdict, so its cell is empty; "0" is kept for ranges judged not
  // immune.
  if (c.what == What::Immune) return row.state.guarded ? "" : row.state.immune() ? "1" : "0";
  return std::nullopt;
}

// The number of a column, if the cell has one.
std::optional<float> number(const Column& c, const ZoneRow& row) {
  switch (c.what) {
    case What::Range:
      return static_cast<float>(row.sample.range);
    case What::Velocity:
      return row.sample.velocity;
    case What::Fall:
      return static_cast<float>(row.sample.fall);
    // Whatever is not named above is taken for a plate's column and read through c.plate, so a new
    // kind without a plate needs its own case here or in word().
    default:
      break;
  }
  const std::optional<PlateRun>& run = row.*c.plate;
  if (!run) return std::nullopt;
  if (c.what == What::OB) return run->OB;
  return c.what == What::NBL ? run->NBLTRUE : run->TPEN;
}

// The column's name in the table: with its metric unit, and the range in metres.
std::string column_name(const Column& c, bool metric) {
  // The range has PageUnit::None in the list, so its metric name cannot come from its unit.
  if (metric && std::string(c.name) == "range") return "range_m";
  return inputs::with_metric_unit(c.name, c.unit, metric);
}

}  // namespace

std::vector<std::string> column_names(const TableLayout& layout) {
  std::vector<std::string> names;
  for (const Column& c : kColumns) names.push_back(column_name(c, layout.metric));
  return names;
}

std::vector<bool> verdict_columns() {
  std::vector<bool> words;
  // IMMUNE is false here although word() gives its text, because row_cells hands it over as a
  // number.
  for (const Column& c : kColumns) words.push_back(c.what == What::Verdict);
  return words;
}

std::vector<ZoneCell> row_cells(const TableLayout& layout, const ZoneRow& row) {
  std::vector<ZoneCell> cells;
  for (const Column& c : kColumns) {
    ZoneCell cell;
    if (const std::optional<std::string> w = word(c, row)) {
      if (c.what == What::Immune && !w->empty()) {
        cell.number = *w == "1" ? 1.0f : 0.0f;
      } else if (!w->empty()) {
        cell.word = *w;
      }
    } else if (const std::optional<float> v = number(c, row)) {
      cell.number = layout.metric ? inputs::metric_value(*v, c.unit) : *v;
    }
    cells.push_back(cell);
  }
  return cells;
}

std::string table_header(const TableLayout& layout) {
  if (layout.format != tables::OutputFormat::Csv) return "";
  std::string h;
  for (const Column& c : kColumns) h += (h.empty() ? "" : ",") + column_name(c, layout.metric);
  return h + tables::csv_line_end(layout.crlf);
}

const char* plate_verdict_word(const PlateRun& run) {
  // The reason a plate lies beyond the model comes before its verdict, which is read only when
  // there is no such reason.
  switch (run.beyond) {
    case Beyond::Eighty:
      return "beyond-80";
    case Beyond::SixCalibers:
      return "beyond-6-calibers";
    case Beyond::Nothing:
      break;
  }
  return verdict_word(run.verdict);
}

void append_table_row(std::string& out, const TableLayout& layout, const ZoneRow& row) {
  if (layout.format == tables::OutputFormat::Csv) {
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      const Column& c = kColumns[i];
      // The comma goes by index, since `out` may already hold earlier rows, and it is written for
      // empty cells too: an immune row without a deck ends in ",,,,,1" after BELTTPEN.
      if (i > 0) out += ',';
      if (const std::optional<std::string> w = word(c, row)) {
        out += *w;
      } else if (const std::optional<float> v = number(c, row)) {
        out += inputs::page_value_text(*v, c.unit, layout.metric);
      }
    }
    out += tables::csv_line_end(layout.crlf);
    return;
  }
  tables::JsonLine line(out);
  for (const Column& c : kColumns) {
    const std::string name = column_name(c, layout.metric);
    const std::optional<std::string> w = word(c, row);
    // IMMUNE has no plate to read, so number() must not be called once word() has answered, even
    // with an empty word.
    const std::optional<float> v = w ? std::nullopt : number(c, row);
    if (w && !w->empty()) {
      // IMMUNE is a number, 1 or 0; a verdict a string.
      if (c.what == What::Immune) {
        line.printed(name, *w);
      } else {
        line.text(name, *w);
      }
    } else if (v) {
      line.printed(name, inputs::page_value_text(*v, c.unit, layout.metric));
    } else {
      // An empty cell keeps its key, so every object has the same names.
      line.null(name);
    }
  }
  line.text("version", kVersion);
  line.finish();
}

}  // namespace nbl::zone
