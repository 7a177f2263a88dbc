// The table of the numeric questions, in the dialog's order.
#include "dialog/questions.h"

#include <array>
#include <iterator>

#include "dialog/input_rules.h"
#include "model/run_limits.h"

namespace nbl {

namespace {

using P = RunParameters;
using Q = Question;

// More elongation than this counts as this, percent.
constexpr float kElongationCeiling = 25;

constexpr Range kMultiplier = {above(0), kNoHigh, kThreeDecimals};  // WSMULT, SHATMULT, INTMULT
constexpr Range kCoveringPercent = {at_least(0), at_most(50), kThreeDecimals};  // hood, AP cap

constexpr NumericQuestion kRows[] = {
    {Q::D, &P::D, "inches", std::nullopt, [](float v, const P&) { return accept_diameter(v); },
     [](const P&) { return diameter_words(); }},
    {Q::WT, &P::WT, "pounds", std::nullopt,
     [](float v, const P& held) { return accept_weight(v, held.D); },
     [](const P& held) { return weight_words(held.D); },
     // A kept weight can overflow WT/D^3 against a new, tiny diameter.
     [](float WT, const P& p) { return weight_usable(WT, p.D); }},
    {Q::T, &P::T, "inches", std::nullopt,
     [](float v, const P& held) { return accept_thickness(v, held.D); },
     [](const P& held) { return thickness_words(held.D); }},
    // Above 0 before rounding and not rounding to 0: above 0 after rounding.
    {Q::QUAL, &P::QUAL, "", Range{above(0), kNoHigh, kThreeDecimals, Tested::AfterRounding}},
    // Tested before rounding: 9.9996 is refused.
    {Q::PE, &P::PE, "percent",
     Range{at_least(10), kNoHigh, kThreeDecimals, Tested::BeforeRounding, kElongationCeiling}},
    {Q::OB, &P::OB, "degrees", Range{at_least(0), at_most(kMaxObliquity), kThreeDecimals}, nullptr,
     nullptr, nullptr, limit_obliquity},
    {Q::WSPCT, &P::WSPCT, "percent",
     Range{at_least(0), at_most(25), kThreeDecimals, Tested::AfterRounding}},
    {Q::WSMULT, &P::WSMULT, "", kMultiplier},
    {Q::HOODPCT, &P::HOODPCT, "percent", kCoveringPercent},
    {Q::CAPPCT, &P::CAPPCT, "percent", kCoveringPercent},
    // With no cap chosen yet the number has to be typed.
    {Q::CAPNUM, &P::CAPNUM, "", Range{at_least(1), at_most(2), kWholeNumbers}, nullptr, nullptr,
     [](float CAPNUM, const P&) { return CAPNUM > 0; }},
    {Q::TDECAP, &P::TDECAP, "calibers", Range{at_least(0.0301f), at_most(0.25f), kFourDecimals}},
    {Q::SHATMULT, &P::SHATMULT, "", kMultiplier},
    {Q::TSHAT, &P::TSHAT, "calibers", std::nullopt,
     [](float v, const P& held) { return accept_shatter_thickness(v, held.SOFTCAP, held.CAPNUM); },
     [](const P&) { return shatter_thickness_words(); }},
    {Q::INTMULT, &P::INTMULT, "", kMultiplier},
    {Q::EDGEDROP, &P::EDGEDROP, "percent", Range{kNoLow, below(0), kThreeDecimals}},
    {Q::EDGETMULT, &P::EDGETMULT, "", Range{above(0.1f), at_most(2), kThreeDecimals}},
    {Q::USERNBL, &P::USERNBL, "ft/sec", std::nullopt,
     [](float v, const P&) { return accept_user_nbl(v); },
     [](const P&) { return user_nbl_words(); }},
    {Q::VS, &P::VS, "ft/sec", Range{at_least(1), at_most(kMaxStrikingVelocity), kWholeNumbers}},
};

// The row of each question by its number; -1 for a Y/N question.
constexpr std::array<int, kQuestionCount> row_index() {
  std::array<int, kQuestionCount> index{};
  for (int& i : index) i = -1;
  for (int row = 0; row < static_cast<int>(std::size(kRows)); ++row)
    index[static_cast<int>(kRows[row].question)] = row;
  return index;
}
constexpr std::array<int, kQuestionCount> kRowIndex = row_index();

// One row for every numeric question, none for a Y/N one, each rule either a range or a function.
constexpr bool table_complete() {
  for (int q = 0; q < kQuestionCount; ++q) {
    if ((kRowIndex[q] < 0) != is_yes_no(static_cast<Question>(q))) return false;
  }
  for (const NumericQuestion& row : kRows) {
    if (row.range.has_value() == (row.accept != nullptr)) return false;
    if ((row.accept == nullptr) != (row.words == nullptr)) return false;
  }
  return true;
}
static_assert(table_complete());

}  // namespace

const NumericQuestion* find_numeric_question(Question q) {
  const int row = kRowIndex[static_cast<int>(q)];
  return row < 0 ? nullptr : &kRows[row];
}

const NumericQuestion& numeric_question(Question q) { return *find_numeric_question(q); }

std::string accepted_words(const NumericQuestion& q, const RunParameters& held) {
  return q.range ? range_words(*q.range, q.unit) : q.words(held);
}

}  // namespace nbl
