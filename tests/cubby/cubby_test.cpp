/*
 * Checks a single cell, which holds a text and offers it as number, vector, colour, rotation or
 * array. The conversions are tried in both directions, with the value used when a text does not
 * fit. The tests of notification connect listeners that each add a letter to a shared string, so
 * the string shows who was called and in what order.
 */
#include "cubby/cubby.h"

#include <locale>

#include "cubby/cubby_formatting.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has no behaviour; it ties a listener to the life of an object.
class Owner : public Component {};

class CubbyTest : public GameTest {
 protected:
  static Owner& NewOwner() { return SceneObject::Create("Owner").AddComponent<Owner>(); }

  Cubby::OnValueChangedDelegate Note(char mark) {
    return [this, mark](Cubby&) { heard += mark; };
  }

  Cubby cubby;
  std::string heard;
};

TEST_F(CubbyTest, OnlyAWholeDecimalNumberIsAnInt) {
  // Spaces around the number and a sign are accepted. 2147483648 is one more than an int holds and
  // gives 0, not a wrapped value. The bool follows the int, so even "true" is false.
  const std::pair<const char*, int> cases[] = {{"", 0},    {"true", 0}, {"1.5", 0}, {"12abc", 0},     {"0x10", 0},
                                               {" 7 ", 7}, {"+2", 2},   {"-1", -1}, {"2147483648", 0}};
  for (const auto& [text, number] : cases) {
    cubby.Set(text);
    EXPECT_EQ(cubby.iValue(), number) << text;
    EXPECT_EQ(cubby.bValue(), number != 0) << text;
  }
}

TEST_F(CubbyTest, FloatsAreWrittenAsBitsAndReadAsBitsOrDecimals) {
  cubby.Set(-1.0f);
  // The text holds the exact bits, 8 hex digits for a float and 16 for a double, so nothing is
  // lost by rounding.
  EXPECT_EQ(cubby.Value(), "0xBF800000");
  cubby.Set(1.0);
  EXPECT_EQ(cubby.Value(), "0x3FF0000000000000");
  EXPECT_EQ(cubby.dValue(), 1);
  EXPECT_EQ(CubbyFormatting::DoubleFromHexString("0.1"), 0.1);

  // Decimals may carry spaces, commas between groups and the endings f or df.
  const std::pair<const char*, float> sound[] = {
      {"", 0}, {"0x3f800000", 1}, {"0x0", 0}, {"1.5f", 1.5f}, {"1.5df", 1.5f}, {" -2e2 ", -200}, {"1,234.5", 1234.5f}};
  for (const auto& [text, number] : sound) EXPECT_EQ(CubbyFormatting::FloatFromHexString(text), number) << text;
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  // Each of these gives 0 and one warning: "fd" is not an accepted ending, and the hex form allows
  // no capital X, sign, leading space or ninth digit. Taking the warnings inside the loop keeps
  // the count to one text.
  for (const char* text : {"1.5fd", "0X3F800000", "0x", "0xZ", "0x03F800000", "0x-1", " 0x3F800000"}) {
    EXPECT_EQ(CubbyFormatting::FloatFromHexString(text), 0) << text;
    EXPECT_EQ(TakeWarnings().size(), 1u) << text;
  }
}

/// Decimals after a comma and groups between points, as much of Europe writes them.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(CubbyTest, ADesignersNumberMeansTheSameInEveryLocale) {
  // The locale owns the facet and deletes it. The global locale holds for the whole process, so
  // the former one is put back at the end.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  cubby.SetValue("1.5");
  EXPECT_EQ(cubby.fValue(), 1.5f);
  EXPECT_EQ(cubby.dValue(), 1.5);
  // With a comma as the decimal sign this would be read wrongly if the global locale were used.
  cubby.SetValue("0.5,-2");
  EXPECT_EQ(cubby.v2Value(), Vec2(0.5f, -2));
  cubby.SetValue("2.25");
  EXPECT_THAT(cubby.ToString(), testing::HasSubstr("fValue=2.25,"));
  std::locale::global(before);
}

TEST_F(CubbyTest, CompositeViewsKeepTheirOrderAndFallBackOnTheWrongCount) {
  cubby.SetValue("1,2,3,4");
  // The text has the order x, y, z, w, whereas the constructor takes w first.
  EXPECT_EQ(cubby.qValue(), Quat(4, 1, 2, 3));
  EXPECT_EQ(cubby.rValue().height, 4);
  EXPECT_EQ(cubby.v3Value(), kZero);
  cubby.SetqValue(cubby.qValue());
  EXPECT_EQ(cubby.colorValue(), (Color{1, 2, 3, 4}));

  // Three numbers make an opaque colour, with alpha 1. The two written next make neither colour
  // nor rotation, and give magenta and no rotation.
  cubby.Setv3Value({1, 0, 1});
  EXPECT_EQ(cubby.Value(), "0x3F800000,0x00000000,0x3F800000");
  EXPECT_EQ(cubby.colorValue().a, 1);
  cubby.Setv2Value({0.1f, 5});
  EXPECT_EQ(cubby.v2Value(), Vec2(0.1f, 5));
  EXPECT_EQ(cubby.colorValue(), kMagenta);
  EXPECT_EQ(cubby.qValue(), kNoRotation);
}

