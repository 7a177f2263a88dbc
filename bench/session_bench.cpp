// The real calculator binary: start-up up to the first question, and batch
// sessions of 10,000 runs whose every answer the dialog accepts, simple and
// varied, written through a pipe to `cat > /dev/null` beside the floor of
// copying the same bytes through the same kind of pipe (`cat FILE | cat`).
// The two alternate, and the minimum of each is kept.
#include <benchmark/benchmark.h>

#include <string>

#include "processes.h"
#include "support/batch_sessions.h"

namespace nbl::bench {
namespace {

constexpr int kRuns = 10000;

void BM_StartUpToFirstQuestion(benchmark::State& state) {
  for (auto _ : state) {
    // Empty input: the banner, page 1 and the first question, then the end.
    benchmark::DoNotOptimize(run_process({NBLCALC_PATH}, "/dev/null", "/dev/null"));
  }
}
BENCHMARK(BM_StartUpToFirstQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

void batch_session(benchmark::State& state, testing::SessionMix mix) {
  const std::string answers = temp_path("nbl_bench_answers");
  const std::string output = temp_path("nbl_bench_output");
  write_file(answers, testing::accepted_session(kRuns, mix));
  const ProcessRun first = run_process({NBLCALC_PATH}, answers, output);
  const std::string transcript = read_file(output);
  // Every answer taken by the question it was meant for: one page a run.
  const std::size_t pages = count(transcript, "\fBEGIN OUTPUTS:");
  if (first.status != 0 || pages != kRuns) {
    state.SkipWithError(("status " + std::to_string(first.status) + ", " + std::to_string(pages) +
                         " pages for " + std::to_string(kRuns) + " runs")
                            .c_str());
    return;
  }
  Minimums m;
  for (auto _ : state) {
    const double session = run_through_pipe({NBLCALC_PATH}, answers).seconds;
    const double floor = run_through_pipe({"cat", output}, "/dev/null").seconds;
    m.add(session, floor);
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["output_MB"] = static_cast<double>(transcript.size()) / 1e6;
  state.counters["session_ms"] = 1000 * m.a;
  state.counters["floor_ms"] = 1000 * m.b;
  state.counters["ratio"] = m.a / m.b;
  state.counters["best_pair_ratio"] = m.ratio;
  std::remove(answers.c_str());
  std::remove(output.c_str());
}

void BM_BatchSessionSimpleThroughPipe(benchmark::State& state) {
  batch_session(state, testing::SessionMix::kSimple);
}
BENCHMARK(BM_BatchSessionSimpleThroughPipe)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);

void BM_BatchSessionVariedThroughPipe(benchmark::State& state) {
  batch_session(state, testing::SessionMix::kVaried);
}
BENCHMARK(BM_BatchSessionVariedThroughPipe)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(9);

}  // namespace
}  // namespace nbl::bench
