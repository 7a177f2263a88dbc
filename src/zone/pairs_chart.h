// The classic immune-zone chart of many ships against many guns: one
// horizontal bar per ship's part and gun, range along the x axis, the immune
// zone shaded, the stretches where the belt and where the deck are
// penetrated marked in the sweep's colours, the parts grouped by ship and
// each gun keyed by its colour in the legend.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/output_sink.h"
#include "zone/pairs_table.h"

namespace nbl::zone {

// One bar: the pair's rows (its names and zones) and its stretches, from
// range to range.
struct PairBar {
  using Stretches = std::vector<std::pair<double, double>>;
  const PairRows* rows = nullptr;
  double first = 0, last = 0;     // the ranges of the gun's table
  Stretches belt, deck, guarded;  // where the belt, the deck is penetrated; no verdict
};

// The bar of a pair's zone (its rows kept elsewhere).
PairBar pair_bar(const ZoneResult& found);

// The whole SVG document on `sink` (whose writes may throw OutputFailed);
// the bars in the order of the table, ships and their parts in the order of
// their first bar.
void write_pairs_chart(const std::vector<PairBar>& bars, bool metric, OutputSink& sink);

}  // namespace nbl::zone
