// The results page of one run.
#pragma once

#include <string>

namespace nbl {

class Console;
struct RunParameters;
struct ModelResults;

// Clears the screen, echoes the run, prints the NBL values, the NBL change of
// each nose covering, the verdict, the KE density and the exit quantities, and
// ends with an empty line. Sets EDGEDROPUSED.
void print_results_page(Console& console, RunParameters& params, const ModelResults& results);

// The page as a transcript shows it after its clear screen: every line from
// "BEGIN OUTPUTS:" to the empty line that ends it, each ending in LF. The
// record is the page's own copy.
std::string results_page_text(RunParameters params, const ModelResults& results);

}  // namespace nbl
