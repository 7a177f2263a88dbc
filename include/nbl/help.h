// The calculator's own explanatory texts, for a form or a notebook: the
// introduction pages and the notes the dialog prints before its questions,
// each with the inputs it explains, so that help stands beside its fields.
#pragma once

#include <string>
#include <vector>

namespace nbl {

struct HelpText {
  std::string name;   // "decapping_note"
  std::string title;  // a heading for it: "Decapping plate thickness"
  std::string text;   // its lines as the calculator prints them, each with its line end
  // The inputs it explains, those the dialog prints it before, by name; none for the title
  // banner and the introduction pages, which explain the whole calculation.
  std::vector<std::string> inputs;
};

// The title banner, the introduction pages in order, then the notes in the order the dialog
// prints them.
std::vector<HelpText> help_texts();

}  // namespace nbl
