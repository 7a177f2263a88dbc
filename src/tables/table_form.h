// The form of a tool's table: CSV records or JSON Lines objects, and the end
// of a CSV record.
#pragma once

namespace nbl::tables {

enum class OutputFormat { Csv, Jsonl };

struct TableForm {
  OutputFormat format = OutputFormat::Csv;
  bool crlf = false;  // CSV records end in CR LF, not LF
};

}  // namespace nbl::tables
