// Checks of the constant texts: shape, case, fixed lines and the numbers each must state.
#include "screens/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/scripted_console.h"

namespace nbl {
namespace {

// The letter case a text must have. kCapitals means that no lowercase letter occurs anywhere in
// the text, while digits and punctuation are free. kMixed demands at least one lowercase letter,
// so a text in capitals throughout fails it.
enum class Case { kCapitals, kMixed };

// What one screen text is held to; each row of the table below is one of these. The fields are
// filled by position, so a new field or another order changes every row.
struct ScreenCase {
  const char* name;
  // A function rather than the text itself: the reference it returns also tells which object holds
  // the lines, and the test of the full list compares that address.
  const ScreenLines& (*text)();
  // Counts all lines, the empty ones included.
  size_t lines;
  size_t empty;
  Case letter_case;
  // The line quoted exactly as the first text line; empty when left open.
  std::string first;
  // Lines that must appear exactly as written.
  std::vector<std::string> exact_lines;
  // Words, phrases and numbers that must appear; a number counts only as a
  // whole number, so "0.5" is not found inside "0.55" or "10.5".
  std::vector<std::string> required;
  // Indexes of the empty lines, where their place is fixed.
  std::vector<size_t> empty_at;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScreenCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// The lines run together with a blank for each line end, so that a phrase may
// be wrapped anywhere.
std::string joined(const ScreenLines& lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    // Added after the last line too. Indentation is kept as it is, so a needle must match blank
    // for blank: a phrase that wraps onto a line indented by two blanks has three blanks between
    // its words here.
    text += ' ';
  }
  return text;
}

// The full stop counts as part of a number, so that "5" is not found inside "0.5". The cast is
// needed because std::isdigit is undefined for negative char values.
bool is_number_char(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }

// Whether `needle` occurs in `text`; a needle that starts or ends with a digit
// must not run on into further digits (a trailing full stop is allowed).
bool contains(const std::string& text, const std::string& needle) {
  // A rejected occurrence does not end the search; it goes on one character further, so a later or
  // overlapping occurrence can still count.
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    // The needle must not be empty, since front() and back() are read without a check. A needle
    // such as " 2. GERMAN" starts with a blank and is therefore free of the rule at its front.
    bool starts_digit = std::isdigit(static_cast<unsigned char>(needle.front()));
    bool ends_digit = std::isdigit(static_cast<unsigned char>(needle.back()));
    size_t end = at + needle.size();
    // "0.5" in "10.5" is found at index 1, where the "1" before it rejects the match.
    if (starts_digit && at > 0 && is_number_char(text[at - 1])) continue;
    // "0.5" in "0.55" is rejected by the digit that follows, and "50" in "50.5" by the full stop
    // with a digit behind it. "50" in "50. " passes, as does "50" at the very end of the text or
    // in "50-DEGREE", because a hyphen does not continue a number.
    if (ends_digit && end < text.size() &&
        (std::isdigit(static_cast<unsigned char>(text[end])) ||
         (text[end] == '.' && end + 1 < text.size() &&
          std::isdigit(static_cast<unsigned char>(text[end + 1])))))
      continue;
    return true;
  }
  return false;
}

// The one table behind the parameterized suite, the banner test and the test of the full list. The
// static local is built on the first call and lives until the program ends, so callers may keep
// references into it.
const std::vector<ScreenCase>& screen_cases() {
  // The title banner must stay the first row, because the banner test takes front(). An empty
  // `first` or `empty_at` switches that check off. Indexes count from 0: intro_page_1 has 32 lines
  // with its single empty one at 0, so its quoted first line stands at index 1.
  static const std::vector<ScreenCase> cases = {
      {"title_banner",
       title_banner,
       7,
       0,
       Case::kCapitals,
       "",
       {" NAVY BALLISTIC LIMIT, ENERGY, EXIT ANGLE, & REMAINING VELOCITY FOR PROJECTILES",
        " SIMILAR TO WWII U.S. ARMY 15-LB 76MM (3-INCH) M79 AP SHOT WITH A TANGENT OGIVE",
        " NOSE WITH 1.667-CALIBER (M79=5 INCH) ARC RADIUS ('CRH')(IN-BETWEEN WWI & WWII)",
        "  WITH THE OPTION OF AN ARMOR-PIERCING CAP OR A HOOD AND/OR A WINDSCREEN ADDED",
        "VS WWII U.S. NAVY CLASS 'B' ARMOR OR S.T.S. OF 115,000 P.S.I. TENSILE STRENGTH.",
        " THIS ARMOR IS ABOUT 225 BRINELL (A SOFT FORM OF ROLLED HOMOGENEOUS TANK ARMOR)",
        "AND IT HAS A PLATE QUALITY FACTOR OF 1.00 & A PERCENT ELONGATION OF 25% (BEST)."},
       {},
       {}},
      {"intro_page_1",
       intro_page_1,
       32,
       1,
       Case::kMixed,
       "The current program assumes no projectile damage occurs.  The baseline M79 AP",
       {},
       {"single-circular-arc", "blunt point", "plug", "15 degrees", "0.5 caliber",
        "T(plug) = (1.5*X - 0.5) caliber", "X/2", "twice as fast", "petals", "80%", "Base Through",
        "45 degrees", "NO plugs"},
       {0}},
      {"intro_page_2",
       intro_page_2,
       26,
       4,
       Case::kMixed,
       "**>>AP Cap is a solid steel crash helmet which covers at least the upper part",
       {},
       {"trade-off", "dye bag", "base-fuzed", "Mark 27 MOD 7", "105 lbs", "5.2% hood",
        "5.1% windscreen", "1 lb", "5 decimal places"},
       {}},
      {"intro_page_3",
       intro_page_3,
       36,
       4,
       Case::kMixed,
       "AP Cap portion of program has two selectable caps (different at oblique hits):",
       {},
       {"20%",         "515 Brinell", "Mark 35 MOD 5", "Type 1",    "0.0805", "130 lbs",
        "2.9%",        "50 degrees",  "40 to 75",      "0.866",     "13.9%",  "494 Brinell",
        "76mm M62",    "Type 2",      "0.1605",        "15.44 lbs", "2.5%",   "65 degrees",
        "350 Brinell", "30 degrees",  "25% nickel",    "WWI",       "0.5%",   "0.6%",
        "0.75%",       "600 Brinell", "CAPMULT"},
       {}},
      {"intro_page_4",
       intro_page_4,
       37,
       3,
       Case::kMixed,
       "The 'True' NBL is the Striking Velocity that barely will allow complete shell",
       {},
       {"45 degrees", "ricochet", "NBL(N.F.)", "0.25 caliber", "65 degrees", "0.1 caliber",
        "67.5 degrees", "quality factors", "OB - EX", "yaw", "interpolation"},
       {}},
      {"windscreen_note",
       windscreen_note,
       13,
       2,
       Case::kCapitals,
       ">>ACTUAL PLATE THICKNESS IN CALIBERS USED FOR NOSE-COVERING CALCULATIONS<<",
       {},
       {"3 DECIMAL PLACES", "0.03 CALIBER", "WELL-ANCHORED", "TWISTED AND TORN"},
       {}},
      {"windscreen_variants_note",
       windscreen_variants_note,
       11,
       0,
       Case::kCapitals,
       "THERE ARE SOME VARIATIONS TO SIMPLE WINDSCREEN DESIGN FOR SEVERAL PROJECTILES.",
       {},
       {" 1. U.S. POST-WWI", "(0.5-1)", " 2. GERMAN", "L/4.4", "(0.33)", " 3. JAPANESE", "88/91/1",
        "(0.1 IF OB > 45)", " 4. FRENCH", " 5. BRITISH", "(0.05)", "BEST GUESS", "0.03 CALIBER",
        "0.75", "0.015 CALIBER", "0.4"},
       {}},
      {"capmult_note",
       capmult_note,
       12,
       0,
       Case::kCapitals,
       "THE CHANGES IN THE SHATTERED CAP EFFECT WITH CHANGING CAP PERCENTAGE WEIGHT",
       {},
       {"(%CAP/N)*CAPMULT", "20 FOR CAP #1", "13.9 FOR CAP #2",
        "0.6  =", "0.75 =", "0.5  =", "600 BRINELL"},
       {}},
      {"decapping_note",
       decapping_note,
       24,
       1,
       Case::kCapitals,
       "",
       {},
       {"OBLIQUITY", "0.0805 CALIBER", "0.1605 CALIBER", "76MM M62", "TYPE 1", "TYPE 2",
        "0.25-CALIBER", "30 DEGREES", "0.25 AND 0.33 CALIBER", "NEVER AN ADJUSTED ONE"},
       {22}},
      {"shattered_effect_note",
       shattered_effect_note,
       12,
       1,
       Case::kCapitals,
       "OTHER AP CAP EFFECTS REDUCE PENETRATION ABILITY OF PROJECTILE WHEN THEY OCCUR.",
       {},
       {"MOD 9 & 10", "40%", "1.4", "KC", "50 DEGREES", "65 DEGREES"},
       {}},
      {"shatter_thickness_note",
       shatter_thickness_note,
       21,
       1,
       Case::kCapitals,
       "",
       {"           TMK35SHAT = 0.66 - (0.18)*(OB/45) CAL",
        "           TMK35SHAT = 0.44 - 0.002*(OB' - 55) CAL  (OB' = 65 MAXIMUM)"},
       {"55 DEGREES", "65 DEGREES", "0.66 CALIBER", "0.44 CALIBER", "0.42 CALIBER", "0.8", "0.528",
        "0.38", "90MM", "0.33 CALIBER"},
       {16}},
      {"intact_effect_note",
       intact_effect_note,
       11,
       0,
       Case::kCapitals,
       "IF TYPE 1 CAP & PLATE 0.0805 CALIBER OR THICKER OR TYPE 2 CAP & PLATE 0.1605",
       {},
       {"TILT", "0.866 CALIBER", "1-CRH", "MK 35 MOD 5", "76MM M62", "'Y'", "'N'", "TO 1"},
       {}},
      {"intact_multiplier_note",
       intact_multiplier_note,
       9,
       0,
       Case::kCapitals,
       "THE FOLLOWING IS ONLY USED IF THE INTACT CAP EFFECT (TILTED CAP) IS SELECTED.",
       {},
       {"40 AND 75 DEGREES", "DECAPPING", "DEFAULT 1", "SHATTERS"},
       {}},
      {"cap_edge_note",
       cap_edge_note,
       33,
       0,
       Case::kCapitals,
       "THE CAP EDGE EFFECT IS THE THIRD AP CAP EFFECT THAT CHANGES THE NBL IF IT IS",
       {},
       {"1) ",        "2) ",       "3) ",        "4) ",          "5) ",    "6) ",
        "7) ",        "50-DEGREE", "100-DEGREE", "133-135",      "12%",    "90 DEGREES",
        "50 DEGREES", "50",        "55",         "60",           "65",     "70",
        "75",         "80",        "0.5",        "0.35",         "0.25",   "0.185",
        "0.15",       "0.125",     "0.106",      "EXTRAPOLATED", "RIPPLE", "(% ELONGATION / 25)"},
       {}},
      {"baseline_nbl_note",
       baseline_nbl_note,
       6,
       1,
       Case::kCapitals,
       "*ALL VELOCITY ENTRIES IN WHOLE NUMBERS ONLY TO PREVENT ROUNDING ERRORS*",
       {},
       {"M79", "ZERO OR LESS", "AP CAP, HOOD AND WINDSCREEN", "NOSE-FIRST"},
       {1}},
      {"quality_factor_paragraph",
       quality_factor_paragraph,
       5,
       0,
       Case::kCapitals,
       "PLATE QUALITY FACTOR = MULTIPLIER TO GIVE ACTUAL PLATE THICKNESS WITH SAME NAVY",
       {},
       {"STS/CLASS 'B'", "NO PROJECTILE DAMAGE", "T(STS)/T(PLATE)", "1.00"},
       {}},
      {"elongation_paragraph",
       elongation_paragraph,
       6,
       0,
       Case::kCapitals,
       "PERCENT ELONGATION (PE) IS HOW MUCH A SAMPLE STRETCHED BEFORE SNAPPING IN TWO",
       {},
       {"TENSILE TESTING MACHINE", "RESILIENCE", "SCALING", "8 INCHES", "25%", "MAXIMUM"},
       {}},
      {"hood_paragraph",
       hood_paragraph,
       4,
       0,
       Case::kCapitals,
       "HOOD REMAINS UNDAMAGED & PENETRATES ALONG WITH PROJECTILE IF ANY IRON OR STEEL",
       {},
       {"0.1 CALIBER", "0.0805 CALIBER", "TYPE 1 AP CAP", "RING"},
       {}},
      {"cap_notch_paragraph",
       cap_notch_paragraph,
       3,
       0,
       Case::kCapitals,
       "ACTUAL CAP #1 DID NOT HAVE A DEEPLY NOTCHED EDGE, BUT THE MOD 9 & 10 VERSIONS",
       {},
       {"650-680 BRINELL", "CAP #2", "NOTCHED & THREADED", "MODERATE HARDNESS"},
       {}},
      {"edge_multiplier_paragraph",
       edge_multiplier_paragraph,
       3,
       0,
       Case::kCapitals,
       "ENTER MULTIPLIER TO DEFAULT MINIMUM PLATE THICKNESS TO CAUSE EDGE EFFECT.  IT",
       {},
       {"SAME FRACTION", "EVERY OBLIQUITY", "133-135"},
       {}},
  };
  return cases;
}

class ScreenText : public ::testing::TestWithParam<ScreenCase> {};

// Runs once per row of the table. Most checks are EXPECT, so one run reports several deviations of
// a text together.
TEST_P(ScreenText, HasItsShapeLinesAndNumbers) {
  const ScreenCase& c = GetParam();
  const ScreenLines& lines = c.text();

  EXPECT_EQ(lines.size(), c.lines);
  std::vector<size_t> empty;
  // Gathers the indexes of the empty lines while checking each line by itself; both the count and
  // the fixed places are judged from them afterwards.
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.empty()) empty.push_back(i);
    EXPECT_LE(line.size(), 80u) << "line " << i << ": " << line;
    // The test for an empty line comes first because back() on one is undefined. A line of nothing
    // but blanks is not empty and fails here.
    EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank, line " << i;
    // A line end inside an element would print as two lines while counting as one above.
    EXPECT_EQ(line.find_first_of("\t\n\r\f"), std::string_view::npos) << "line " << i;
  }
  EXPECT_EQ(empty.size(), c.empty);
  // No indexes in the row means that the places are left open, not that the text has no empty
  // line; the count above covers that.
  if (!c.empty_at.empty()) {
    EXPECT_EQ(empty, c.empty_at);
  }

  std::string text = joined(lines);
  bool has_lower = std::any_of(text.begin(), text.end(), [](char ch) {
    return std::islower(static_cast<unsigned char>(ch));
  });
  // Works in both directions: capitals must have no lowercase letter, mixed text must have one.
  EXPECT_EQ(has_lower, c.letter_case == Case::kMixed);

  if (!c.first.empty()) {
    auto first_text =
        std::find_if(lines.begin(), lines.end(), [](std::string_view l) { return !l.empty(); });
    // Stops the case when every line is empty, since the next check would otherwise dereference
    // end().
    ASSERT_NE(first_text, lines.end());
    EXPECT_EQ(*first_text, c.first);
  }
  // Whole lines are compared, leading blanks included, but in no particular order.
  for (const std::string& exact : c.exact_lines)
    EXPECT_NE(std::find(lines.begin(), lines.end(), exact), lines.end()) << exact;
  for (const std::string& needle : c.required) EXPECT_TRUE(contains(text, needle)) << needle;
}

