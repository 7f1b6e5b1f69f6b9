/*
 * Binds cells to the widgets of a single object and checks what the widgets show, both on opening
 * and after later writes. Most cases are rows of a table that pair a binding, written as scene
 * text, with cell values and the expected look. A value set before Bind tests the first reading of
 * the cell; one set after it tests the notification.
 */
#include "cubby/bindings/widget_bindings.h"

#include "cubby/binding_test.h"
#include "cubby/bindings/widget_adapters.h"
#include "engine/base/clock.h"
#include "engine/widgets/button.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WidgetBindingTest : public BindingTest {
 protected:
  /// Opens a scene of one object, "It", with every kind of widget and `binding`.
  void Bind(std::string_view binding) {
    // Doubled braces come out of fmt as single ones. The binding is pasted into the component
    // list, so it may hold several components separated by commas.
    OpenScene(fmt::format("- {{name: It, components: [Button, Image, Text, {}]}}", binding),
              fmt::format("scene{}", ++scenes_));
  }

 private:
  // Gives each Bind of a test a scene name of its own, scene1, scene2 and so on, so that table
  // rows can open one after another.
  int scenes_ = 0;
};

TEST_F(WidgetBindingTest, TextsShowTheirCellAtOnceAndAfterEachWrite) {
  b.SetValue("<{0}>");
  // Bad input still yields a text: "12abc" reads as 0, a missing array element is empty, and an
  // index outside the table is empty but still formatted, as in "[]". Inserted text is not
  // expanded again, so "<{0}>" put into "{0}!" gives "<{0}>!".
  const struct {
    const char *binding, *first, *firstShown, *next, *nextShown;
  } cases[] = {
      {"CBTextDisplayFloat: {cubby: A}", "0x3F000000", "0.5", "0x3EAAAAAB", "0.3333333"},
      {"CBTextDisplayFloat: {cubby: A, FormatString: '{0:0.0} s'}", "2", "2.0 s", "1.26", "1.3 s"},
      {"CBTextDisplayInt: {cubby: A, FormatString: 'WAVE {0}'}", "12abc", "WAVE 0", "3", "WAVE 3"},
      {"CBTextDisplayString: {cubby: A}", "{1}", "{1}", "", ""},
      {"CBTextDisplayStringArray: {cubby: A, index: 1}", "x;y", "y", "x", ""},
      {"CBTextDisplayStringFormatted: {cubby: A, formattingCubby: B}", "x", "<x>", "y", "<y>"},
      {"CBTextDisplayStringFormatted: {cubby: B, formattingCubby: A}", "", "<{0}>", "{0}!", "<{0}>!"},
      {"CBTextSelectInt: {cubby: A}", "1", "Option 1", "2", ""},
      {"CBTextSelectInt: {cubby: A, TextTable: [EASY], FormatString: '[{0}]'}", "-1", "[]", "0", "[EASY]"},
  };
  for (const auto& [binding, first, firstShown, next, nextShown] : cases) {
    a.SetValue(first);
    Bind(binding);
    EXPECT_EQ(On<Text>("It").text, firstShown) << binding;
    a.SetValue(next);
    EXPECT_EQ(On<Text>("It").text, nextShown) << binding;
  }
}

TEST_F(WidgetBindingTest, ColoursFollowTheirCellAndStayOutsideTheirTable) {
  // Gray is halfway between black at 0 and white at 2. With UseSiblingIndex the only object in the
  // scene has index 0, so 1 does not match. The CBImageColor bindings leave the text white.
  const struct {
    const char *binding, *value;
    Color image, text;
  } cases[] = {
      {"CBColorizeLookupGradient: {cubby: A, ColorLookup: [[0, '#000000'], [2, '#FFFFFF']]}", "1", kGray, kGray},
      {"CBColorizeLookupTable: {cubby: A}", "2", kGray, kGray},
      {"CBColorizeLookupTable: {cubby: A, MatchIndexValue: true, IndexValueToMatch: 5}", "5", kWhite, kWhite},
      {"CBColorizeLookupTable: {cubby: A, MatchIndexValue: true, UseSiblingIndex: true}", "1", kGray, kGray},
      {"CBColorizeSetAlpha: {cubby: A}", "0.5", kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.5f)},
      {"CBColorizeSetColor: {cubby: A}", "1,0,0", kRed, kRed},
      {"CBImageColorGetFloat: {cubby: A, ColorLookup: [[0, '#000000'], [2, '#FFFFFF']]}", "1", kGray, kWhite},
      {"CBImageColorGetInt: {cubby: A}", "1", kGreen, kWhite},
      {"CBImageColorGetInt: {cubby: A, ColorTable: ['#0000FF']}", "-1", kBlue, kWhite},
  };
  for (const auto& [binding, value, image, text] : cases) {
    // Cleared first, so that the new binding does not start from the value of the row before.
    a.Clear();
    Bind(binding);
    a.SetValue(value);
    EXPECT_EQ(On<Image>("It").color, image) << binding;
    EXPECT_EQ(On<Text>("It").color, text) << binding;
  }
}

