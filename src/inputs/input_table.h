// The inputs of a run by name, one row for each question of the dialog: the
// name (the long option without its dashes, which is also the cases-file
// column and the JSON key), the question, the words of charts and help, and
// when the dialog asks it. Its unit, run parameter and rule are the
// question's own row.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "dialog/questions.h"
#include "model/run_parameters.h"

namespace nbl::inputs {

struct Input {
  const char* name;        // without the dashes
  Question question;       // the dialog's question
  const char* short_unit;  // unit in titles
  const char* label;       // short name for axes and titles
  const char* meaning;     // what the value is, in the question's words
  const char* asked;       // when the dialog asks it; "" when always

  // The unit for help and axes, the question's; "" for none or a Y/N answer.
  const char* unit() const;
  // The run parameter it fills, the question's; nullptr for a Y/N answer.
  float RunParameters::*field() const;
  bool is_yes_no() const { return nbl::is_yes_no(question); }
};

namespace detail {
constexpr const char* kWithCap = "only with an AP cap (--cap above 0)";
constexpr const char* kWithHardCap = "only for a hard AP cap (--cap above 0, no --soft-cap)";
constexpr const char* kWithEdge = "only with the cap edge effect allowed (--edge)";
}  // namespace detail

// In the dialog's order, the order of the questions.
inline constexpr Input kInputs[] = {
    {"diameter", Question::D, "in", "projectile diameter", "projectile diameter", ""},
    {"weight", Question::WT, "lb", "projectile weight", "projectile total weight", ""},
    {"thickness", Question::T, "in", "plate thickness", "plate thickness (at most 6 calibers)", ""},
    {"quality", Question::QUAL, "", "plate quality", "plate quality factor T(STS)/T(plate)", ""},
    {"elongation", Question::PE, "%", "elongation",
     "percent elongation of the armor metal (above 25 counts as 25)", ""},
    {"obliquity", Question::OB, "deg", "obliquity",
     "obliquity angle, 0 = right angles to the plate (80 is held as 79.9999)", ""},
    {"windscreen", Question::WSPCT, "%", "windscreen weight",
     "windscreen weight, percent of the projectile weight; 0 = none", ""},
    {"windscreen-mult", Question::WSMULT, "", "windscreen multiplier",
     "windscreen effects multiplier", "only with a windscreen (--windscreen above 0)"},
    {"hood", Question::HOODPCT, "%", "hood weight",
     "hood weight, percent; 0 = none (a hood replaces the AP cap)", ""},
    {"cap", Question::CAPPCT, "%", "AP cap weight", "AP cap weight, percent; 0 = none",
     "only without a hood"},
    {"cap-number", Question::CAPNUM, "", "AP cap number",
     "AP cap model: 1 = Navy 6-in Mk 35 MOD 5, 2 = Army 76mm M62; needed with --cap",
     detail::kWithCap},
    {"soft-cap", Question::SOFTCAP, "", "soft/tough cap",
     "the AP cap is soft/tough (under 350 Brinell everywhere)", detail::kWithCap},
    {"notched", Question::NOTCHED, "", "notched/very hard cap",
     "hard AP cap edge deeply notched or face hardness >= 600 Brinell", detail::kWithHardCap},
    {"decap", Question::TDECAP, "cal", "decapping thickness", "decapping plate thickness",
     detail::kWithCap},
    {"shatter-mult", Question::SHATMULT, "", "shattered-cap multiplier",
     "shattered AP cap effects multiplier", detail::kWithCap},
    {"shatter-thickness", Question::TSHAT, "cal", "cap shatter thickness",
     "AP cap shatter plate thickness at normal; 0 or less = the cap's default", detail::kWithCap},
    {"intact", Question::INTACT, "", "intact cap effect", "allow the intact (tilted) AP cap effect",
     detail::kWithCap},
    {"intact-mult", Question::INTMULT, "", "intact-cap multiplier",
     "intact AP cap effects multiplier", "only with the intact cap effect allowed (--intact)"},
    {"edge", Question::EDGE, "", "cap edge effect", "allow the cap edge effect",
     detail::kWithHardCap},
    {"edge-drop", Question::EDGEDROP, "%", "edge effect NBL change",
     "cap edge effect % NBL change (negative)", detail::kWithEdge},
    {"edge-mult", Question::EDGETMULT, "", "edge thickness multiplier",
     "cap edge effect minimum thickness multiplier", detail::kWithEdge},
    {"user-nbl", Question::USERNBL, "ft/sec", "user NBL",
     "bare-nosed NBL from another source; 0 = the M79 baseline", ""},
    {"velocity", Question::VS, "ft/sec", "striking velocity", "striking velocity", ""},
};

constexpr bool in_question_order() {
  for (std::size_t i = 0; i < std::size(kInputs); ++i) {
    if (static_cast<std::size_t>(kInputs[i].question) != i) return false;
  }
  return true;
}
static_assert(static_cast<int>(std::size(kInputs)) == kQuestionCount && in_question_order(),
              "one input for each question, in the questions' order");

// The row of a question: every question has one.
constexpr const Input& input_of(Question q) { return kInputs[static_cast<std::size_t>(q)]; }

// The row of that name, or nullptr.
const Input* find_input(std::string_view name);

}  // namespace nbl::inputs
