// The bisection of the inverse questions against the scan of every candidate, on thousands of
// random runs (make solve-proof): the stretches must be the same for every run. Beside that it
// measures what the bounds rest on, candidate by candidate, within each piece of the model
// (support/solve_checks.h): how far the bare-nosed NBL and the covering effects ever stray
// against the margin the bounds leave, and whether two candidates of one piece ever settle the
// candidates between them wrongly (a run where they do counts as differing). Then as many points
// again along random sweeps of every input, and as many along random zone tables, each solved
// with the warm start of the point before and from scratch, against the scan. Usage:
// nbl_solve_proof [points per input] [threads] [first seed].
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "solve/profile.h"
#include "support/filled_tables.h"
#include "support/solve_checks.h"
#include "support/solve_points.h"

namespace nbl::solve {
namespace {

using Clock = std::chrono::steady_clock;
using testing::filled_tables;

// Pairs of candidates of one piece put to the bounds, for every run.
constexpr int kPairs = 1000;

struct Tally {
  std::int64_t points = 0, mismatches = 0, guarded = 0, with_gaps = 0, limit = 0;
  // Warm-started solves along sweeps, or along zone tables: points, those that differ from the
  // scan, their runs, and the same points' runs solved cold.
  std::int64_t warm_points = 0, warm_mismatches = 0, warm_runs = 0, cold_runs = 0;
  std::int64_t candidates = 0, runs = 0, most_runs = 0;
  double scan_seconds = 0, bisection_seconds = 0;
  double bare_stray = 0;  // relative, see the top of the file
  double effect_stray = 0;
  std::int64_t pairs_settled = 0, settled_wrongly = 0;

  void add(const Tally& o) {
    points += o.points;
    mismatches += o.mismatches;
    guarded += o.guarded;
    with_gaps += o.with_gaps;
    limit += o.limit;
    candidates += o.candidates;
    runs += o.runs;
    most_runs = std::max(most_runs, o.most_runs);
    scan_seconds += o.scan_seconds;
    bisection_seconds += o.bisection_seconds;
    bare_stray = std::max(bare_stray, o.bare_stray);
    effect_stray = std::max(effect_stray, o.effect_stray);
    pairs_settled += o.pairs_settled;
    settled_wrongly += o.settled_wrongly;
    warm_points += o.warm_points;
    warm_mismatches += o.warm_mismatches;
    warm_runs += o.warm_runs;
    cold_runs += o.cold_runs;
  }
};

void compare(std::uint64_t seed, solve::SolvedInput input, Tally& tally) {
  const testing::SolvePoint point = testing::random_solve_point(seed, input);
  const solve::Candidates c(filled_tables(), point.held, input);
  const Clock::time_point t0 = Clock::now();
  const solve::PenetrationProfile bisection = solve::bisect_profile(c);
  const Clock::time_point t1 = Clock::now();
  const testing::PieceFindings findings = testing::check_pieces(c, seed, kPairs);
  const Clock::time_point t2 = Clock::now();
  const solve::PenetrationProfile& scan = findings.scan;
  tally.bare_stray = std::max(tally.bare_stray, findings.bare_stray);
  tally.effect_stray = std::max(tally.effect_stray, findings.effect_stray);
  tally.pairs_settled += findings.pairs_settled;
  tally.settled_wrongly += findings.settled_wrongly;
  ++tally.points;
  tally.candidates += scan.runs;
  tally.runs += bisection.runs;
  tally.most_runs = std::max(tally.most_runs, bisection.runs);
  tally.bisection_seconds += std::chrono::duration<double>(t1 - t0).count();
  tally.scan_seconds += std::chrono::duration<double>(t2 - t1).count();
  if (scan.guarded) ++tally.guarded;
  if (!scan.guarded && scan.through.size() > 1) ++tally.with_gaps;
  if (!scan.guarded && !scan.through.empty() && scan.through.back().last == c.grid().last)
    ++tally.limit;
  if (!(scan == bisection) || findings.settled_wrongly > 0) {
    ++tally.mismatches;
    std::printf("MISMATCH: %s solve, seed %llu\n",
                input == nbl::solve::SolvedInput::Thickness ? "thickness" : "obliquity",
                static_cast<unsigned long long>(seed));
  }
}

// Points along a sweep or a zone table solved in turn with one warm start, each against the
// scan of every candidate and against its own solve from scratch.
void compare_warm(const char* what, std::uint64_t seed, solve::SolvedInput input,
                  const std::vector<RunParameters>& held, Tally& tally) {
  solve::WarmStart warm;
  for (std::size_t k = 0; k < held.size(); ++k) {
    const solve::Candidates c(filled_tables(), held[k], input);
    const solve::PenetrationProfile warmed = solve::bisect_profile(c, &warm);
    const solve::PenetrationProfile cold = solve::bisect_profile(c);
    const solve::PenetrationProfile scan = solve::scan_profile(c);
    ++tally.warm_points;
    tally.warm_runs += warmed.runs;
    tally.cold_runs += cold.runs;
    if (!(warmed == scan) || !(cold == scan)) {
      ++tally.warm_mismatches;
      std::printf("MISMATCH: warm %s solve along %s, seed %llu, point %zu\n",
                  input == solve::SolvedInput::Thickness ? "thickness" : "obliquity", what,
                  static_cast<unsigned long long>(seed), k);
    }
  }
}

// Points along a sweep come 16 to a sweep, so a count of points gives a sixteenth as many sweeps.
constexpr int kSweepPoints = 16;

Tally run_warm(solve::SolvedInput input, bool zone, std::uint64_t first_seed, std::int64_t points,
               int threads) {
  std::atomic<std::int64_t> next{0};
  std::mutex mutex;
  Tally total;
  std::vector<std::thread> workers;
  const std::int64_t sweeps = std::max<std::int64_t>(1, points / kSweepPoints);
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      Tally mine;
      for (std::int64_t n; (n = next++) < sweeps;) {
        const std::uint64_t seed = first_seed + static_cast<std::uint64_t>(n);
        if (zone) {
          compare_warm("a zone table", seed, input, testing::random_zone_path(seed, kSweepPoints),
                       mine);
        } else {
          const testing::SolveSweep sweep = testing::random_solve_sweep(seed, input, kSweepPoints);
          compare_warm("a sweep", seed, input, sweep.held, mine);
        }
      }
      const std::lock_guard<std::mutex> lock(mutex);
      total.add(mine);
    });
  }
  for (std::thread& w : workers) w.join();
  return total;
}

