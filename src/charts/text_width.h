// How wide a chart's text is drawn, for its layout: the advance of each glyph
// of DejaVu Sans, the font the charts name first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tables/word_wrap.h"

namespace nbl::charts {

// The width of `text` at font size `size`, in the picture's units: the sum of
// its glyphs' advances (no kerning, which only narrows a line), a character
// beyond ASCII counted a whole em.
double text_width(std::string_view text, double size, bool bold = false);

// `text` in lines no wider than `width` at `size` and of at most `most`
// characters, each as long as the breaks allow: between words, or with
// Clauses after a "; " where one fits, else after a ", " (the mark may stand
// one character beyond `most`), else between words; a word too wide for a
// line stands alone on it.
std::vector<std::string> break_to_width(std::string_view text, double size, bool bold, double width,
                                        std::size_t most = std::string::npos,
                                        tables::LineBreaks breaks = tables::LineBreaks::Words);

}  // namespace nbl::charts
