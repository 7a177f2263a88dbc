// The input dialog of one run, from the diameter prompt to its closing empty
// line, and its steps in the order the dialog takes them.
#pragma once

namespace nbl {

class Console;
struct RunParameters;

void run_dialog(Console& console, RunParameters& params);

// Diameter, weight, thickness, quality, elongation, obliquity.
void ask_projectile_and_plate(Console& console, RunParameters& params);
// Windscreen and hood; true when a hood was chosen (no cap questions then).
bool ask_windscreen_and_hood(Console& console, RunParameters& params);
// AP cap weight, number, hardness and decapping thickness; true with a cap.
bool ask_cap_selection(Console& console, RunParameters& params);
// Shattered-cap multiplier, shatter thickness, intact effect.
void ask_cap_shatter_and_intact(Console& console, RunParameters& params);
// Cap edge effect.
void ask_cap_edge(Console& console, RunParameters& params);
// User NBL, striking velocity, penetrator weight and destroyed flags.
void ask_baseline_and_velocity(Console& console, RunParameters& params);

}  // namespace nbl
