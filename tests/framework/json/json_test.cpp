/*
 * Checks that values survive the way to JSON and back, and that bad input is refused with exactly
 * one report. Typed records, untyped dictionaries and lists go through the same calls. The fixture
 * counts error events, and a failed read gives an empty optional while a failed write gives an
 * empty string.
 */
#include "framework/json/json.h"

#include <gmock/gmock.h>

#include <sstream>

namespace skyhook {
namespace {

struct Score {
  // Calls the visitor once per field; the order of these calls is the order of the members in the
  // text.
  static void JsonMembers(auto member) {
    member("Done", &Score::done);
    member("Best", &Score::best);
    member("Attempts", &Score::attempts);
  }
  bool operator==(const Score&) const = default;

  bool done = false;
  float best = 0;
  int attempts = 0;
};

using Scores = std::map<std::string, Score>;

class JsonTest : public testing::Test, public Tracked {
 protected:
  JsonTest() {
    JSON::ErrorEvent.Connect(*this, [this](std::string_view) { ++errors; });
  }

  int errors = 0;
};

TEST_F(JsonTest, RecordsKeepTheirOrderAndFloatsTheirExactValue) {
  const Scores scores{{"a \"b\"", {true, 0.1f, 3}}, {"new", {}}};
  const std::string compact = JSON::SerializeToJson(scores);
  // 0.1f is not exactly 0.1, and the longer digits show the float's real value. The equality check
  // below compares floats exactly, so nothing may be rounded away.
  EXPECT_EQ(compact, R"({"a \"b\"":{"Done":true,"Best":0.10000000149011612,"Attempts":3},)"
                     R"("new":{"Done":false,"Best":0.0,"Attempts":0}})");
  EXPECT_EQ(JSON::DeserializeFromJson<Scores>(compact), scores);

  std::istringstream indented(JSON::SerializeToJson(scores, true));
  EXPECT_THAT(indented.str(), testing::HasSubstr("\n    \"new\""));
  EXPECT_EQ(JSON::GetTemplatedTypeForJson<Scores>(indented), scores);
}

TEST_F(JsonTest, MembersMayBeUnknownOrMissing) {
  // The unknown member is skipped, missing ones keep their defaults, and a whole number is
  // accepted for a float.
  EXPECT_EQ(JSON::DeserializeFromJson<Score>(R"({"Extra": [1], "Best": 2})"), (Score{.best = 2}));
  EXPECT_EQ(errors, 0);
}

TEST_F(JsonTest, UntypedValuesAndListsComeBackAsTheyWere) {
  const std::string text = R"({"z":[1,2.5,null,"x"],"a":{}})";
  // z stays before a, so the dictionary keeps its order of reading instead of sorting.
  EXPECT_EQ(JSON::SerializeToJson(JSON::GetDictionaryForJson(text).value()), text);
  EXPECT_EQ(JSON::SerializeToJson(JSON::GetListForJson("[[], true]").value()), "[[],true]");
  EXPECT_EQ(JSON::SerializeToJson(JSON::DeserializeFromJson<std::vector<std::optional<int>>>("[1, null]")), "[1,null]");
}

TEST_F(JsonTest, WhatCannotBeReadOrWrittenIsReportedOnceAndGivesNothing) {
  // 3000000000 is above the int limit of 2147483647, and 18446744073709551615 would turn into -1
  // if it were simply cut to 32 bits. 1e300 is beyond the range of a float. The deeply nested list
  // must be turned down without exhausting the stack.
  const std::string damaged[] = {"",
                                 "{",
                                 "[]",
                                 "null",
                                 "{} x",
                                 R"({"a": {"Done": 1}})",
                                 R"({"a": {"Attempts": 3000000000}})",
                                 R"({"a": {"Attempts": 18446744073709551615}})",
                                 R"({"a": {"Best": 1e300}})",
                                 std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& text : damaged) {
    EXPECT_FALSE(JSON::DeserializeFromJson<Scores>(text)) << text.substr(0, 50);
    // Resetting the count here means that each text is held to one report of its own.
    EXPECT_EQ(std::exchange(errors, 0), 1);
  }
  // JSON has no way to write NaN, and a lone 0xFF byte is not valid UTF-8.
  EXPECT_EQ(JSON::SerializeToJson(Score{.best = NAN}), "");
  EXPECT_EQ(JSON::SerializeToJson(std::string("\xFF")), "");
  EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace skyhook
