// Where the immune zone begins and ends: the runs of ranges at which neither
// plate is completely penetrated, each limit refined between the samples.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace nbl::zone {

// What happens at one range.
struct RangeState {
  bool belt_penetrated = false;
  bool deck_penetrated = false;
  bool guarded = false;  // a verdict the page could not give: immunity unknown
  // Obliquity above 80 degrees, beyond the model: counted as not penetrated,
  // and told, with its limits refined like the others.
  bool belt_glancing = false;
  bool deck_glancing = false;
  bool operator==(const RangeState& o) const {
    return belt_penetrated == o.belt_penetrated && deck_penetrated == o.deck_penetrated &&
           guarded == o.guarded && belt_glancing == o.belt_glancing &&
           deck_glancing == o.deck_glancing;
  }
  bool immune() const { return !guarded && !belt_penetrated && !deck_penetrated; }
};

struct RangePoint {
  double range = 0;
  RangeState state;
};

// The sampled points, with, between two neighbours whose states differ,
// every multiple of `resolution` yards strictly between them, worked out by
// `at` (which interpolates the range table).
std::vector<RangePoint> refine_limits(const std::vector<RangePoint>& samples,
                                      const std::function<RangeState(double range)>& at,
                                      double resolution = 10);

struct ZoneLimits {
  struct Zone {
    double from = 0, to = 0;  // the first and last immune range of a run
  };
  std::vector<Zone> zones;
  std::optional<double> belt_out_to;  // the farthest range at which the belt is penetrated
  std::optional<double> deck_from;    // the nearest range at which the deck is penetrated
};

// The zones and the two limits of the points given, in order of range.
ZoneLimits find_zones(const std::vector<RangePoint>& points);

}  // namespace nbl::zone
