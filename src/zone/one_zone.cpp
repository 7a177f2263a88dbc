// The ranges of one zone sampled and checked, run one after the other, and
// the limits between them refined every 10 yards.
#include "zone/one_zone.h"

#include "console/number_text.h"
#include "console/shown_text.h"
#include "zone/range_table.h"

namespace nbl::zone {

namespace {

// The message of a step giving too many ranges, or "". A table's limits are
// always refined every 10 yards: its ranges span less than ten million.
static_assert(kRangeLimit / 10 <= static_cast<long>(kMaxRanges));
std::string check_span(const ZoneRequest& r, const std::vector<RangeRow>& table) {
  const double span = table.back().range - table.front().range;
  const double most = static_cast<double>(kMaxRanges);
  if (r.step && span / *r.step + 1 > most) {
    return "--step " + shown(r.step_text) + ": more than " + std::to_string(kMaxRanges) +
           " ranges in " + shown(r.range_table);
  }
  return "";
}

// The message of a step so small that two of its ranges are the same
// single-precision number, as the tables would print them, or "".
std::string check_apart(const ZoneRequest& r, const std::vector<RangeSample>& samples) {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const float before = static_cast<float>(samples[i - 1].range);
    if (static_cast<float>(samples[i].range) > before) continue;
    return "--step " + shown(r.step_text) + ": the ranges " + format_number(before) + " and " +
           format_number(static_cast<float>(samples[i].range)) + " " + range_unit(r.inputs.metric) +
           " are the same single-precision number (take a larger step)";
  }
  return "";
}

}  // namespace

std::string sample_zone(Zone& z) {
  if (std::string error = check_span(z.request, z.table); !error.empty()) return error;
  z.samples = sample_ranges(z.table, z.request.step);
  if (std::string error = check_apart(z.request, z.samples); !error.empty()) return error;
  fill_thickness_and_covering_tables(z.tables);
  fill_obliquity_tables(z.tables);
  return "";
}

std::vector<ZoneRow> run_samples(const Zone& z, bool with_tpen, bool keep,
                                 const std::function<void(const ZoneRow&)>& each) {
  std::vector<ZoneRow> rows;
  if (keep) rows.reserve(z.samples.size());
  for (const RangeSample& s : z.samples) {
    const ZoneRow row = run_range(z.tables, z.setup.ship, s, with_tpen);
    if (each) each(row);
    if (keep) rows.push_back(row);
  }
  return rows;
}

ZonePoints zone_points(const Zone& z, const std::vector<ZoneRow>& rows) {
  std::vector<RangePoint> points;
  points.reserve(rows.size());
  for (const ZoneRow& row : rows) points.push_back({row.sample.range, row.state});
  const auto at = [&z](double range) {
    const RangeRow r = interpolate(z.table, range);
    return run_range(z.tables, z.setup.ship, {range, whole_velocity(r.velocity), r.fall}, false)
        .state;
  };
  ZonePoints found;
  found.points = refine_limits(points, at);
  found.limits = find_zones(found.points);
  return found;
}

ZonePoints summary_zone(const Zone& z) { return zone_points(z, run_samples(z, false, true)); }

}  // namespace nbl::zone
