// The ranges of one zone sampled and checked, run one after the other, and
// the limits between them refined every 10 yards.
#include "zone/one_zone.h"

#include "console/number_text.h"
#include "console/shown_text.h"
#include "zone/range_table.h"

namespace nbl::zone {

namespace {

// The message of a step giving too many ranges (a chart keeps every one, so
// it takes fewer), or "". A table's limits are always refined every 10
// yards: its ranges span less than ten million.
static_assert(kRangeLimit / 10 <= static_cast<long>(kMaxRefinedRanges));
std::string check_span(const ZoneRequest& r, const std::vector<RangeRow>& table) {
  const double span = table.back().range - table.front().range;
  if (r.step && span / *r.step + 1 > static_cast<double>(kMaxRanges)) {
    return "--step " + shown(r.step_text) + ": more than " + std::to_string(kMaxRanges) +
           " ranges in " + shown(r.range_table);
  }
  if (r.step && !r.svg_path.empty() && span / *r.step + 1 > static_cast<double>(kMaxChartRanges)) {
    return "--step " + shown(r.step_text) + ": more than " + std::to_string(kMaxChartRanges) +
           " ranges in " + shown(r.range_table) + " for a chart (--svg)";
  }
  return "";
}

// The message of a step so small that two of its ranges are the same
// single-precision number, as the tables would print them, or "".
std::string check_apart(const ZoneRequest& r, const RangeSamples& samples) {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const float before = static_cast<float>(samples.range(i - 1));
    if (static_cast<float>(samples.range(i)) > before) continue;
    return "--step " + shown(r.step_text) + ": the ranges " + format_number(before) + " and " +
           format_number(static_cast<float>(samples.range(i))) + " " + range_unit(r.inputs.metric) +
           " are the same single-precision number (take a larger step)";
  }
  return "";
}

}  // namespace

std::string sample_zone(Zone& z) {
  if (std::string error = check_span(z.request, z.table); !error.empty()) return error;
  if (std::string error = check_apart(z.request, RangeSamples(z.table, z.request.step));
      !error.empty())
    return error;
  fill_thickness_and_covering_tables(z.tables);
  fill_obliquity_tables(z.tables);
  return "";
}

ZoneWork zone_work(const Zone& z, bool with_tpen, bool with_points, std::size_t jobs) {
  ZoneWork work;
  work.tables = &z.tables;
  work.ship = &z.setup.ship;
  work.table = &z.table;
  work.step = z.request.step;
  work.with_tpen = with_tpen;
  work.with_points = with_points;
  work.jobs = jobs;
  return work;
}

ZoneResult summary_zone(const Zone& z) {
  return run_zone_ranges(zone_work(z, false, true, 1), [](const ZoneRow&) {});
}

}  // namespace nbl::zone
