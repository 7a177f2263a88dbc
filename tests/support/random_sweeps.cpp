// Random sweep command lines over every covering, one and two varied inputs.
#include "support/random_sweeps.h"

namespace nbl::testing {

// Draws random option lists for sweeps, and keeps a fixed table of coverings beside them.
// RandomSweep::fixed picks a covering and reports it in three flags; axis takes those flags and
// draws a range from varied_inputs that they allow. without then drops the fixed option that such
// a range varies. Every draw advances the one engine in RandomSweep, so the order of calls decides
// what a seed yields.
const std::vector<Candidate>& varied_inputs() {
  static const std::vector<Candidate> candidates = {
      {"obliquity=0:85:8.5"},  // 85 is refused
      {"obliquity=40:80:2.5"},
      {"velocity=400:3600:400"},  // 3600 is refused
      {"velocity=10:3500:7"},
      {"thickness=0.1:3:0.35"},
      {"diameter=2:8:1.5"},
      {"weight=10:200:40"},
      {"quality=0.8:1.2:0.1"},
      {"elongation=9:30:3"},  // 9 is refused
      {"user-nbl=0:2000:500"},
      {"windscreen-mult=0.5:2:0.5", true},
      {"decap=0.03:0.25:0.05", false, true},  // 0.03 is refused
      {"shatter-thickness=0:1:0.25", false, true},
      {"shatter-mult=0.5:2:0.5", false, true},
      {"edge-drop=-40:-5:7", false, true, true},
      {"edge-mult=0.2:2:0.45", false, true, true},
  };
  return candidates;
}

// The three flags are overwritten on each call. A hood is not reported through them, and edge can
// come back true only with a cap that is not soft.
Args RandomSweep::fixed(bool& windscreen, bool& cap, bool& edge) {
  Args a = {"--thickness", pick<std::string>({"0.3", "1.5", "3"}), "--obliquity",
            pick<std::string>({"0", "60", "72.5"})};
  windscreen = coin();
  if (windscreen) a.insert(a.end(), {"--windscreen", "5.1"});
  cap = false;
  edge = false;
  switch (random() % 3) {
    case 0:
      break;
    case 1:
      a.insert(a.end(), {"--hood", "5.2"});
      break;
    default:
      cap = true;
      a.insert(a.end(), {"--cap", pick<std::string>({"20", "13.9"}), "--cap-number",
                         pick<std::string>({"1", "2"})});
      if (coin()) {
        a.push_back("--soft-cap");
      } else {
        if (coin()) a.push_back("--notched");
        edge = coin();
        if (edge) a.push_back("--edge");
      }
      if (coin()) a.push_back("--intact");
      break;
  }
  return a;
}

const Candidate& RandomSweep::axis(bool windscreen, bool cap, bool edge, const std::string& other) {
  const std::vector<Candidate>& candidates = varied_inputs();
  // Redraws until a candidate fits. This ends because velocity, weight and others need no
  // covering, and other rules out only one name.
  for (;;) {
    const Candidate& c = candidates[random() % candidates.size()];
    const std::string range = c.range;
    // Names are compared, not whole ranges: obliquity=40:80:2.5 also excludes obliquity=0:85:8.5.
    const bool taken =
        !other.empty() && range.substr(0, range.find('=')) == other.substr(0, other.find('='));
    if ((!c.needs_windscreen || windscreen) && (!c.needs_cap || cap) && (!c.needs_edge || edge) &&
        !taken)
      return c;
  }
}

Args without(const Args& args, const std::string& range) {
  const std::string option = "--" + range.substr(0, range.find('='));
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The whole argument must match, so cap leaves --cap-number in place. The option must be one
    // that takes a value, since the next argument is dropped with it.
    if (args[i] == option) {
      ++i;  // and its value
    } else {
      out.push_back(args[i]);
    }
  }
  return out;
}

const char* const kShellsHeader = "case,windscreen,hood,cap,cap-number,notched,edge,soft-cap";

// Each row fills the eight columns of kShellsHeader; an empty column means the option is absent
// from the list beside it.
const std::vector<Shell>& shells() {
  static const std::vector<Shell> all = {
      {"bare,,,,,,,", {}},
      {"windscreen,5.1,,,,,,", {"--windscreen", "5.1"}},
      {"hood and windscreen,5.1,5.2,,,,,", {"--windscreen", "5.1", "--hood", "5.2"}},
      {"hard cap,,,20,1,Y,Y,", {"--cap", "20", "--cap-number", "1", "--notched", "--edge"}},
      {"soft cap,5.1,,13.9,2,,,Y",
       {"--windscreen", "5.1", "--cap", "13.9", "--cap-number", "2", "--soft-cap"}},
  };
  return all;
}

const std::vector<std::string>& shell_ranges() {
  // These ranges also stand in varied_inputs, where none of them needs a covering.
  static const std::vector<std::string> ranges = {"velocity=10:3500:7", "user-nbl=0:2000:500",
                                                  "obliquity=40:80:2.5", "thickness=0.1:3:0.35",
                                                  "weight=10:200:40"};
  return ranges;
}

}  // namespace nbl::testing
