// Answer lines for the calculator's batch mode from written-down entries, so a
// test can play the same run through the real dialog.
#pragma once

#include <string>

#include "dialog/entries.h"

namespace nbl::testing {

// The dialog's lines of one run: each numeric question asked gets its typed
// value (printed so that it reads back as the same single-precision value) or
// an empty line for ENTER; each Y/N question asked gets Y or N.
std::string dialog_answer_lines(const RunEntries& entries, const EntriesOutcome& outcome);

// A whole one-run session: N to skip the introduction, the dialog, a key for
// the results page and N for no other run.
std::string one_run_session(const RunEntries& entries, const EntriesOutcome& outcome);

}  // namespace nbl::testing
