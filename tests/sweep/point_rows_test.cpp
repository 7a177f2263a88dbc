// Every row of a sweep is the row of its point swept alone: the sweep walks
// its fixed inputs once and each point only from its first varied question
// on, keeps the model's limits along the velocity and copies the text of
// unchanged cells, and none of it may change a byte. Random sweeps over every
// covering, one and two varied inputs in either order, chunk edges included.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "console/output_sink.h"
#include "dialog/entries.h"
#include "support/random_sweeps.h"
#include "support/scratch_files.h"
#include "sweep/options.h"
#include "sweep/sweep.h"

namespace nbl::sweep {
namespace {

using nbl::testing::Args;
using nbl::testing::kShellsHeader;
using nbl::testing::RandomSweep;
using nbl::testing::Shell;
using nbl::testing::shell_ranges;
using nbl::testing::without;

struct Sweep {
  int status = -1;
  std::vector<std::string> rows;  // without the header
  std::string errors;
};

Sweep sweep(const Args& args) {
  StringSink out;
  std::ostringstream err;
  Sweep s;
  s.status = run_sweep(args, out, err);
  s.errors = err.str();
  std::string text = out.text();
  bool header = true;
  for (std::size_t at; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1)) {
    if (!header) s.rows.push_back(text.substr(0, at));
    header = false;
  }
  return s;
}

// The given inputs with each varied input at point n as a fixed value.
Args point_alone(const Args& fixed, const SweepRequest& r, std::size_t n) {
  Args a = fixed;
  for (std::size_t i = 0; i < r.axes.size(); ++i) {
    const Axis& axis = r.axes[i];
    const std::size_t at =
        r.axes.size() == 2 ? (i == 0 ? n / r.axes[1].count : n % r.axes[1].count) : n;
    a.insert(a.end(), {std::string("--") + axis.input->name, axis.value_text(at)});
  }
  return a;
}

// The cells after the varied inputs.
std::string results_of(const std::string& row, std::size_t axes) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < axes; ++i) at = row.find(',', at) + 1;
  return row.substr(at);
}

TEST(SweepPointRows, EachRowAsItsPointSweptAlone) {
  RandomSweep gen{std::mt19937(1616)};
  int written = 0, refused = 0;
  for (int trial = 0; trial < 60; ++trial) {
    bool windscreen = false, cap = false, edge = false;
    Args fixed = gen.fixed(windscreen, cap, edge);
    std::vector<std::string> ranges = {gen.axis(windscreen, cap, edge, "").range};
    if (trial % 4 != 0) ranges.push_back(gen.axis(windscreen, cap, edge, ranges[0]).range);
    for (const std::string& range : ranges) fixed = without(fixed, range);
    Args args = fixed;
    for (const std::string& range : ranges) args.insert(args.end(), {"--vary", range});
    const Parsed parsed = parse_options(args);
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    const SweepRequest& r = *parsed.request;
    std::string name;
    for (const std::string& a : args) name += a + " ";

    // The first point in row order the whole walk of the dialog refuses.
    std::optional<std::size_t> refused_point;
    for (std::size_t n = 0; n < r.point_count() && !refused_point; ++n) {
      const Parsed alone = parse_options(point_alone(fixed, r, n));
      ASSERT_TRUE(alone.request.has_value()) << alone.error;
      RunParameters p;
      set_startup_values(p);
      if (apply_entries(alone.request->inputs.entries, p).refused) refused_point = n;
    }
    const Sweep s = sweep(args);
    if (refused_point) {
      ++refused;
      EXPECT_EQ(s.status, kExitUsage) << name;
      const Args alone = point_alone(fixed, r, *refused_point);
      bool named = false;
      for (std::size_t i = fixed.size() + 1; i < alone.size(); i += 2)
        named = named || s.errors.find(" at " + alone[i] + ": refused") != std::string::npos;
      EXPECT_TRUE(named) << name << "point " << *refused_point << ": " << s.errors;
      continue;
    }
    ++written;
    ASSERT_EQ(s.status, kExitDone) << name << s.errors;
    ASSERT_EQ(s.rows.size(), r.point_count()) << name;
    // Every point of a small sweep; a larger one around its chunk edges and
    // at random.
    std::vector<std::size_t> points;
    for (std::size_t n = 0; n < s.rows.size(); ++n) {
      const bool near_edge = n % 1024 < 3 || n % 1024 > 1020;
      if (s.rows.size() <= 200 || near_edge || gen.random() % 50 == 0) points.push_back(n);
    }
    for (std::size_t n : points) {
      const Sweep alone = sweep(point_alone(fixed, r, n));
      ASSERT_EQ(alone.status, kExitDone) << name << alone.errors;
      ASSERT_EQ(alone.rows.size(), 1u);
      ASSERT_EQ(results_of(s.rows[n], r.axes.size()), alone.rows[0]) << name << "point " << n;
    }
  }
  // Both kinds of sweep were met.
  EXPECT_GT(written, 30);
  EXPECT_GT(refused, 5);
}

// The rows of a case among the cases are those of its inputs swept alone: the
// walk of each case's fixed inputs starts afresh where the case changes, also
// within a chunk.
TEST(SweepPointRows, EachCaseAsItsInputsSweptAlone) {
  RandomSweep gen{std::mt19937(1617)};
  const std::vector<Shell>& kShells = nbl::testing::shells();
  const std::string path = nbl::testing::scratch_path("nbl_point_rows_cases.csv");
  for (int trial = 0; trial < 12; ++trial) {
    std::vector<const Shell*> shells;
    for (const Shell& shell : kShells)
      if (gen.coin()) shells.push_back(&shell);
    if (shells.empty()) shells.push_back(&kShells[trial % kShells.size()]);
    {
      std::ofstream file(path, std::ios::binary);
      file << kShellsHeader << "\n";
      for (const Shell* shell : shells) file << shell->row << "\n";
    }
    // Inputs that every case asks, none refused.
    const std::vector<std::string>& kRanges = shell_ranges();
    std::vector<std::string> ranges = {gen.pick(kRanges)};
    while (trial % 3 != 0 && ranges.size() < 2) {
      const std::string& other = gen.pick(kRanges);
      if (other != ranges[0]) ranges.push_back(other);
    }
    Args fixed = {"--thickness", "0.3", "--obliquity", "70"};
    for (const std::string& range : ranges) fixed = without(fixed, range);
    Args varied;
    for (const std::string& range : ranges) varied.insert(varied.end(), {"--vary", range});

    Args args = fixed;
    args.insert(args.end(), {"--cases", path});
    args.insert(args.end(), varied.begin(), varied.end());
    std::string name;
    for (const std::string& a : args) name += a + " ";
    const Sweep all = sweep(args);
    ASSERT_EQ(all.status, kExitDone) << name << all.errors;
    std::size_t row = 0;
    for (const Shell* shell : shells) {
      Args alone_args = fixed;
      alone_args.insert(alone_args.end(), shell->options.begin(), shell->options.end());
      alone_args.insert(alone_args.end(), varied.begin(), varied.end());
      const Sweep alone = sweep(alone_args);
      ASSERT_EQ(alone.status, kExitDone) << name << alone.errors;
      const std::string case_name =
          std::string(shell->row).substr(0, std::string(shell->row).find(','));
      for (const std::string& expected : alone.rows) {
        ASSERT_LT(row, all.rows.size()) << name;
        ASSERT_EQ(all.rows[row], case_name + "," + expected) << name << "row " << row;
        ++row;
      }
    }
    EXPECT_EQ(row, all.rows.size()) << name;
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace nbl::sweep
