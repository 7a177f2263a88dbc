// The --jobs option of the tools that run points on threads: the same words
// and the same limit in each.
#pragma once

#include <cstddef>
#include <string>

namespace nbl::points {

constexpr std::size_t kMaxJobs = 1024;

// The threads of `--jobs VALUE` into `jobs`; the message of what is wrong
// with the value, or "".
std::string take_jobs(const std::string& value, std::size_t& jobs);

}  // namespace nbl::points
