// A fuzz target's own checks without libFuzzer, for make test: every file of
// the folders (and every file) named on the command line is given to the
// target's LLVMFuzzerTestOneInput in name order, which aborts on a fault; the
// input it was given is named on stderr first.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being replayed, for the abort handler: a fixed buffer it can
// write without allocating.
char replaying[4096];

void on_abort(int signal_number) {
  constexpr char kHead[] = "fuzz replay: the fault was found with ";
  (void)!::write(STDERR_FILENO, kHead, sizeof kHead - 1);
  (void)!::write(STDERR_FILENO, replaying, std::strlen(replaying));
  (void)!::write(STDERR_FILENO, "\n", 1);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

std::vector<std::filesystem::path> inputs_of(const std::vector<std::string>& names) {
  std::vector<std::filesystem::path> files;
  for (const std::string& name : names) {
    if (!std::filesystem::is_directory(name)) {
      files.emplace_back(name);
      continue;
    }
    std::vector<std::filesystem::path> in_folder;
    for (const auto& entry : std::filesystem::directory_iterator(name)) {
      if (entry.is_regular_file()) in_folder.push_back(entry.path());
    }
    std::sort(in_folder.begin(), in_folder.end());
    files.insert(files.end(), in_folder.begin(), in_folder.end());
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::filesystem::path> files =
      inputs_of(std::vector<std::string>(argv + 1, argv + argc));
  if (files.empty()) {
    std::fprintf(stderr, "fuzz replay: no inputs in %s\n", argc > 1 ? argv[1] : "(none named)");
    return 1;
  }
  ::signal(SIGABRT, on_abort);
  for (const std::filesystem::path& file : files) {
    std::snprintf(replaying, sizeof replaying, "%s", file.c_str());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fuzz replay: cannot read %s\n", file.c_str());
      return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("fuzz replay: %zu inputs, no fault\n", files.size());
  return 0;
}
