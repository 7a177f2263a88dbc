// The zone in a few lines for a reader: the immune zones, how far out the
// belt is penetrated and from where the deck is, and what the model could not
// judge.
#pragma once

#include <string>
#include <vector>

#include "zone/zone_limits.h"
#include "zone/zone_rows.h"

namespace nbl::zone {

struct SummaryInputs {
  std::string shell;   // shell_text
  std::string target;  // target_text
  std::string table;   // the range table's file name
  std::string step;    // the step as given; empty: the table's own rows
  const Ship* ship = nullptr;
  bool metric = false;  // ranges in metres
};

// `points` are the sampled ranges with the refined ones between them, in
// order of range; `limits` their zones. Lines of at most 80 characters (but
// for a file name longer than that): a longer one goes on in lines indented
// by two blanks.
std::string zone_summary(const SummaryInputs& in, const std::vector<RangePoint>& points,
                         const ZoneLimits& limits);

// The lines of `text` ended in CR LF, for --crlf.
std::string with_crlf(const std::string& text);

}  // namespace nbl::zone
