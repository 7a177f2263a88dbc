// Golden transcripts: every NAME.answers file in this folder is played through
// the whole calculator and the text printed must equal NAME.expected byte for
// byte. After a deliberate change, re-record with NBL_RECORD_GOLDEN=1 and read
// every difference (git diff) before accepting it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scripted_console.h"

namespace nbl {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> answer_files() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(NBL_GOLDEN_DIR)) {
    if (entry.path().extension() == ".answers") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The transcript file holds the exit status on its first line, then stdout.
std::string transcript_text(const testing::Transcript& t) {
  return "status " + std::to_string(t.status) + "\n" + t.output;
}

class Golden : public ::testing::TestWithParam<fs::path> {};

TEST_P(Golden, TranscriptMatches) {
  const fs::path answers = GetParam();
  fs::path expected = answers;
  expected.replace_extension(".expected");
  const testing::Transcript t = testing::run_transcript(read_file(answers));
  const std::string actual = transcript_text(t);
  const char* record = std::getenv("NBL_RECORD_GOLDEN");
  if (record != nullptr && std::string(record) == "1") {
    std::ofstream(expected, std::ios::binary) << actual;
    GTEST_SKIP() << "recorded " << expected;
  }
  ASSERT_TRUE(fs::exists(expected))
      << "no transcript " << expected << " (record it with NBL_RECORD_GOLDEN=1)";
  EXPECT_EQ(actual, read_file(expected)) << "transcript of " << answers.filename();
}

INSTANTIATE_TEST_SUITE_P(Transcripts, Golden, ::testing::ValuesIn(answer_files()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace nbl
