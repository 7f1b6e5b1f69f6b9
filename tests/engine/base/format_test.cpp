/*
 * Checks the text that Format builds from placeholders, widths and number patterns, its answer to
 * malformed formats, and the strictness of the number parsers. FormattedText is called several
 * times on one object, so a text wrongly kept from an earlier call would show. GameTest supplies
 * the error log that TakeErrors empties.
 */
#include "engine/base/format.h"

#include "engine/base/strings.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using FormatTest = GameTest;

TEST_F(FormatTest, FillsPlaceholders) {
  // 1.005f is stored just below 1.005 yet must give 1.01, so rounding goes by the decimal digits;
  // -0.001 rounds to zero and loses its sign.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1} before {0}, {{{0}}}", "a", 2), "2 before a, {a}"},
      {Format("[{0,5}] [{0,-5}]", 42), "[   42] [42   ]"},
      {Format("{0:0.00} {1:0.00} {2:0}", 1.005f, -0.001f, 2.5f), "1.01 0.00 3"},
      {Format("{0}:{1:00.0}", 1, 7.25f), "1:07.3"},
      {Format("{0:N0} {1:N0} {2,7:N0}", 1234567, -999, 1000.4f), "1,234,567 -999   1,000"},
      {Format("{0:0.##} {0:F3} {1:D3}", 1.5f, 7), "1.5 1.500 007"},
      {Format("{0} {1} {2}", 0.5f, 1.0f / 3, 100000.0f), "0.5 0.3333333 100000"},
      {Format("{0} {1}", true, Platform::macOS), "True macOS"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(FormatTest, AMalformedFormatIsLoggedAndShownAsItIs) {
  // The only argument has index 0, so {1} is malformed too.
  for (const char* format : {"{0", "0}", "{1}", "{x}", "{0,wide}", "{0,1,2}", "{0:Q}", "{0:0.0.0}", "{0,99999999}"}) {
    EXPECT_EQ(Format(format, 1), format);
    EXPECT_EQ(TakeErrors().size(), 1u) << format;
  }
}

TEST(FormattedTextTest, FollowsItsValues) {
  FormattedText<float, int> text("{0:0.0} {1}");
  EXPECT_EQ(text.Of(1.25f, 3), "1.3 3");
  EXPECT_EQ(text.Of(1.25f, 3), "1.3 3");
  EXPECT_EQ(text.Of(1.25f, 4), "1.3 4");
  EXPECT_EQ(text.Of(-2, 4), "-2.0 4");
}

TEST(StringsTest, ANumberMustFillItsText) {
  EXPECT_EQ(ParseInt(" +7 "), 7);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150);
  for (const char* text : {"", "12abc", "1.5", "0x10", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace skyhook
