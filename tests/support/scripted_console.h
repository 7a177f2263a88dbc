// A console on a script of answer lines, collecting the exact text printed:
// the batch side of the program, in-process.
#pragma once

#include <sstream>
#include <string>

#include "console/console.h"
#include "console/output_sink.h"
#include "console/stream_sides.h"

namespace nbl::testing {

class ScriptedConsole {
 public:
  explicit ScriptedConsole(const std::string& answers)
      : in_(answers), input_(in_), output_(out_, false), console_(input_, output_) {}
  Console& console() { return console_; }
  // Everything printed so far.
  std::string text() {
    output_.flush();
    return out_.text();
  }

 private:
  std::istringstream in_;
  StringSink out_;
  StreamInput input_;
  StreamOutput output_;
  Console console_;
};

struct Transcript {
  std::string output;
  std::string errors;
  int status = -1;
};

// Runs the whole calculator on the answer lines.
Transcript run_transcript(const std::string& answers);

// Answer lines joined, each with its line end.
std::string lines(std::initializer_list<const char*> answers);

}  // namespace nbl::testing
