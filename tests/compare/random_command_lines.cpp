// Random command lines of nblsweep and nblzone for comparing the outputs of two
// builds, one a line, the program's name first and the arguments separated by a
// tab. The sweeps are the row checks' random sweeps, with JSON Lines, metric
// values, CR LF, charts, solved inputs, cases files and thread counts mixed in;
// the zones cover both plates, the belt's angles, every covering, steps,
// summaries, charts and both forms, over the example range table.
//
//   nbl_random_sweeps SEED COUNT          COUNT sweeps
//   nbl_random_sweeps --zone SEED COUNT   COUNT zones
//   nbl_random_sweeps --write-cases DIR   the cases files the sweeps name, into DIR
//
// The sweeps read their cases files, and the zones their range tables, from the
// folder they run in: docs/range_table/16in_2700lb_2500fps.csv (the repository's
// table) and, for metric zones, range_table_metric.csv (the same table in metres
// and m/s).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/random_sweeps.h"

namespace nbl::testing {
namespace {

constexpr const char* kRangeTable = "docs/range_table/16in_2700lb_2500fps.csv";
constexpr const char* kMetricRangeTable = "range_table_metric.csv";
constexpr const char* kChart = "random.svg";

// A cases file of some of the shells; without the case column its rows are
// named by their numbers.
struct CasesFile {
  const char* name;
  std::vector<std::size_t> shells;
  bool named = true;
};

const std::vector<CasesFile>& cases_files() {
  static const std::vector<CasesFile> files = {
      {"random_cases_all.csv", {0, 1, 2, 3, 4}},
      {"random_cases_capped.csv", {3, 4}},
      {"random_cases_plain.csv", {0, 1, 2}},
      {"random_cases_numbered.csv", {4, 0, 2}, false},
  };
  return files;
}

// The part of a shell's row (or of the header) after its first cell.
std::string after_name(const std::string& row) { return row.substr(row.find(',') + 1); }

bool write_cases_files(const std::string& folder) {
  for (const CasesFile& f : cases_files()) {
    std::ofstream out(folder + "/" + f.name, std::ios::binary);
    out << (f.named ? kShellsHeader : after_name(kShellsHeader)) << "\n";
    for (std::size_t s : f.shells) {
      const std::string row = shells()[s].row;
      out << (f.named ? row : after_name(row)) << "\n";
    }
    if (!out.flush()) return false;
  }
  return true;
}

// The inputs with a unit, in millimetres, kilograms and m/s: about the same
// points as in inches, pounds and ft/sec, a refused end where those have one.
std::string in_metric(const std::string& range) {
  static const std::map<std::string, std::string> metric = {
      {"velocity=400:3600:400", "velocity=120:1100:120"},  // 1080 is refused
      {"velocity=10:3500:7", "velocity=3:1066:2.1"},
      {"thickness=0.1:3:0.35", "thickness=2.5:76:9"},
      {"diameter=2:8:1.5", "diameter=50:200:38"},
      {"weight=10:200:40", "weight=4.5:90:18"},
      {"user-nbl=0:2000:500", "user-nbl=0:600:150"},
  };
  const auto found = metric.find(range);
  return found == metric.end() ? range : found->second;
}

// The fixed inputs in metric: the plate's thickness in millimetres.
Args fixed_in_metric(Args a) {
  static const std::map<std::string, std::string> thickness = {
      {"0.3", "7.62"}, {"1.5", "38.1"}, {"3", "76.2"}};
  for (std::size_t i = 0; i + 1 < a.size(); ++i)
    if (a[i] == "--thickness") a[i + 1] = thickness.at(a[i + 1]);
  return a;
}

std::string name_of(const std::string& range) { return range.substr(0, range.find('=')); }

struct Generator {
  RandomSweep gen;

  bool one_in(unsigned n) { return gen.random() % n == 0; }

  Args sweep() {
    const bool metric = one_in(5);
    const bool cases = one_in(8);
    const bool solve = one_in(7);
    const std::string solved = gen.coin() ? "thickness" : "obliquity";
    const bool two = !solve && !one_in(4);

    bool windscreen = false, cap = false, edge = false;
    Args fixed = gen.fixed(windscreen, cap, edge);
    std::vector<std::string> ranges;
    if (cases) {
      // The coverings come from the file; its columns are never varied.
      fixed = {"--thickness", gen.pick<std::string>({"0.3", "1.5"}), "--obliquity",
               gen.pick<std::string>({"60", "70"})};
      ranges.push_back(gen.pick(shell_ranges()));
      while (two && ranges.size() < 2) {
        const std::string& other = gen.pick(shell_ranges());
        if (other != ranges[0]) ranges.push_back(other);
      }
    } else {
      ranges.push_back(gen.axis(windscreen, cap, edge, solve ? solved + "=" : "").range);
      if (two) ranges.push_back(gen.axis(windscreen, cap, edge, ranges[0]).range);
    }
    if (solve) {
      // One varied input, never the solved one.
      while (name_of(ranges[0]) == solved) ranges[0] = gen.pick(shell_ranges());
      fixed = without(fixed, solved + "=");
    }
    for (const std::string& range : ranges) fixed = without(fixed, range);
    if (metric) fixed = fixed_in_metric(fixed);

    Args a = {"nblsweep"};
    if (metric) a.push_back("--metric");
    a.insert(a.end(), fixed.begin(), fixed.end());
    if (cases) a.insert(a.end(), {"--cases", gen.pick(cases_files()).name});
    for (const std::string& range : ranges)
      a.insert(a.end(), {"--vary", metric ? in_metric(range) : range});
    if (solve) a.insert(a.end(), {"--solve", solved});
    // CR LF is for CSV: JSON Lines with it are refused, as the fixed commands show.
    const bool jsonl = one_in(5);
    if (jsonl) a.insert(a.end(), {"--format", "jsonl"});
    if (!jsonl && one_in(5)) a.push_back("--crlf");
    if ((!cases || solve) && one_in(3)) a.insert(a.end(), {"--svg", kChart});
    if (one_in(10)) a.insert(a.end(), {"--jobs", std::to_string(1 + gen.random() % 8)});
    return a;
  }

