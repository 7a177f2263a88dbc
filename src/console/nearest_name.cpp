// Edit distance with swapped neighbours, one row of the table at a time.
#include "console/nearest_name.h"

#include <algorithm>
#include <cstddef>

namespace nbl {

namespace {

constexpr std::size_t kMostEdits = 2;

// The optimal string alignment distance of a and b.
std::size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> before(b.size() + 1), last(b.size() + 1), row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    before.swap(last);
    last.swap(row);
  }
  return last[b.size()];
}

}  // namespace

std::optional<std::string> nearest_name(std::string_view name,
                                        const std::vector<std::string>& names) {
  std::optional<std::string> nearest;
  std::size_t best = kMostEdits + 1;
  for (const std::string& candidate : names) {
    // Far apart in length is far apart in edits: not worth the table.
    const std::size_t apart = candidate.size() > name.size() ? candidate.size() - name.size()
                                                             : name.size() - candidate.size();
    if (apart >= best) continue;
    const std::size_t d = distance(name, candidate);
    if (d == 0) return std::nullopt;
    if (d < best && 3 * d < std::max(name.size(), candidate.size())) {
      best = d;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace nbl
