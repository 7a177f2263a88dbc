// CSV records as the sweep writes them: RFC 4180, CR LF, numbers in the
// page's text, empty where there is no value.
#include "zone/zone_table.h"

#include "console/number_text.h"
#include "sweep/sweep_points.h"

namespace nbl::zone {

namespace {

void cell(std::string& out, const std::optional<float>& value) {
  out += ',';
  if (value) out += format_number(*value);
}

void plate_cells(std::string& out, const std::optional<PlateRun>& run) {
  if (!run) {
    out += ",,,,";
    return;
  }
  cell(out, run->OB);
  cell(out, run->NBLTRUE);
  out += ',';
  out += plate_verdict_word(*run);
  cell(out, run->TPEN);
}

}  // namespace

std::string table_header() {
  return "range,velocity,fall,BELTOB,BELTNBL,BELTVERDICT,BELTTPEN,DECKOB,DECKNBL,DECKVERDICT,"
         "DECKTPEN,IMMUNE\r\n";
}

const char* plate_verdict_word(const PlateRun& run) {
  switch (run.beyond) {
    case Beyond::Eighty:
      return "beyond-80";
    case Beyond::SixCalibres:
      return "beyond-6-calibres";
    case Beyond::Nothing:
      break;
  }
  return sweep::verdict_word(run.verdict);
}

void append_table_row(std::string& out, const ZoneRow& row) {
  out += format_number(static_cast<float>(row.sample.range));
  cell(out, row.sample.velocity);
  cell(out, static_cast<float>(row.sample.fall));
  plate_cells(out, row.belt);
  plate_cells(out, row.deck);
  out += ',';
  if (!row.state.guarded) out += row.state.immune() ? '1' : '0';
  out += "\r\n";
}

}  // namespace nbl::zone
