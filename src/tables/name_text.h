// Names read from files (the names of cases, and of guns and ships) as the
// tools take them: UTF-8 text that holds no control character and nothing
// that XML 1.0 forbids, so that a name can go to a terminal, a table, a
// message and an SVG chart as it is.
#pragma once

#include <string>
#include <string_view>

namespace nbl::tables {

// What is wrong with a name, to follow "the case name " in a message: "is
// not UTF-8 text", or the first character it may not hold and where
// ("holds the control character U+001B at character 4 ..."); "" when the
// name is fit. A tab is allowed; the C0 controls, DEL, the C1 controls
// (U+0080 to U+009F), U+FFFE and U+FFFF are not.
std::string name_fault(std::string_view name);

}  // namespace nbl::tables
