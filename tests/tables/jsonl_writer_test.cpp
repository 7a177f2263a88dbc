// One JSON object a line: whatever the strings and numbers put in, the line
// parses as JSON, keeps its keys in order, and a stored float reads back as
// the same float.
#include "tables/jsonl_writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "support/json_line.h"

namespace nbl::tables {
namespace {

using testing::JsonValue;

testing::JsonObject parsed(const std::string& line) {
  EXPECT_EQ(line.back(), '\n');
  EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line";
  const testing::JsonRead read = testing::read_json_object(line.substr(0, line.size() - 1));
  EXPECT_TRUE(read.object.has_value()) << read.error << ": " << line;
  return read.object.value_or(testing::JsonObject{});
}

// A line written into a string of its own.
struct Written {
  std::string text;
  JsonLine line{text};
  std::string finish() {
    line.finish();
    return text;
  }
};

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(JsonLine, StoredFloatsReadBackAsTheSameFloat) {
  const float values[] = {0.0805f,
                          17.99997f,
                          5.99999f * 0.25f,  // the 6-calibre clamp of a quarter-inch shot
                          79.9999f,
                          -12.345f,
                          1.0f / 3.0f,
                          0.1f,
                          3e35f,
                          2.840192e37f,
                          FLT_MAX,
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          -0.0f,
                          15.0f / 27.0f,
                          1e7f,
                          123456789.0f};
  for (const float value : values) {
    Written line;
    line.line.stored("x", value);
    const testing::JsonObject o = parsed(line.finish());
    const JsonValue& v = o.at("x");
    ASSERT_EQ(v.kind, JsonValue::Kind::Number) << value;
    EXPECT_TRUE(same_bits(std::strtof(v.text.c_str(), nullptr), value)) << v.text;
  }
  // The shortest such text, not the float's every binary digit.
  for (const auto& [value, text] : {std::pair{0.0805f, "0.0805"},
                                    {17.99997f, "17.99997"},
                                    {0.1f, "0.1"},
                                    {3e35f, "3e+35"},
                                    {-12.345f, "-12.345"}}) {
    Written line;
    line.line.stored("x", value);
    EXPECT_EQ(line.finish(), std::string("{\"x\":") + text + "}\n");
  }
  EXPECT_EQ(Written().finish(), "{}\n");
  // Objects one after the other on the end of one text, each on its line.
  std::string two = "already here\n";
  JsonLine next(two);
  next.stored("a", 1);
  next.finish();
  next.text("b", "x");
  next.finish();
  EXPECT_EQ(two, "already here\n{\"a\":1}\n{\"b\":\"x\"}\n");
}

TEST(JsonLine, NoValueIsNull) {
  Written line;
  line.line.stored("inf", INFINITY);
  line.line.stored("nan", NAN);
  // Printed numbers as the page prints them pass; anything else is no number.
  for (const char* text : {"INF", "NAN", "1.", ".5", "01", "+1", "1e", "1E+", "", "1,5", "0x10"})
    line.line.printed(text[0] ? text : "empty", text);
  line.line.printed("huge", "2.840192E+37");
  line.line.printed("ratio", "0.9476");
  line.line.printed("negative", "-1996");
  line.line.printed("exponent", "1E+07");
  line.line.null("none");
  const testing::JsonObject o = parsed(line.finish());
  for (const std::string& key : o.keys) {
    const bool number = key == "huge" || key == "ratio" || key == "negative" || key == "exponent";
    EXPECT_EQ(o.at(key).kind, number ? JsonValue::Kind::Number : JsonValue::Kind::Null) << key;
  }
  EXPECT_EQ(o.at("huge").text, "2.840192E+37");
  EXPECT_EQ(o.keys.size(), 18u);
}

TEST(JsonLine, StringsAreEscapedAndStayUtf8) {
  struct Case {
    const char* name;
    std::string written;
    std::string read;  // what a JSON reader gets back
  };
  const Case cases[] = {
      {"plain", "6-in Mk 35 MOD 5", "6-in Mk 35 MOD 5"},
      {"quotes and backslashes", "16\" \\ 2700 lb", "16\" \\ 2700 lb"},
      {"line breaks and tabs", "two\nlines\r\tend", "two\nlines\r\tend"},
      {"other control bytes", std::string("a\x01z\x1f\x7f", 5), std::string("a\x01z\x1f\x7f", 5)},
      {"UTF-8 kept", "Panzergranate 39 \xE2\x80\x93 8,8 cm \xC3\xA9 \xF0\x9F\x9A\xA2",
       "Panzergranate 39 \xE2\x80\x93 8,8 cm \xC3\xA9 \xF0\x9F\x9A\xA2"},
      {"a byte that is not UTF-8", "Latin-1 \xE9t\xE9", "Latin-1 \xEF\xBF\xBDt\xEF\xBF\xBD"},
      {"a cut sequence", "cut \xE2\x80", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    Written line;
    line.line.text(c.written, c.written);  // keys escaped like values
    const testing::JsonObject o = parsed(line.finish());
    ASSERT_EQ(o.keys.size(), 1u) << c.name;
    EXPECT_EQ(o.keys[0], c.read) << c.name;
    EXPECT_EQ(o.at(c.read).text, c.read) << c.name;
  }
}

TEST(JsonLine, Utf8AndNumberGrammar) {
  EXPECT_TRUE(is_utf8(""));
  EXPECT_TRUE(is_utf8("plain \xC3\xA9 \xE2\x80\x93 \xF0\x9F\x9A\xA2"));
  for (const char* bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                          "\xF5\x80\x80\x80", "\xC3", "\xE2\x28\xA1"})
    EXPECT_FALSE(is_utf8(bad)) << bad;
  for (const char* good : {"0", "-0", "12", "1.5", "-0.25", "1e5", "1E+07", "2.5e-3", "9.9E-45"})
    EXPECT_TRUE(is_json_number(good)) << good;
}

}  // namespace
}  // namespace nbl::tables