  Args zone() {
    const bool metric = one_in(5);
    // Shells of real guns and two small ones, against which a thick belt is
    // beyond 6 calibres.
    static const std::vector<std::vector<std::string>> projectiles = {
        {"16", "2700", "406.4", "1224.7"}, {"16", "2240", "406.4", "1016"},
        {"14", "1500", "355.6", "680.4"},  {"18.1", "3220", "459.7", "1460"},
        {"8", "260", "203.2", "118"},      {"6", "130", "152.4", "58.967"}};
    const std::vector<std::string>& shell = gen.pick(projectiles);
    Args a = {"nblzone", "--range-table", metric ? kMetricRangeTable : kRangeTable};
    if (metric) a.push_back("--metric");
    a.insert(a.end(), {"--diameter", shell[metric ? 2 : 0], "--weight", shell[metric ? 3 : 1]});

    // The coverings and their effects, as the sweeps have them.
    bool windscreen = false, cap = false, edge = false;
    Args coverings = gen.fixed(windscreen, cap, edge);
    coverings = without(without(coverings, "thickness="), "obliquity=");
    if (one_in(2)) a.insert(a.end(), coverings.begin(), coverings.end());

    const bool belt = !one_in(4);
    const bool deck = !belt || !one_in(4);
    if (belt) {
      static const std::vector<std::string> inches = {"6", "9.8", "12.2", "13.5", "16", "40"};
      static const std::vector<std::string> mm = {"152.4", "248.9", "309.9",
                                                  "342.9", "406.4", "1016"};
      const std::size_t at = gen.random() % inches.size();
      a.insert(a.end(), {"--belt", metric ? mm[at] : inches[at]});
      if (one_in(2))
        a.insert(a.end(),
                 {"--belt-incline", gen.pick<std::string>({"0", "10", "19", "-12", "45"})});
      if (one_in(3))
        a.insert(a.end(), {"--plan-angle", gen.pick<std::string>({"0", "30", "-45", "60", "90"})});
      if (one_in(5)) a.insert(a.end(), {"--belt-quality", gen.pick<std::string>({"0.9", "1.1"})});
      if (one_in(5)) a.insert(a.end(), {"--belt-elongation", gen.pick<std::string>({"18", "30"})});
    }
    if (deck) {
      static const std::vector<std::string> inches = {"2", "4", "6", "7.5"};
      static const std::vector<std::string> mm = {"50.8", "101.6", "152.4", "190.5"};
      const std::size_t at = gen.random() % inches.size();
      a.insert(a.end(), {"--deck", metric ? mm[at] : inches[at]});
      if (one_in(5)) a.insert(a.end(), {"--deck-quality", gen.pick<std::string>({"0.85", "1.2"})});
      if (one_in(5)) a.insert(a.end(), {"--deck-elongation", gen.pick<std::string>({"12", "22"})});
    }
    if (!one_in(3))
      a.insert(a.end(),
               {"--step", gen.pick<std::string>({"100", "250", "500", "1000", "2000", "37.5"})});
    if (one_in(3)) a.push_back("--summary");
    if (one_in(4)) a.insert(a.end(), {"--svg", kChart});
    const bool jsonl = one_in(6);
    if (jsonl) a.insert(a.end(), {"--format", "jsonl"});
    if (!jsonl && one_in(7)) a.push_back("--crlf");
    return a;
  }
};

void print(const Args& a) {
  std::string line;
  for (const std::string& arg : a) line += (line.empty() ? "" : "\t") + arg;
  std::printf("%s\n", line.c_str());
}

int usage() {
  std::fprintf(stderr,
               "usage: nbl_random_sweeps SEED COUNT\n"
               "       nbl_random_sweeps --zone SEED COUNT\n"
               "       nbl_random_sweeps --write-cases DIR\n");
  return 2;
}

}  // namespace
}  // namespace nbl::testing

int main(int argc, char** argv) {
  using namespace nbl::testing;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--write-cases") {
    if (write_cases_files(args[1])) return 0;
    std::fprintf(stderr, "nbl_random_sweeps: cannot write the cases files into %s\n",
                 args[1].c_str());
    return 1;
  }
  const bool zones = !args.empty() && args[0] == "--zone";
  if (args.size() != (zones ? 3u : 2u)) return usage();
  char* end = nullptr;
  const unsigned long seed = std::strtoul(args[zones ? 1 : 0].c_str(), &end, 10);
  if (*end != '\0') return usage();
  const long count = std::strtol(args[zones ? 2 : 1].c_str(), &end, 10);
  if (*end != '\0' || count < 0) return usage();
  Generator g{RandomSweep{std::mt19937(static_cast<std::mt19937::result_type>(seed))}};
  for (long n = 0; n < count; ++n) print(zones ? g.zone() : g.sweep());
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
