// The results page of one run.
#pragma once

namespace nbl {

class Console;
struct RunParameters;
struct ModelResults;

// Clears the screen, echoes the run, prints the NBL values, the NBL change of
// each nose covering, the verdict, the KE density and the exit quantities, and
// ends with an empty line. Sets EDGEDROPUSED.
void print_results_page(Console& console, RunParameters& params, const ModelResults& results);

}  // namespace nbl