void report_warm(const char* name, const char* along, const Tally& t) {
  const double n = static_cast<double>(std::max<std::int64_t>(t.warm_points, 1));
  std::printf("%s solve warm along %s: %lld points compared, %lld differ\n", name, along,
              static_cast<long long>(t.warm_points), static_cast<long long>(t.warm_mismatches));
  std::printf("  warm: %.0f runs a point; from scratch: %.0f\n",
              static_cast<double>(t.warm_runs) / n, static_cast<double>(t.cold_runs) / n);
}

Tally run_all(solve::SolvedInput input, std::uint64_t first_seed, std::int64_t points,
              int threads) {
  std::atomic<std::int64_t> next{0};
  std::mutex mutex;
  Tally total;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      Tally mine;
      for (std::int64_t n; (n = next++) < points;)
        compare(first_seed + static_cast<std::uint64_t>(n), input, mine);
      const std::lock_guard<std::mutex> lock(mutex);
      total.add(mine);
    });
  }
  for (std::thread& w : workers) w.join();
  return total;
}

void report(const char* name, const Tally& t) {
  const double n = static_cast<double>(t.points);
  std::printf("%s solve: %lld runs compared, %lld differ\n", name, static_cast<long long>(t.points),
              static_cast<long long>(t.mismatches));
  std::printf("  %lld guarded, %lld with gaps, %lld through the limit\n",
              static_cast<long long>(t.guarded), static_cast<long long>(t.with_gaps),
              static_cast<long long>(t.limit));
  std::printf(
      "  scan: %.0f candidates a run, %.2f ms; bisection: %.0f runs a run (most %lld), "
      "%.1f us\n",
      static_cast<double>(t.candidates) / n, 1e3 * t.scan_seconds / n,
      static_cast<double>(t.runs) / n, static_cast<long long>(t.most_runs),
      1e6 * t.bisection_seconds / n);
  std::printf(
      "  within a piece: bare-nosed NBL strays by %.2e at most (margin 1e-05); "
      "covering effects by %.2e\n",
      t.bare_stray, t.effect_stray);
  std::printf("  pairs of one piece settled by their bounds: %lld, wrongly %lld\n",
              static_cast<long long>(t.pairs_settled), static_cast<long long>(t.settled_wrongly));
}

}  // namespace
}  // namespace nbl::solve

int main(int argc, char** argv) {
  using nbl::solve::SolvedInput;
  const std::int64_t points = argc > 1 ? std::atoll(argv[1]) : 2500;
  const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
  const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 100000;
  const nbl::solve::Tally thickness =
      nbl::solve::run_all(nbl::solve::SolvedInput::Thickness, seed, points, threads);
  nbl::solve::report("thickness", thickness);
  const nbl::solve::Tally obliquity =
      nbl::solve::run_all(nbl::solve::SolvedInput::Obliquity, seed, points, threads);
  nbl::solve::report("obliquity", obliquity);
  const nbl::solve::Tally thickness_sweeps =
      nbl::solve::run_warm(SolvedInput::Thickness, false, seed, points, threads);
  nbl::solve::report_warm("thickness", "sweeps of every input", thickness_sweeps);
  const nbl::solve::Tally obliquity_sweeps =
      nbl::solve::run_warm(SolvedInput::Obliquity, false, seed, points, threads);
  nbl::solve::report_warm("obliquity", "sweeps of every input", obliquity_sweeps);
  const nbl::solve::Tally zones =
      nbl::solve::run_warm(SolvedInput::Thickness, true, seed, points, threads);
  nbl::solve::report_warm("thickness", "zone tables", zones);
  // Strays stay within a tenth of the bounds' margin.
  const bool sound = thickness.mismatches + obliquity.mismatches +
                             thickness_sweeps.warm_mismatches + obliquity_sweeps.warm_mismatches +
                             zones.warm_mismatches ==
                         0 &&
                     std::max({thickness.bare_stray, obliquity.bare_stray, thickness.effect_stray,
                               obliquity.effect_stray}) < 1e-6;
  return sound ? 0 : 1;
}
