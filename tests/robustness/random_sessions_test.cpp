// Thousands of whole sessions from seeded answer scripts: realistic runs,
// runs full of junk and extreme entries, runs made to end in a guard line,
// and plain noise. Every session must end by itself with its proper status,
// print no INF or NAN, keep its own lines within 80 columns and print one
// complete results page per finished run. A failing seed is printed; replay
// it with NBL_RANDOM_SEED=<seed>, which also writes its answers and
// transcript to files. NBL_RANDOM_SESSIONS and NBL_RANDOM_FIRST_SEED run
// more or other seeds; NBL_RANDOM_COVERAGE=1 prints how often each branch
// was reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "screens/screens.h"
#include "support/session_checks.h"
#include "support/session_generator.h"
#include "support/under_sanitizer.h"

namespace nbl::testing {
namespace {

#ifdef NBL_UNDER_SANITIZER
constexpr bool kUnderSanitizer = true;
constexpr std::uint64_t kSessions = 1200;
#else
constexpr bool kUnderSanitizer = false;
constexpr std::uint64_t kSessions = 6000;
#endif
// Separate tests, so that CTest spreads them over the cores.
constexpr int kShards = 8;

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// Branches of the dialog and the page, each known by a text only it prints.
struct Branch {
  const char* name;
  const char* marker;
};

const Branch kBranches[] = {
    {"whole introduction", "==>> TYPE ANY CHARACTER TO BEGIN INPUTS"},
    {"refused entry", "Projectile Diameter (Inches): \nProjectile Diameter (Inches): "},
    {"windscreen destroyed", "-- Windscreen destroyed on plate face"},
    {"windscreen attached", "-- Windscreen attached (penetrates)"},
    {"hood destroyed", "-- Hood destroyed on plate face"},
    {"hood separated", "-- Hood separated (penetrates)"},
    {"hood attached", "-- Hood attached (penetrates)"},
    {"hard cap 1", "1 = Navy 6-in Mk 35 MOD 5 AP -- HARD"},
    {"soft cap 1", "1 = Navy 6-in Mk 35 MOD 5 AP -- SOFT/TOUGH"},
    {"hard cap 2", "2 = Army 76mm (3-in) M62 APC -- HARD"},
    {"soft cap 2", "2 = Army 76mm (3-in) M62 APC -- SOFT/TOUGH"},
    {"notched or very hard cap", "Face Hardness >= 600 Brinell? (Y or N) Yes"},
    {"cap shattered", "-- AP Cap shattered on plate face"},
    {"cap decapped", "-- AP Cap decapped (penetrates)"},
    {"cap attached", "-- AP Cap attached (penetrates)"},
    {"intact cap effect", "Effect Multiplier: Intact= "},
    {"edge effect refused", "Allow Cap Edge Effect? ('Y' or 'N'): No"},
    {"edge effect occurs", "% NBL Drop Used = -"},
    {"edge effect does not occur", "% NBL Drop Used =  0"},
    {"user NBL", "***User Navy Ballistic Limit   ="},
    {"no penetration", ">>** COMPLETE PENETRATION DID NOT OCCUR"},
    {"nose-first penetration", ">>** A NOSE-FIRST PENETRATION OCCURRED"},
    {"base-first range", "Base-First penetration possible:"},
    {"base-first penetration", ">>** A BASE-FIRST PENETRATION OCCURRED"},
    {"true NBL above 3500", ">>** TRUE NBL ABOVE MAXIMUM STRIKING VELOCITY"},
    {"energy NBL", "ENERGY NBL ="},
    {"remaining velocity", "Remaining Velocity (VR)      ="},
    {"guard: NBL too large", ">>** NBL TOO LARGE TO COMPUTE"},
    {"guard: true NBL below 1", ">>** TRUE NBL BELOW 1 FT/SEC"},
    {"guard: KE density too large", ">>** KE DENSITY TOO LARGE TO COMPUTE"},
};

// How often each branch, session kind and ending was reached.
struct Coverage {
  std::map<std::string, int> counts;
  void note(const SessionRun& run, const Session& session) {
    ++counts[std::string("kind: ") + kind_name(session.kind)];
    for (const Branch& branch : kBranches) {
      if (run.own_text.find(branch.marker) != std::string::npos) ++counts[branch.name];
    }
    for (const NamedScreen& screen : all_screens()) {
      const std::string_view first =
          screen.lines.front().empty() ? screen.lines[1] : screen.lines[0];
      if (run.own_text.find(first) != std::string::npos)
        ++counts[std::string("screen: ") + screen.name];
    }
    if (run.status == 1) ++counts["input ended mid-run"];
    constexpr std::string_view kQuestion = ">>>>**** ANOTHER RUN (Y or N)? ";
    const std::string_view text = run.own_text;
    if (run.status == 0 && text.size() >= kQuestion.size() &&
        text.substr(text.size() - kQuestion.size()) == kQuestion)
      ++counts["input ended at the another-run question"];
    if (session.answers.size() > 100 * 1024) ++counts["100-kilobyte line"];
  }
};

// The faults of one session, with what its script promised when it followed
// the dialog step by step.
std::vector<std::string> all_faults(const Session& session, const SessionRun& run) {
  // Realistic values must give results lines that fit the screen too.
  const Widths widths =
      session.kind == SessionKind::kRealistic ? Widths::kAllLines : Widths::kConstantLines;
  std::vector<std::string> faults = session_faults(run, widths);
  if (session.pages && page_count(run) != *session.pages)
    faults.push_back("expected " + std::to_string(*session.pages) + " results pages, got " +
                     std::to_string(page_count(run)));
  if (session.status && run.status != *session.status)
    faults.push_back("expected status " + std::to_string(*session.status) + ", got " +
                     std::to_string(run.status));
  return faults;
}

std::string describe(const Session& session, const std::vector<std::string>& faults) {
  std::string text = "seed " + std::to_string(session.seed) + " (" + kind_name(session.kind) +
                     ") -- replay: NBL_RANDOM_SEED=" + std::to_string(session.seed) +
                     " ./tests/nbl_tests --gtest_filter='*RandomSessions*'";
  for (std::size_t i = 0; i < faults.size() && i < 6; ++i) text += "\n  " + faults[i];
  return text;
}

// The seed's answers and transcript as files, for the binary or a golden pair.
void replay(std::uint64_t seed) {
  const Session session = generate_session(seed);
  const SessionRun run = run_session(session.answers);
  const std::string stem = "random_session_" + std::to_string(seed);
  std::ofstream(stem + ".answers", std::ios::binary) << session.answers;
  std::ofstream(stem + ".transcript", std::ios::binary) << "status " << run.status << "\n"
                                                        << run.output;
  const std::vector<std::string> faults = all_faults(session, run);
  EXPECT_TRUE(faults.empty()) << describe(session, faults);
  std::printf("answers and transcript of seed %llu in %s.answers and %s.transcript\n",
              static_cast<unsigned long long>(seed), stem.c_str(), stem.c_str());
}

// Every branch must have been reached: a generator that stopped reaching one
// would leave it untested without anyone noticing.
void expect_everything_reached(Coverage& coverage) {
  std::vector<std::string> wanted;
  for (const Branch& branch : kBranches) wanted.push_back(branch.name);
  for (const NamedScreen& screen : all_screens())
    wanted.push_back(std::string("screen: ") + screen.name);
  for (SessionKind kind : {SessionKind::kRealistic, SessionKind::kAdversarial,
                           SessionKind::kGuarded, SessionKind::kNoise})
    wanted.push_back(std::string("kind: ") + kind_name(kind));
  wanted.insert(wanted.end(), {"input ended mid-run", "input ended at the another-run question",
                               "100-kilobyte line"});
  for (const std::string& name : wanted)
    EXPECT_GT(coverage.counts[name], 0) << "never reached: " << name;
}

class RandomSessions : public ::testing::TestWithParam<int> {};

TEST_P(RandomSessions, EndByThemselvesAndPrintSoundPages) {
  if (const char* seed = std::getenv("NBL_RANDOM_SEED")) {
    if (GetParam() != 0) GTEST_SKIP() << "replaying seed " << seed;
    replay(std::strtoull(seed, nullptr, 10));
    return;
  }
  const std::uint64_t total = env_number("NBL_RANDOM_SESSIONS", kSessions);
  const std::uint64_t first = env_number("NBL_RANDOM_FIRST_SEED", 1);
  Coverage coverage;
  int failures = 0;
  for (std::uint64_t i = static_cast<std::uint64_t>(GetParam()); i < total; i += kShards) {
    const Session session = generate_session(first + i);
    const SessionRun run = run_session(session.answers);
    coverage.note(run, session);
    const std::vector<std::string> faults = all_faults(session, run);
    if (!faults.empty() && ++failures <= 5) ADD_FAILURE() << describe(session, faults);
  }
  EXPECT_EQ(failures, 0) << "sessions with faults in this shard";
  // The full count of the normal build is the measure of the generator; the
  // sanitizer pass runs a sample of the same sessions.
  if (!kUnderSanitizer && total >= kSessions) expect_everything_reached(coverage);
  if (std::getenv("NBL_RANDOM_COVERAGE") != nullptr) {
    for (const auto& [name, n] : coverage.counts) std::printf("%6d  %s\n", n, name.c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomSessions, ::testing::Range(0, kShards),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

}  // namespace
}  // namespace nbl::testing
