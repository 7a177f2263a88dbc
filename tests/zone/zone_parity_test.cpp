// For random shells, ships and range tables, each plate's NBL and verdict at
// every range equal what nblsweep gives for the same inputs at the obliquity
// and velocity the row shows, the thickness penetrated is penetrated there and
// the next one is not, and IMMUNE follows from the verdicts.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sweep/sweep.h"
#include "zone/zone_fixture.h"

namespace nbl::zone {
namespace {

using testing::Args;
using testing::Row;

class Draw {
 public:
  explicit Draw(unsigned seed) : random_(seed) {}
  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  // A number as a user would type it, with `decimals` decimals.
  std::string text(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
  }

 private:
  std::mt19937 random_;
};

// A projectile with its coverings, as options of both tools.
Args random_projectile(Draw& d, double& D) {
  D = d.uniform(2, 18.1);
  Args args = {"--diameter", d.text(D, 2), "--weight", d.text(D * D * D * d.uniform(0.4, 0.75), 1)};
  const double covering = d.uniform(0, 4);
  if (covering < 1) return args;
  if (d.chance(0.5)) args.insert(args.end(), {"--windscreen", d.text(d.uniform(1, 10), 1)});
  if (covering < 2) {
    args.insert(args.end(), {"--hood", d.text(d.uniform(2, 8), 1)});
    return args;
  }
  args.insert(args.end(),
              {"--cap", d.text(d.uniform(5, 20), 1), "--cap-number", d.chance(0.5) ? "1" : "2"});
  if (covering < 3) {
    args.push_back("--soft-cap");
    return args;
  }
  if (d.chance(0.5)) args.push_back("--intact");
  if (d.chance(0.5))
    args.insert(args.end(), {"--edge", "--edge-drop", d.text(d.uniform(-30, -1), 0)});
  return args;
}

// A range table of a few rows with whatever velocities and falls.
std::string random_table(Draw& d, int trial) {
  std::string text = "range,velocity,fall\n";
  double range = d.uniform(0, 3000);
  for (int i = 0; i < 6; ++i) {
    text += d.text(range, 0) + "," + d.text(d.uniform(600, 3000), 1) + "," +
            d.text(d.uniform(0, 75), 2) + "\n";
    range += d.uniform(500, 6000);
  }
  return testing::write_file("parity_" + std::to_string(trial) + ".csv", text);
}

// The sweep's one row for the projectile and one plate at an obliquity and velocity.
Row sweep_row(Args args, const std::vector<std::string>& plate, const std::string& obliquity,
              const std::string& velocity) {
  args.insert(args.end(), plate.begin(), plate.end());
  args.insert(args.end(), {"--obliquity", obliquity, "--velocity", velocity});
  StringSink out;
  std::ostringstream err;
  EXPECT_EQ(sweep::run_sweep(args, out, err), kExitDone) << err.str();
  const std::vector<Row> rows = testing::rows_of(out.text());
  return rows.size() == 1 ? rows[0] : Row{};
}

bool penetrated(const std::string& verdict) {
  return verdict == "base-first" || verdict == "nose-first";
}

TEST(ZoneParity, EachPlateAsTheSweepRunsItAtItsObliquity) {
  Draw d(20240519);
  int compared = 0, solved = 0;
  for (int trial = 0; trial < 40; ++trial) {
    double D = 0;
    const Args projectile = random_projectile(d, D);
    // The plates as options of the zone and, as plain plates, of the sweep.
    struct Given {
      const char* prefix;  // BELT or DECK
      std::vector<std::string> sweep;
    };
    std::vector<Given> plates;
    Args args = {"--range-table", random_table(d, trial)};
    const double which = d.uniform(0, 5);
    for (const char* plate : {"belt", "deck"}) {
      const bool belt = plate == std::string("belt");
      if ((belt && which < 1) || (!belt && which > 4)) continue;
      const std::string T = d.text(D * (belt ? d.uniform(0.3, 1.3) : d.uniform(0.02, 0.6)), 3);
      args.insert(args.end(), {std::string("--") + plate, T});
      Given g{belt ? "BELT" : "DECK", {"--thickness", T}};
      if (d.chance(0.5)) {
        const std::string q = d.text(d.uniform(0.8, 1.2), 3);
        args.insert(args.end(), {std::string("--") + plate + "-quality", q});
        g.sweep.insert(g.sweep.end(), {"--quality", q});
      }
      if (d.chance(0.5)) {
        const std::string pe = d.text(d.uniform(12, 30), 1);
        args.insert(args.end(), {std::string("--") + plate + "-elongation", pe});
        g.sweep.insert(g.sweep.end(), {"--elongation", pe});
      }
      plates.push_back(g);
    }
    if (which >= 1) {
      args.insert(args.end(), {"--belt-incline", d.text(d.uniform(-30, 30), 1), "--plan-angle",
                               d.text(d.uniform(-70, 70), 1)});
    }
    if (d.chance(0.3)) args.insert(args.end(), {"--step", d.text(d.uniform(300, 3000), 0)});
    args.insert(args.end(), projectile.begin(), projectile.end());

    std::string shown;
    for (const std::string& a : args) shown += a + " ";
    const std::vector<Row> rows = testing::zone_rows(args);
    ASSERT_FALSE(rows.empty()) << shown;
    for (const Row& row : rows) {
      bool any_penetrated = false, any_guarded = false;
      for (const Given& g : plates) {
        const std::string p = g.prefix;
        const std::string verdict = row.at(p + "VERDICT");
        any_penetrated = any_penetrated || penetrated(verdict);
        any_guarded = any_guarded || verdict == "guarded";
        if (verdict.rfind("beyond-", 0) == 0) continue;
        const Row s = sweep_row(projectile, g.sweep, row.at(p + "OB"), row.at("velocity"));
        EXPECT_EQ(row.at(p + "NBL"), s.at("NBLTRUE")) << shown << "at " << row.at("range");
        EXPECT_EQ(verdict, s.at("VERDICT")) << shown << "at " << row.at("range");
        ++compared;
        // The thickness penetrated at this obliquity and velocity: that plate
        // is penetrated, the next one on the 0.001-inch grid is not (unless
        // it is beyond 6 calibres, which the sweep refuses).
        const std::string tpen = row.at(p + "TPEN");
        if (tpen.empty()) continue;
        const auto verdict_with = [&](const std::string& T) {
          std::vector<std::string> plate = g.sweep;
          plate[1] = T;
          return sweep_row(projectile, plate, row.at(p + "OB"), row.at("velocity"));
        };
        EXPECT_TRUE(penetrated(verdict_with(tpen).at("VERDICT"))) << shown << p << "TPEN " << tpen;
        // Solved from the range before's answer, the same as the sweep's solve of that point
        // alone.
        Args solve_args = projectile;
        solve_args.insert(solve_args.end(), g.sweep.begin() + 2, g.sweep.end());
        solve_args.insert(solve_args.end(), {"--obliquity", row.at(p + "OB"), "--velocity",
                                             row.at("velocity"), "--solve", "thickness"});
        StringSink solve_out;
        std::ostringstream solve_err;
        ASSERT_EQ(sweep::run_sweep(solve_args, solve_out, solve_err), kExitDone) << solve_err.str();
        const std::vector<Row> solved_rows = testing::rows_of(solve_out.text());
        ASSERT_EQ(solved_rows.size(), 1u);
        EXPECT_EQ(tpen, solved_rows[0].at("TPEN")) << shown << p << " at " << row.at("range");
        const std::string thicker = d.text(std::stod(tpen) + 0.001, 3);
        if (std::stod(thicker) / D < 5.999) {
          EXPECT_FALSE(penetrated(verdict_with(thicker).at("VERDICT")))
              << shown << p << "TPEN " << tpen;
        }
        ++solved;
      }
      const std::string immune = any_penetrated ? "0" : any_guarded ? "" : "1";
      EXPECT_EQ(row.at("IMMUNE"), immune) << shown << "at " << row.at("range");
    }
  }
  // Enough plates within the model to mean something.
  EXPECT_GT(compared, 200);
  EXPECT_GT(solved, 100);
}

}  // namespace
}  // namespace nbl::zone
