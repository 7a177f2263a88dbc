// The name nearest a misspelt one, for "did you mean ...?".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nbl {

// The name of `names` at the smallest edit distance (insertions, deletions, substitutions)
// from `name`, when it is close: a distance of at most 2 and less than a third of the name's
// length; ties go to the first listed. Nothing when none is that close.
std::optional<std::string> nearest_name(std::string_view name,
                                        const std::vector<std::string>& names);

}  // namespace nbl
