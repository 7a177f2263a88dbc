// Every constant text of the program, one function per screen.
#pragma once

#include <vector>

#include "screens/screen_text.h"

namespace nbl {

// Functions rather than global objects: a text held as a static inside its function is built when
// first asked for, whatever order the source files are initialized in.
const ScreenLines& title_banner();
const ScreenLines& intro_page_1();
const ScreenLines& intro_page_2();
const ScreenLines& intro_page_3();
const ScreenLines& intro_page_4();

const ScreenLines& windscreen_note();
const ScreenLines& windscreen_variants_note();
const ScreenLines& capmult_note();
const ScreenLines& decapping_note();
const ScreenLines& shattered_effect_note();
const ScreenLines& shatter_thickness_note();
const ScreenLines& intact_effect_note();
const ScreenLines& intact_multiplier_note();
const ScreenLines& cap_edge_note();
const ScreenLines& baseline_nbl_note();

const ScreenLines& quality_factor_paragraph();
const ScreenLines& elongation_paragraph();
const ScreenLines& hood_paragraph();
const ScreenLines& cap_notch_paragraph();
const ScreenLines& edge_multiplier_paragraph();

// The reference member makes entries copyable but not assignable, so a vector of them cannot be
// sorted in place. Neither the name nor the text is owned; both must outlive the entry.
struct NamedScreen {
  const char* name;
  const ScreenLines& lines;
};
std::vector<NamedScreen> all_screens();

}  // namespace nbl
