// Text for a terminal: escape sequences and colour as its conventions allow,
// the colour kept by the terminal for a resume, and the window's size.
#pragma once

#include <optional>

#include "console/block_buffer.h"
#include "console/console.h"
#include "console/output_sink.h"
#include "console/terminal.h"
#include "console/terminal_conventions.h"

namespace nbl {

class TerminalOutput : public OutputSide {
 public:
  // `keyboard_too`: the input is the same kind of terminal session, not a
  // batch of answers; only then is the window's size told.
  TerminalOutput(OutputSink& sink, Terminal& terminal, TerminalConventions conventions,
                 bool keyboard_too)
      : buffer_(sink),
        terminal_(terminal),
        conventions_(conventions),
        keyboard_too_(keyboard_too) {}
  void write(std::string_view text) override { buffer_.append(text); }
  void flush() override { buffer_.flush(); }
  bool sends_escapes() const override { return conventions_.escapes; }
  bool sends_colour() const override { return conventions_.colour; }
  void colour_written(std::string_view sequence) override { terminal_.colour_sent(sequence); }
  void size_requested(ScreenSize wanted) override {
    if (keyboard_too_) terminal_.size_requested(wanted);
  }
  std::optional<ScreenSize> screen_size() override;
  bool is_terminal() const override { return true; }

 private:
  BlockBuffer buffer_;
  Terminal& terminal_;
  TerminalConventions conventions_;
  bool keyboard_too_;
};

}  // namespace nbl
