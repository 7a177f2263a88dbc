// The nearest of a list of names to a name that is not among them, for the
// suggestion after a misspelt option ("did you mean --thickness?").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nbl {

// The name of `names` nearest to `name` by edit distance (an insertion, a
// deletion, a change or two neighbours swapped count one each), when it is
// close enough to be meant: at most 2 edits and fewer than a third of the
// longer name's characters. Ties go to the first in the list; nothing when
// no name is that close, or when `name` itself is in the list.
std::optional<std::string> nearest_name(std::string_view name,
                                        const std::vector<std::string>& names);

}  // namespace nbl
