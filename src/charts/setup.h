// What a chart is given to draw besides its points: its head and the grids
// of its varied inputs, with the unit of its velocities.
#pragma once

#include <optional>
#include <string>

#include "charts/axes.h"
#include "model/run_limits.h"

namespace nbl::charts {

// What a chart's head says: its title, the inputs that stay the same at every
// point (broken after their clauses under the title), and any styles of its
// own beyond those every chart has; and the room the chart needs besides the
// plot: for labels between the head and the plot, and for its legend.
struct ChartHead {
  std::string title;
  std::string fixed_inputs;
  std::string style;         // CSS rules; none when empty
  double room_above = 0;     // for labels over the plot, beyond the usual gap
  double legend_height = 0;  // the legend's column from its top; the page grows to hold it
};

struct ChartSetup {
  ChartHead head;
  ChartAxis x;
  std::optional<ChartAxis> y;                      // a second varied input makes a map
  std::string velocity_unit = "ft/sec";            // of the NBL curves
  double highest_velocity = kMaxStrikingVelocity;  // the dialog's highest, in that unit
};

}  // namespace nbl::charts
