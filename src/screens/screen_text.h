// The constant texts the program shows: the title banner, the introduction
// pages, the topic notes of the dialog and its freely worded paragraphs.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nbl {

class Console;

// The lines of one constant text, and the whole text joined once, when the
// text is made, so that printing it is one block for the console.
class ScreenLines {
 public:
  ScreenLines(std::initializer_list<std::string_view> lines) : lines_(lines) { join(); }
  template <typename Iterator>
  ScreenLines(Iterator first, Iterator last) : lines_(first, last) {
    join();
  }

  std::vector<std::string_view>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string_view>::const_iterator end() const { return lines_.end(); }
  std::size_t size() const { return lines_.size(); }
  std::string_view operator[](std::size_t i) const { return lines_[i]; }
  std::string_view front() const { return lines_.front(); }
  std::string_view back() const { return lines_.back(); }
  bool operator==(const ScreenLines& other) const { return lines_ == other.lines_; }

  // Every line with its line end.
  std::string_view text() const { return std::string_view(set_off_).substr(1, body_size()); }
  // The same with an empty line before and after.
  std::string_view set_off() const { return set_off_; }

 private:
  void join();
  std::size_t body_size() const { return set_off_.size() - 2; }

  std::vector<std::string_view> lines_;
  std::string set_off_;
};

// Prints every line of a text, each with a line end.
void print_screen(Console& console, const ScreenLines& lines);

// A note or paragraph of the dialog, set off by an empty line before and after.
void print_set_off(Console& console, const ScreenLines& lines);

}  // namespace nbl
