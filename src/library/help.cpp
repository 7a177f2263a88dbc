// The explanatory texts by name: the screens, and for each note the input the
// dialog asks right after printing it.
#include "nbl/help.h"

#include "screens/screens.h"

namespace nbl {

namespace {

struct HelpRow {
  const char* name;
  const char* title;
  const ScreenLines& (*lines)();
  const char* input;  // nullptr for the whole calculation
};

// In the order printed: the banner and introduction pages at start-up, then
// the notes in the dialog's order, each before its input's question.
const HelpRow kHelpRows[] = {
    {"title_banner", "What the calculator computes", title_banner, nullptr},
    {"intro_page_1", "Introduction 1: plugs and the Navy Ballistic Limit", intro_page_1, nullptr},
    {"intro_page_2", "Introduction 2: AP caps, windscreens and hoods", intro_page_2, nullptr},
    {"intro_page_3", "Introduction 3: the two AP caps, hard and soft caps", intro_page_3, nullptr},
    {"intro_page_4", "Introduction 4: true NBL, base-first penetration, exit", intro_page_4,
     nullptr},
    {"quality_factor_paragraph", "Plate quality factor", quality_factor_paragraph, "quality"},
    {"elongation_paragraph", "Percent elongation", elongation_paragraph, "elongation"},
    {"windscreen_note", "Plate thickness in calibers and the windscreen", windscreen_note,
     "windscreen"},
    {"windscreen_variants_note", "Windscreen variants and their multipliers",
     windscreen_variants_note, "windscreen-mult"},
    {"hood_paragraph", "Hood", hood_paragraph, "hood"},
    {"capmult_note", "Cap weight and the shattered cap effect (soft/tough cap)", capmult_note,
     "soft-cap"},
    {"cap_notch_paragraph", "Notched or very hard cap", cap_notch_paragraph, "notched"},
    {"decapping_note", "Decapping plate thickness", decapping_note, "decap"},
    {"shattered_effect_note", "Shattered cap effect", shattered_effect_note, "shatter-mult"},
    {"shatter_thickness_note", "Cap shatter plate thickness", shatter_thickness_note,
     "shatter-thickness"},
    {"intact_effect_note", "Intact (tilted) cap effect", intact_effect_note, "intact"},
    {"intact_multiplier_note", "Intact cap effect multiplier", intact_multiplier_note,
     "intact-mult"},
    {"cap_edge_note", "Cap edge effect", cap_edge_note, "edge"},
    {"edge_multiplier_paragraph", "Cap edge effect minimum thickness multiplier",
     edge_multiplier_paragraph, "edge-mult"},
    {"baseline_nbl_note", "Bare-nosed NBL from another source", baseline_nbl_note, "user-nbl"},
};

}  // namespace

std::vector<HelpText> help_texts() {
  std::vector<HelpText> texts;
  for (const HelpRow& row : kHelpRows) {
    HelpText help;
    help.name = row.name;
    help.title = row.title;
    help.text = std::string(row.lines().text());
    if (row.input) help.inputs.emplace_back(row.input);
    texts.push_back(std::move(help));
  }
  return texts;
}

}  // namespace nbl