// The row's name becomes the end of the test name, so names must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenText, ::testing::ValuesIn(screen_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenTexts, BannerLinesComeInTheirOrder) {
  const ScreenCase& banner = screen_cases().front();
  ASSERT_STREQ(banner.name, "title_banner");
  // The row quotes all 7 lines of the banner, so its exact lines form the complete expected text.
  // The parameterized test only asks that each one is present; comparing the whole sequence fixes
  // the order.
  ScreenLines expected(banner.exact_lines.begin(), banner.exact_lines.end());
  EXPECT_EQ(title_banner(), expected);
}

// Page 1: six paragraphs whose continuation lines are indented by two blanks;
// the last paragraph is one line.
TEST(ScreenTexts, IntroPageOneIndentsContinuationLines) {
  const ScreenLines& page = intro_page_1();
  size_t paragraphs = 0;
  for (size_t i = 1; i < page.size(); ++i) {
    std::string_view line = page[i];
    ASSERT_FALSE(line.empty()) << "line " << i;
    // A line that starts without a blank opens a paragraph; any other continues one and must be
    // indented by exactly two blanks, so its third character may not be a blank.
    if (line.front() != ' ') {
      ++paragraphs;
    } else {
      EXPECT_EQ(line.substr(0, 2), "  ") << "line " << i;
      EXPECT_NE(line[2], ' ') << "line " << i;
    }
  }
  EXPECT_EQ(paragraphs, 6u);
  EXPECT_NE(page.back().front(), ' ') << "the last paragraph is a single line";
}

