// The input of the fuzz targets that read a file beside their command line:
// the arguments one a line up to the first empty line, then the file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nbl::fuzzing {

struct ArgumentsAndFile {
  std::vector<std::string> args;
  std::string file;
};

inline ArgumentsAndFile split_input(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ArgumentsAndFile split;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos || end == at) {
      // No empty line: every line an argument and no file.
      if (end == std::string::npos) {
        if (at < bytes.size()) split.args.push_back(bytes.substr(at));
        return split;
      }
      split.file = bytes.substr(end + 1);
      return split;
    }
    split.args.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace nbl::fuzzing
