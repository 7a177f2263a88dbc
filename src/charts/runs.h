// The walk over runs of equal neighbours that the charts' bands and the
// zone's summary share.
#pragma once

#include <cstddef>

namespace nbl::charts {

// Each maximal run of neighbouring points 0 to count - 1 whose key(i) is the
// same, in order: emit(first, last, key).
template <typename Key, typename Emit>
void for_each_run(std::size_t count, Key key, Emit emit) {
  for (std::size_t i = 0; i < count;) {
    const auto k = key(i);
    std::size_t j = i;
    while (j + 1 < count && key(j + 1) == k) ++j;
    emit(i, j, k);
    i = j + 1;
  }
}

// Each maximal run of points where holds(i): emit(first, last).
template <typename Holds, typename Emit>
void for_each_run_where(std::size_t count, Holds holds, Emit emit) {
  for_each_run(
      count, [&holds](std::size_t i) { return static_cast<bool>(holds(i)); },
      [&emit](std::size_t first, std::size_t last, bool held) {
        if (held) emit(first, last);
      });
}

}  // namespace nbl::charts