// Page 2: the cap, windscreen, hood, reference shell and update paragraphs.
TEST(ScreenTexts, IntroPageTwoParagraphSizes) {
  // Starts with one open paragraph; each empty line opens the next. The expected sizes add up to
  // 22 text lines, which with the 4 empty lines between them gives the 26 lines of the table. A
  // leading, trailing or doubled empty line would show up as a size of 0.
  std::vector<size_t> sizes{0};
  for (std::string_view line : intro_page_2()) {
    if (line.empty())
      sizes.push_back(0);
    else
      ++sizes.back();
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{12, 3, 4, 2, 1}));
}

TEST(ScreenTexts, AllScreensListsEveryTextOnce) {
  std::vector<NamedScreen> listed = all_screens();
  const std::vector<ScreenCase>& cases = screen_cases();
  // Equal sizes, no duplicates in the list and a match for each row together prove that list and
  // table hold the same texts. A new screen therefore needs an entry in both.
  ASSERT_EQ(listed.size(), cases.size());
  std::set<std::string> names;
  std::set<const ScreenLines*> texts;
  for (const NamedScreen& s : listed) {
    names.insert(s.name);
    // Collects addresses, not contents, so one text listed under two names is noticed.
    texts.insert(&s.lines);
  }
  EXPECT_EQ(names.size(), listed.size());
  EXPECT_EQ(texts.size(), listed.size());
  for (const ScreenCase& c : cases) {
    // The std::string makes == compare characters; two const char* would be compared as pointers.
    auto it = std::find_if(listed.begin(), listed.end(),
                           [&](const NamedScreen& s) { return std::string(s.name) == c.name; });
    ASSERT_NE(it, listed.end()) << c.name;
    // The listed entry must refer to the very object the function returns; an equal copy would
    // fail.
    EXPECT_EQ(&it->lines, &c.text()) << c.name;
  }
}

TEST(ScreenTexts, PrintScreenPrintsEveryLineWithItsLineEnd) {
  testing::ScriptedConsole scripted("");
  // The empty line in the middle must still give its own line end, and nothing may follow the last
  // one.
  print_screen(scripted.console(), {"FIRST", "", "LAST"});
  EXPECT_EQ(scripted.text(), "FIRST\n\nLAST\n");

  // A real page sent through print_screen must equal the same lines printed one by one with
  // print_line on a second console.
  testing::ScriptedConsole page(""), expected("");
  print_screen(page.console(), intro_page_1());
  for (std::string_view line : intro_page_1()) expected.console().print_line(line);
  EXPECT_EQ(page.text(), expected.text());
}

}  // namespace
}  // namespace nbl
