// A whole number of threads, as a plain number.
#include "points/jobs_option.h"

#include <cmath>

#include "console/shown_text.h"
#include "console/text_to_number.h"

namespace nbl::points {

std::string take_jobs(const std::string& value, std::size_t& jobs) {
  const double n = is_plain_number(value) ? text_to_number(value) : 0;
  if (!(n >= 1 && n <= kMaxJobs && n == std::floor(n)))
    return "--jobs " + shown(value) + ": expected a whole number from 1 to " +
           std::to_string(kMaxJobs);
  jobs = static_cast<std::size_t>(n);
  return "";
}

}  // namespace nbl::points
