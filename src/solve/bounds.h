// The pieces of the model along a solved input, and what two runs in one piece tell about every
// candidate between them without running it.
#pragma once

#include "solve/candidates.h"

namespace nbl::solve {

// Every table cell and every threshold that the true NBL of a run depends on. Each of them only
// rises (or stays) as the plate thickens or the obliquity grows, so when two candidates lie in
// the same piece, every candidate between them lies in it too.
struct Piece {
  int band = 0;             // thickness band of the bare-nosed NBL
  int covering_column = 0;  // T/D column of the hood and windscreen tables
  int obliquity_cell = 0;   // see obliquity_cell in bounds.cpp
  float WSDESTROYED = 0;    // a windscreen left intact by a very thin plate has no effect
  float CAPSHAT = 0;        // the AP cap shattered (its shattered effect) or not (intact)
  float DECAPPED = 0;       // the intact cap effect needs the cap knocked off
  float EDGEHIT = 0;        // the cap edge effect's drop
  bool operator==(const Piece& o) const;
};

Piece piece_of(const Candidates& candidates, const CandidateRun& run);

// A candidate that was run, with its piece.
struct Probe {
  CandidateRun run;
  Piece piece;
};

// The candidate to run between a and b (at least one candidate apart) when they lie in
// different pieces: where a's piece ends when that is known beforehand (the obliquity grid),
// else halfway. Any choice gives the same answer; this one gives it in fewer runs.
std::int64_t split_between(const Candidates& candidates, const Probe& a, const Probe& b);

// Whether a and b lie in different cells of the obliquity grid, whose ends split_between knows
// without searching for them.
bool in_other_obliquity_cells(const Candidates& candidates, const Probe& a, const Probe& b);

// Whether the pieces of a and b differ in more than their cells of the obliquity grid.
bool differ_beyond_obliquity_cell(const Piece& a, const Piece& b);

enum class Settled {
  AllThrough,   // every candidate between is penetrated, none guarded
  NoneThrough,  // none between is penetrated, none guarded
  Open,         // the two ends cannot tell: run a candidate between
};

// What the runs of candidates a and b (a below b, neither guarded, the same piece) tell about
// every candidate strictly between them.
Settled settle_between(const Candidates& candidates, const CandidateRun& a, const CandidateRun& b);

}  // namespace nbl::solve
