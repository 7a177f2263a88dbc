// Golden transcripts: every NAME.answers file in this folder is played through
// the whole calculator and the text printed must equal NAME.expected byte for
// byte. The pairs are read from the folder each time the test binary starts, so
// a pair added or deleted is seen without a rebuild. After a deliberate change,
// re-record with `make record-golden` (NBL_RECORD_GOLDEN=1) and read every
// difference (git diff tests/golden) before accepting it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/scripted_console.h"

namespace nbl {
namespace {

namespace fs = std::filesystem;

const char* const kGoldenDir = NBL_GOLDEN_DIR;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The name of every pair with at least one of its two files, so that a pair
// missing one of them is listed and fails rather than vanishing. A folder that
// cannot be read gives no pairs, which GoogleTest reports as a failure of its own.
std::vector<std::string> pair_names() {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::path(kGoldenDir), error)) {
    const fs::path& path = entry.path();
    if (path.extension() == ".answers" || path.extension() == ".expected")
      names.insert(path.stem().string());
  }
  return {names.begin(), names.end()};
}

// The transcript file holds the exit status on its first line, then stdout.
std::string transcript_text(const testing::Transcript& t) {
  return "status " + std::to_string(t.status) + "\n" + t.output;
}

bool recording() {
  const char* record = std::getenv("NBL_RECORD_GOLDEN");
  return record != nullptr && std::string(record) == "1";
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, TranscriptMatches) {
  const fs::path answers = fs::path(kGoldenDir) / (GetParam() + ".answers");
  const fs::path expected = fs::path(kGoldenDir) / (GetParam() + ".expected");
  ASSERT_TRUE(fs::exists(answers))
      << expected << " has no answers file " << answers << ": add it, or delete the transcript";
  const std::string actual = transcript_text(testing::run_transcript(read_file(answers)));
  if (recording()) {
    std::ofstream(expected, std::ios::binary) << actual;
    GTEST_SKIP() << "recorded " << expected;
  }
  ASSERT_TRUE(fs::exists(expected))
      << answers << " has no transcript " << expected << ": record it with `make record-golden`";
  EXPECT_EQ(actual, read_file(expected)) << "transcript of " << answers.filename();
}

// Test names allow only letters, digits and underscores.
std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Transcripts, Golden, ::testing::ValuesIn(pair_names()), test_name);

}  // namespace
}  // namespace nbl
