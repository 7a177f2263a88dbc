// The list of every constant text by name, for checks that run over all of them.
#include "screens/screens.h"

namespace nbl {

// Each entry pairs the name of a screen function with what that function returns. The list is kept
// by hand: a new screen that is not added here is passed over by every check that runs over the
// list, and nothing reports it. The vector is built anew on each call, so a caller may keep or
// change its own.
std::vector<NamedScreen> all_screens() {
  return {
      {"title_banner", title_banner()},
      {"intro_page_1", intro_page_1()},
      {"intro_page_2", intro_page_2()},
      {"intro_page_3", intro_page_3()},
      {"intro_page_4", intro_page_4()},
      {"windscreen_note", windscreen_note()},
      {"windscreen_variants_note", windscreen_variants_note()},
      {"capmult_note", capmult_note()},
      {"decapping_note", decapping_note()},
      {"shattered_effect_note", shattered_effect_note()},
      {"shatter_thickness_note", shatter_thickness_note()},
      {"intact_effect_note", intact_effect_note()},
      {"intact_multiplier_note", intact_multiplier_note()},
      {"cap_edge_note", cap_edge_note()},
      {"baseline_nbl_note", baseline_nbl_note()},
      {"quality_factor_paragraph", quality_factor_paragraph()},
      {"elongation_paragraph", elongation_paragraph()},
      {"hood_paragraph", hood_paragraph()},
      {"cap_notch_paragraph", cap_notch_paragraph()},
      {"edge_multiplier_paragraph", edge_multiplier_paragraph()},
  };
}

}  // namespace nbl