TEST_F(WidgetBindingTest, AnImageTakesItsSpriteAndItsFill) {
  Bind(
      "CBImageSelectInt: {cubby: A, SpriteTable: [Textures/missing, Textures/Sky/star]}, CBImageSetFilled: {cubby: B}");
  const Image& image = On<Image>("It");
  EXPECT_EQ(image.sprite->Name(), "missing");
  a.SetiValue(1);
  // The table ends at index 1, so 2 leaves the star in place.
  a.SetiValue(2);
  b.SetfValue(0.3f);
  EXPECT_EQ(image.sprite->Name(), "star");
  EXPECT_EQ(image.fillAmount, 0.3f);

  CBSkinnableAbstraction::Attach(Named("It")).SetTexture2D(nullptr);
  EXPECT_FALSE(image.Enabled());
}

TEST_F(WidgetBindingTest, SwitchesEnableWidgetsAndMayBeInverted) {
  Bind("CBUIElementEnabled: {cubby: A, Inverted: true}, CBButtonSetInteractable: {cubby: A}");
  for (const bool on : {false, true}) {
    // The first round runs on the untouched cell, which counts as off.
    if (on) a.bToggle();
    EXPECT_EQ(On<Button>("It").interactable, on);
    for (const Widget* widget : Named("It").GetComponents<Widget>()) EXPECT_EQ(widget->Enabled(), !on);
  }
}

TEST_F(WidgetBindingTest, APulseRunsWhilePausedAndLeavesTheScaleAsItWas) {
  Bind("UIEffectsByCubby: {cubby: A, ValueMatch: me}");
  // With the time scale at 0, only an effect that runs on unscaled time can still move.
  Clock::SetTimeScale(0);
  RunFrames(3);
  EXPECT_EQ(Named("It").LocalScale(), kOne);
  a.SetValue("me");
  RunFrames(4);
  EXPECT_THAT(Named("It").LocalScale(), IsNear(Vec3(1.1f), 0.005f));
  On<UIEffectsByCubby>("It").SetEnabled(false);
  EXPECT_EQ(Named("It").LocalScale(), kOne);
}

TEST_F(WidgetBindingTest, AMisplacedBindingIsReportedAndTheNotificationGoesOn) {
  OpenScene(R"(
- {name: Bare, components: [CBTextDisplayInt: {cubby: A}, CBImageSetFilled: {cubby: A}, CBTextDisplayFloat]}
- {name: Label, components: [Text, CBTextDisplayInt: {cubby: A, FormatString: "{oops"}]}
)");
  const auto noText = "Bare.CBTextAbstraction.SetText(): no suitable text object found.";
  // TakeErrors also empties the log, so the next call sees only what the write below causes. Then
  // the missing text and the malformed format are reported again, the other two are not, and Label
  // is still reached after Bare has failed.
  EXPECT_THAT(TakeErrors(), ElementsAre(noText, HasSubstr("CBImageSetFilled on \"Bare\""),
                                        HasSubstr("no cell has been assigned"), HasSubstr("malformed")));
  a.SetiValue(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(noText, HasSubstr("malformed")));
  EXPECT_EQ(On<Text>("Label").text, "{oops");
}

}  // namespace
}  // namespace skyhook
