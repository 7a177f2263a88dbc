// The rule of names read from files: UTF-8 text with no control character
// but tabs and nothing XML forbids, each fault with its character's place.
#include "tables/name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nbl::tables {
namespace {

TEST(NameText, ControlCharactersAndWhatXmlForbidsAreRefused) {
  const struct {
    std::string name, fault;  // "" when the name is fit
  } cases[] = {
      {"AP cap Mk 35, \"hard\" <b>&", ""},
      {"tab\there", ""},
      {"\xc3\xa9t\xc3\xa9 \xf0\x9f\x9a\xa2 \xef\xbf\xbd", ""},
      {"", ""},
      {"esc \x1b[31m", "holds the control character U+001B at character 5"},
      {std::string("nul") + '\0', "holds the control character U+0000 at character 4"},
      {"two\nlines", "holds the control character U+000A at character 4"},
      {"cr\r", "holds the control character U+000D at character 3"},
      {"del\x7f", "holds the control character U+007F at character 4"},
      {"\xc3\xa9\xc2\x80", "holds the control character U+0080 at character 2"},
      {"\xc2\x9f", "holds the control character U+009F at character 1"},
      {"\xc2\xa0 no-break space", ""},
      {"not \xef\xbf\xbe", "holds U+FFFE at character 5, which is not a character"},
      {"not \xef\xbf\xbf", "holds U+FFFF at character 5, which is not a character"},
      {"P\xe9nitrant", "is not UTF-8 text"},
      {"surrogate \xed\xa0\x80", "is not UTF-8 text"},
  };
  for (const auto& c : cases) {
    const std::string fault = name_fault(c.name);
    if (c.fault.empty()) {
      EXPECT_EQ(fault, "") << c.name;
    } else {
      EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.name << ": " << fault;
    }
  }
}

}  // namespace
}  // namespace nbl::tables
