// The table of many ships' parts against many guns: one row per part, gun and
// immune zone (one row with no zone for a pair that has none), as CSV, JSON
// Lines or an aligned text table within 80 columns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/table_form.h"
#include "zone/one_zone.h"

namespace nbl::zone {

// What one part against one gun gives the table: the names, the zones with
// the two limits of penetration, and the notes of the summary.
struct PairRows {
  std::string ship, part, gun;
  std::vector<ZoneLimits::Zone> zones;
  std::optional<double> belt_out_to, deck_from;
  bool belt = false, deck = false;  // the plates given
  // For each zone: whether it reaches the start and the end of the table.
  std::vector<std::pair<bool, bool>> ends;
  std::string notes;  // of the pair, joined by "; "
};

// The rows of a pair from its zone, as the summary words them; `metric`:
// ranges in metres.
PairRows pair_rows(std::string ship, std::string part, std::string gun, const Ship& plates,
                   const ZoneResult& found, bool metric);

struct PairsLayout {
  tables::TableForm form;
  bool metric = false;
};

// The CSV header line; none for JSON Lines.
std::string pairs_header(const PairsLayout& layout);
// The rows of a pair onto `out`.
void append_pair_rows(std::string& out, const PairsLayout& layout, const PairRows& rows);

// The aligned table of every pair: a title line, the headings, a row per
// zone with the pair's notes under it, and a key; lines of at most 80
// columns, names longer than their column cut with an ellipsis.
std::string pairs_summary(const std::vector<PairRows>& pairs, bool metric);

}  // namespace nbl::zone
