#include "zone/zone_chart.h"

namespace nbl::zone {

std::string render_zone_svg(const ZoneChart&, const std::vector<ZoneRow>&, const ZoneLimits&) {
  return "";
}

}  // namespace nbl::zone
