// The ranges in chunks on the points engine's threads, each chunk's solves
// warm from its first range on, the rows taken up in order.
#include "zone/zone_runs.h"

#include "points/ordered_chunks.h"

namespace nbl::zone {

namespace {

// Ranges a chunk holds when they are solved: each chunk's first solve starts
// cold, so they are longer than the points engine's solved chunks.
constexpr std::size_t kSolvedChunkRanges = 256;

// The points of the summary as the rows come in: a range in the middle of a
// run of one state says nothing the ends of the run do not.
class StateRuns {
 public:
  void add(const RangePoint& p) {
    const std::size_t n = points_.size();
    if (n >= 2 && points_[n - 1].state == p.state && points_[n - 2].state == p.state) {
      points_[n - 1] = p;
    } else {
      points_.push_back(p);
    }
  }
  std::vector<RangePoint>& points() { return points_; }

 private:
  std::vector<RangePoint> points_;
};

}  // namespace

ZoneResult run_zone_ranges(const ZoneWork& work, const std::function<void(const ZoneRow&)>& take) {
  const RangeSamples samples(*work.table, work.step);
  const std::size_t chunk_ranges = work.with_tpen ? kSolvedChunkRanges : points::kChunkPoints;
  const points::ChunkPlan plan =
      points::plan_chunks(samples.size(), chunk_ranges, work.with_tpen, work.jobs);
  std::vector<std::vector<ZoneRow>> slots(plan.window);
  StateRuns runs;
  points::run_ordered_chunks(
      plan,
      [&](std::size_t chunk, std::size_t slot) {
        std::vector<ZoneRow>& rows = slots[slot];
        rows.clear();
        ShipWarmStart warm;
        const std::size_t end = std::min(samples.size(), (chunk + 1) * chunk_ranges);
        for (std::size_t k = chunk * chunk_ranges; k < end; ++k)
          rows.push_back(run_range(*work.tables, *work.ship, samples[k], work.with_tpen, &warm));
      },
      [&](std::size_t, std::size_t slot) {
        for (const ZoneRow& row : slots[slot]) {
          take(row);
          if (work.with_points) runs.add({row.sample.range, row.state});
        }
        return true;
      });
  ZoneResult result;
  if (!work.with_points) return result;
  // Ranges between samples interpolated in the table, their plates run without a solve.
  const auto at = [&work](double range) {
    const RangeRow r = interpolate(*work.table, range);
    return run_range(*work.tables, *work.ship, {range, whole_velocity(r.velocity), r.fall}, false)
        .state;
  };
  result.points = refine_limits(runs.points(), at);
  result.limits = find_zones(result.points);
  return result;
}

}  // namespace nbl::zone