TEST_F(CubbyTest, EveryWriteNotifiesButAConditionalOneComparesItsView) {
  cubby.OnChanged.Connect(Note('a'));
  cubby.SetValue("abc");
  cubby.SetValue("abc");
  cubby.SetValueIfDifferent("abc");
  // "abc" already reads as 0 and as false, so nothing is written and the text stays. In the same
  // way -0 equals 0 below, which leaves three notifications in all.
  cubby.SetiValueIfDifferent(0);
  cubby.SetbValueIfDifferent(false);
  EXPECT_EQ(cubby.Value(), "abc");
  cubby.SetfValue(-0.0f);
  cubby.SetfValueIfDifferent(0);
  EXPECT_EQ(heard, "aaa");
  cubby.SetiValueIfDifferent(1);
  EXPECT_EQ(cubby.Value(), "1");
}

TEST_F(CubbyTest, AnArrayGrowsOnWriteAndResizesInSilence) {
  cubby.OnChanged.Connect(Note('a'));
  // Writing at index 2 fills the places before it with empty elements, giving ";;9". A negative
  // index is ignored.
  cubby.SetArrayiValue(9, 2);
  cubby.SetArrayValue("lost", -1);
  EXPECT_EQ(cubby.Value(), ";;9");
  EXPECT_EQ(cubby.GetArrayiValue(2), 9);
  EXPECT_EQ(cubby.GetArrayValue(5), "");
  cubby.SetArrayLength(4);
  EXPECT_EQ(cubby.Value(), ";;9;");
  // One empty element is stored as an empty text, which counts as no elements.
  cubby.SetArrayLength(1);
  EXPECT_EQ(cubby.GetArrayLength(), 0);
  EXPECT_EQ(heard, "a");
  EXPECT_EQ(Cubby::ArrayAppend("", "x"), ";x");
}

TEST_F(CubbyTest, ANotificationWalksTheListAsItStood) {
  // The first walk still calls the leaver and not the listener just added, which gives "l". The
  // once-only listener is taken off before its call, so its own poke cannot call it again; that
  // inner walk finds the added listener, which gives "on".
  Owner& leaver = NewOwner();
  cubby.OnChanged.Connect([&](Cubby&) {
    cubby.OnChanged.Disconnect(leaver);
    cubby.OnChanged.Connect(Note('n'));
  });
  cubby.OnChanged.Connect(leaver, Note('l'));
  cubby.OnChangedOnceOnly.Connect([&](Cubby&) {
    heard += 'o';
    cubby.Poke();
  });
  cubby.Poke();
  EXPECT_EQ(heard, "lon");
}

TEST_F(CubbyTest, AListenerOfADestroyedOwnerIsNeverCalled) {
  const Ref<SceneObject> victim = NewOwner().Object();
  // The owner is destroyed in the middle of the walk, before its listener's turn, and the listener
  // is skipped even then.
  cubby.OnChanged.Connect([&](Cubby&) { Destroy(victim); });
  cubby.OnChanged.Connect(victim->RequireComponent<Owner>(), Note('v'));
  cubby.OnChanged.Connect(Note('a'));
  cubby.Poke();
  RunFrames(1);
  cubby.Poke();
  EXPECT_EQ(heard, "aa");
}

TEST_F(CubbyTest, PushedListenersNest) {
  cubby.OnChanged.Connect(Note('a'));
  cubby.PushOnChanged(NewOwner(), Note('b'));
  cubby.PushOnChanged(NewOwner(), Note('c'));
  // A pushed listener hides those below it until it is popped. There are four pops for two pushes,
  // and the surplus ones leave the original listener in place.
  for (int i = 0; i < 4; ++i) {
    cubby.Poke();
    cubby.PopOnChanged();
  }
  EXPECT_EQ(heard, "cbaa");
}

TEST_F(CubbyTest, DescribesItselfForDebugging) {
  cubby.FullName = "Group/Cell";
  cubby.DebugLogging = cubby.DebugBreak = true;
  // Drops the messages logged so far, so that the next check sees the change alone.
  TakeMessages();
  cubby.SetiValue(2);
  EXPECT_THAT(TakeMessages(), ElementsAre("Cubby Group/Cell changed: '' to '2'"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Cubby Group/Cell: set to DebugBreak"));
  EXPECT_EQ(cubby.ToString(), "[Cubby: name=Cell, FullName=Group/Cell, Value=2, iValue=2, fValue=2, bValue=True]");
}

}  // namespace
}  // namespace skyhook
