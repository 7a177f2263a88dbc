// Answer streams of many accepted runs, simple or covering every input.
#include "support/batch_sessions.h"

#include <cmath>
#include <iterator>
#include <stdexcept>

#include "dialog/entries.h"
#include "model/run_parameters.h"
#include "support/dialog_answers.h"

namespace nbl::testing {

namespace {

using Q = Question;

// The index wraps around the array, so i may grow past N: with five diameters, run 7 takes index
// 2, which is 8. Callers pass a non-negative i.
template <typename T, std::size_t N>
T cycle(const T (&values)[N], int i) {
  return values[static_cast<std::size_t>(i) % N];
}

// Diameter, obliquity and velocity typed; weight, quality, elongation and the
// user NBL kept with ENTER; no coverings.
RunEntries simple_run(int i) {
  const float diameters[] = {3, 6, 8, 0.5f, 16};
  const float calibres[] = {0.1f, 0.25f, 0.5f, 0.75f, 1, 1.5f, 2.5f};
  const float obliquities[] = {0, 30, 45, 60, 70};
  RunEntries e;
  const float D = cycle(diameters, i);
  e.type(Q::D, D);
  // Dividing i by 5 moves to the next calibre once the five diameters have been used, and i / 35
  // does the same for obliquity, so 175 runs cover the combinations. Run 8 has D 0.5 at 0.25
  // calibre, hence T 0.125.
  e.type(Q::T, std::round(D * cycle(calibres, i / 5) * 1000) / 1000);
  e.type(Q::OB, cycle(obliquities, i / 35));
  e.type(Q::WSPCT, 0);
  e.type(Q::HOODPCT, 0);
  e.type(Q::CAPPCT, 0);
  e.type(Q::VS, static_cast<float>(500 + (i * 7) % 3000));
  return e;
}

// Every kind of covering in turn, with the effects and their multipliers.
void add_coverings(RunEntries& e, int kind, int i) {
  // Kind 0 is bare, 1 a windscreen, 2 a hood, 3 both, 4 to 6 a cap, 7 a windscreen with a cap.
  // Absent coverings are typed as 0 because ENTER would keep the percentage held from the run
  // before.
  e.type(Q::WSPCT, kind == 1 || kind == 3 || kind == 7 ? 2.5f + static_cast<float>(i % 4) : 0);
  if (kind == 1 || kind == 7) e.type(Q::WSMULT, i % 2 ? 1 : 0.33f);
  e.type(Q::HOODPCT, kind == 2 || kind == 3 ? 5.2f : 0);
  if (kind == 2 || kind == 3) return;
  const bool cap = kind >= 4;
  e.type(Q::CAPPCT, cap ? 10 + static_cast<float>(i % 3) * 5 : 0);
  if (!cap) return;
  e.type(Q::CAPNUM, kind == 5 ? 2 : 1);
  const bool soft = kind == 5;
  e.answer(Q::SOFTCAP, soft);
  e.answer(Q::NOTCHED, kind == 6);
  e.type(Q::TDECAP, kind == 6 ? 0.1f : 0.0805f);
  e.type(Q::SHATMULT, kind == 7 ? 1.2f : 1);
  e.type(Q::TSHAT, kind == 4 ? 0.5f : 0);
  e.answer(Q::INTACT, kind != 5);
  if (kind != 5) e.type(Q::INTMULT, kind == 6 ? 0.8f : 1);
  // Only kinds 6 and 7 get the edge effect, and its drop and multiplier are typed only along with
  // that yes.
  e.answer(Q::EDGE, !soft && kind != 4);
  if (!soft && kind != 4) {
    e.type(Q::EDGEDROP, -12 - static_cast<float>(i % 3) * 4);
    e.type(Q::EDGETMULT, kind == 7 ? 1.5f : 1);
  }
}

// The lists advance at different rates, so their pairings keep shifting. Run 17 gets D 1.1, T
// 0.11, quality 1.1, elongation 15, obliquity 15, no covering and 929 ft/sec.
RunEntries varied_run(int i) {
  const float diameters[] = {0.5f, 1.1f, 3, 4.7f, 6, 8, 12, 16};
  const float calibres[] = {0.02f, 0.06f, 0.1f, 0.25f, 0.5f, 0.8f, 1.2f, 2, 3.5f, 5.5f};
  const float obliquities[] = {0, 15, 30, 45, 55, 60, 65, 70, 75, 80};
  const float qualities[] = {1, 0.9f, 1.1f};
  const float elongations[] = {25, 20, 15, 30};
  RunEntries e;
  const float D = cycle(diameters, i);
  e.type(Q::D, D);
  const float weight = 0.55f * D * D * D;
  // Weights under 1 keep three decimals, since whole rounding would turn a 0.5-inch shot's 0.06875
  // into 0 instead of 0.069.
  e.type(Q::WT, weight >= 1 ? std::round(weight) : std::round(weight * 1000) / 1000);
  e.type(Q::T, std::round(D * cycle(calibres, i / 8) * 1000) / 1000);
  e.type(Q::QUAL, cycle(qualities, i / 3));
  e.type(Q::PE, cycle(elongations, i / 7));
  e.type(Q::OB, cycle(obliquities, i / 11));
  add_coverings(e, (i / 2) % 8, i);
  // The 0 is typed so that 1200 does not stay held after every thirteenth run.
  e.type(Q::USERNBL, i % 13 == 0 ? 1200 : 0);
  e.type(Q::VS, static_cast<float>(300 + (i * 37) % 3201));
  return e;
}

}  // namespace

std::string accepted_session(int runs, SessionMix mix) {
  std::string answers = "N\n";
  RunParameters held;
  set_startup_values(held);
  for (int i = 0; i < runs; ++i) {
    const RunEntries entries = mix == SessionMix::kSimple ? simple_run(i) : varied_run(i);
    // The same held record goes through all the runs, so ENTER is checked against the values the
    // dialog would have at that point.
    const EntriesOutcome outcome = apply_entries(entries, held);
    if (outcome.refused) {
      throw std::logic_error("run " + std::to_string(i) + ": question " +
                             std::to_string(static_cast<int>(*outcome.refused)) + " refused");
    }
    answers += dialog_answer_lines(entries, outcome);
    answers += i + 1 < runs ? "\nY\n" : "\nN\n";
  }
  return answers;
}

}  // namespace nbl::testing
