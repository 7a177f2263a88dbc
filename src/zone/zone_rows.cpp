// Each plate at its own obliquity from the angle of fall.
#include "zone/zone_rows.h"

namespace nbl::zone {

// Judges the ship at one range by running each plate it has at the sample's velocity, then drawing
// the state from both results; a plate not given reaches range_state as an empty optional.
ZoneRow run_range(const CoefficientTables& tables, const Ship& ship, const RangeSample& sample,
                  bool with_tpen, ShipWarmStart* warm) {
  ZoneRow row;
  row.sample = sample;
  if (ship.belt) {
    // The belt's obliquity needs the ship's attitude as well; the deck's follows from the fall
    // alone.
    row.belt = run_plate(tables, *ship.belt, belt_obliquity(sample.fall, ship.attitude),
                         sample.velocity, with_tpen, warm ? &warm->belt : nullptr);
  }
  if (ship.deck) {
    row.deck = run_plate(tables, *ship.deck, deck_obliquity(sample.fall), sample.velocity,
                         with_tpen, warm ? &warm->deck : nullptr);
  }
  row.state = range_state(row.belt, row.deck);
  return row;
}

}  // namespace nbl::zone
