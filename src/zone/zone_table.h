// The zone's rows as CSV: the range, then each plate's obliquity, NBL, verdict
// and thickness penetrated, then whether the ship is immune there.
#pragma once

#include <string>

#include "zone/zone_rows.h"

namespace nbl::zone {

// The header record, CR LF at its end.
std::string table_header();

// One record per range; a plate not given has empty cells.
void append_table_row(std::string& out, const ZoneRow& row);

// The VERDICT word of a plate: the sweep's, or why it lies beyond the model.
const char* plate_verdict_word(const PlateRun& run);

}  // namespace nbl::zone
