// Writing CSV as RFC 4180 has it: a cell quoted only where it must be, and
// the record's line end, LF or the standard's CR LF.
#pragma once

#include <string>
#include <string_view>

namespace nbl::tables {

// The cell onto the end of `out`: as it is, or in quotes, with its quotes
// doubled, when it holds a comma, a quote, a CR or an LF.
void append_csv_cell(std::string& out, std::string_view cell);

inline const char* csv_line_end(bool crlf) { return crlf ? "\r\n" : "\n"; }

}  // namespace nbl::tables
