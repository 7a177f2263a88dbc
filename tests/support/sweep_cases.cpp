// The one-run cases, in the order of the page: coverings, then clamps and
// limits, then each guard.
#include "support/sweep_cases.h"

namespace nbl::testing {

// Supplies a fixed table of named command lines, each a list of option strings in the form a
// program's argument parser takes. The table is built on the first call, and later calls return
// the same object by reference, so callers share it and may keep references to its entries. A flag
// and its value stand as two separate strings, while a flag without a value, such as --edge or
// --notched, stands alone. The first entry has no arguments at all, so code that walks an argument
// list must cope with an empty one.
const std::vector<NamedRun>& one_run_cases() {
  // A function-local static is initialised once, on first use, so the static initialiser of
  // another source file may call this function without finding the table unbuilt. It is const, so
  // one test cannot alter the runs of the next. A case's name is a bare pointer and must outlive
  // the table, as the string literals here do; a name built at run time would need storage of its
  // own.
  static const std::vector<NamedRun> cases = {
      {"start-up values", {}},
      {"base-first band", {"--thickness", "0.3", "--obliquity", "70", "--velocity", "855"}},
      {"nose-first above the band, energy NBL",
       {"--thickness", "0.3", "--obliquity", "70", "--velocity", "900"}},
      {"windscreen",
       {"--thickness", "0.3", "--obliquity", "70", "--windscreen", "5.1", "--windscreen-mult",
        "0.8", "--velocity", "2000"}},
      {"windscreen left intact by a thin plate",
       {"--thickness", "0.05", "--windscreen", "5.1", "--velocity", "800"}},
      {"hood",
       {"--diameter", "6", "--weight", "105", "--thickness", "0.6", "--obliquity", "30", "--hood",
        "5.2", "--velocity", "1500"}},
      {"cap 1 with intact and edge effects",
       {"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60", "--cap",
        "20", "--cap-number", "1", "--intact", "--intact-mult", "1.2", "--edge", "--velocity",
        "1200"}},
      {"soft cap 2 decapped",
       {"--cap", "13.9", "--cap-number", "2", "--soft-cap", "--thickness", "0.5", "--decap",
        "0.1605", "--shatter-thickness", "0", "--velocity", "2500", "--obliquity", "20"}},
      {"notched hard cap shattered",
       {"--cap", "10", "--cap-number", "1", "--notched", "--shatter-mult", "1.4", "--thickness",
        "2", "--velocity", "3000"}},
      {"edge drop and multiplier",
       {"--thickness", "0.6", "--obliquity", "72.5", "--cap", "20", "--cap-number", "1", "--edge",
        "--edge-drop", "-20", "--edge-mult", "1.5", "--velocity", "1000"}},
      {"user NBL at 60 degrees", {"--user-nbl", "1000", "--obliquity", "60", "--velocity", "1200"}},
      {"true NBL above 3500", {"--thickness", "17", "--obliquity", "70"}},
      {"striking velocity equal to the true NBL", {"--velocity", "1583"}},
      {"80 degrees, elongation and quality",
       {"--obliquity", "80", "--elongation", "40", "--quality", "1.2", "--thickness", "1",
        "--velocity", "3500"}},
      {"typed 6 calibres clamped", {"--thickness", "18", "--velocity", "3500"}},
      {"normal incidence exit", {"--velocity", "2000", "--obliquity", "0.004"}},
      {"windscreen and hood destroyed",
       {"--thickness", "0.6", "--obliquity", "30", "--windscreen", "5.1", "--hood", "5.2",
        "--velocity", "2000"}},
      {"notched cap 1 with intact and edge effects at the start-up velocity",
       {"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60", "--cap",
        "20", "--cap-number", "1", "--notched", "--intact", "--edge"}},
      {"soft cap 2 shattered, decap and thickness to 4 and 5 decimals",
       {"--cap", "13.9", "--cap-number", "2", "--soft-cap", "--decap", "0.12345", "--weight",
        "0.123456", "--diameter", "0.25", "--thickness", "0.3"}},
      {"thickness clamped to 6 calibres, obliquity 80 held as 79.9999",
       {"--thickness", "18", "--obliquity", "80", "--velocity", "3500"}},
      {"a huge finite NBL", {"--windscreen", "5", "--windscreen-mult", "3e35"}},
      {"guard: NBL too large",
       {"--thickness", "1.2", "--windscreen", "25", "--windscreen-mult", "3e35"}},
      {"guard: true NBL below 1 ft/sec",
       {"--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60", "--cap",
        "20", "--cap-number", "1", "--edge", "--edge-drop", "-200"}},
      {"guard: KE density too large", {"--quality", "1e35"}},
  };
  return cases;
}

}  // namespace nbl::testing
