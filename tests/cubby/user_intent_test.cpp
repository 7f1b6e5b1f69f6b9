/*
 * Puts bound widgets into small scenes, drives them with simulated clicks and keys, and checks
 * what arrives in the cells and which intents are sent. Scenes call the cells A, B and C; the
 * tests reach the same ones as a, b and c. Watch hands back a list that goes on growing, so it is
 * taken before the input it has to record.
 */
#include "cubby/bindings/user_intent.h"

#include "cubby/binding_test.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UserIntentTest = BindingTest;

/// Five rows, each 144 pixels high.
constexpr std::string_view kForm = R"(
- components: [Canvas, GridLayout]
  children:
    - {name: Slider, components: [Slider, CBUserIntentSlider: {cubby: A}]}
    - {name: Toggle, components: [Toggle, CBUserIntentToggle: {cubby: B}]}
    - {name: Field, components: [InputField, CBUserIntentInputField: {cubbyPayload: C}]}
    - {name: Label, components: [Text, CBTextDisplayString: {cubby: C, FormatString: "Hello {0}"}]}
    - {name: ButtonPlay, components: [Button, Text: {text: PLAY}, CBUserIntentButton, CBUserIntentKeyboard: {KeysToTrack: [Space]}]}
)";

TEST_F(UserIntentTest, AFormWritesItsCellsThroughRealClicksAndKeys) {
  const auto& intents = Watch(CBM::UserIntent());
  OpenScene(kForm);

  // With rows of 144 pixels, y 72 is the middle of the first and 216 of the second; x 640 falls
  // halfway along the slider, hence 0.5.
  Drive("click 640 72");
  EXPECT_NEAR(a.fValue(), 0.5f, 0.01f);
  Drive("click 640 216");
  EXPECT_EQ(b.Value(), "1");

  for (const char* command : {"click 640 360", "tap J", "tap O"}) Drive(command);
  // The label shares cell C with the field, so it shows typed text before Return submits it and
  // before an intent is sent.
  EXPECT_THAT(Drive("texts"), HasSubstr("Hello jo"));
  EXPECT_THAT(intents, IsEmpty());

  for (const char* command : {"tap Return", "press PLAY", "tap Space"}) Drive(command);
  EXPECT_THAT(intents, ElementsAre("Field", "ButtonPlay", "ButtonPlay"));
}

TEST_F(UserIntentTest, AFormFollowsItsCellsWhileItIsEnabled) {
  a.SetValue("0.25");
  b.SetValue("7");
  OpenScene(kForm);
  EXPECT_EQ(On<Slider>("Slider").Value(), 0.25f);
  EXPECT_TRUE(On<Toggle>("Toggle").IsOn());
  // Opening must not write back: a toggle that did so would have turned 7 into 1.
  EXPECT_EQ(a.Value() + " " + b.Value(), "0.25 7");

  // The slider clamps 3 to its maximum of 1 and corrects the cell as well.
  a.SetfValue(3);
  EXPECT_EQ(a.fValue(), 1);
  c.SetValue("Ada");
  EXPECT_EQ(On<InputField>("Field").Value(), "Ada");

  // A disabled binding passes nothing on in either direction.
  On<CBUserIntentSlider>("Slider").SetEnabled(false);
  a.SetfValue(0);
  EXPECT_EQ(On<Slider>("Slider").Value(), 1);
  On<Slider>("Slider").SetValue(0.5f);
  EXPECT_EQ(a.fValue(), 0);
}

TEST_F(UserIntentTest, AProxyClicksAButtonThatCountsUpToItsLimit) {
  OpenScene(R"(
- components: [Button, CBButtonProxy: {ValueToWatchFor: Next}, CBButtonIncrement: {cubby: A}]
- components: [Button, CBButtonProxy: {ValueToWatchFor: Next}, CBButtonIncrement: {cubby: B, cbLimitValue: C}]
)");
  const auto& counted = Watch(a);
  for (const char* intent : {"Next", "next", "Next", "Next", "Next"}) CBM::UserIntent().SetValue(intent);
  // Four of the five intents click, since "next" differs in case, and an equal value written again
  // still counts. A starts over after 2, while B goes on to 4 as long as its limit cell is empty.
  EXPECT_THAT(counted, ElementsAre("1", "2", "0", "1"));
  EXPECT_EQ(b.iValue(), 4);

  c.SetiValue(2);
  CBM::UserIntent().SetValue("Next");
  EXPECT_EQ(b.iValue(), 0);
}

TEST_F(UserIntentTest, KeysReportTheirNameOrWhatTheyAreGiven) {
  OpenScene(R"(
- name: Keys
  components:
    - CBUserIntentKeyboard
    - CBUserIntentKeyboard: {cubby: A, Activity: HOLD, Output: Fire}
    - CBUserIntentKeyboard: {cubby: B, Activity: UP, Output: Fire, SendObjectName: true}
)");
  const auto &down = Watch(CBM::UserIntent()), &held = Watch(a), &up = Watch(b);
  for (const char* command : {"down Space", "down Return", "frames 2"}) Drive(command);
  EXPECT_THAT(up, IsEmpty());
  for (const char* command : {"up Space", "up Return", "frames 2"}) Drive(command);
  EXPECT_THAT(down, ElementsAre("Return"));
  EXPECT_THAT(held, ElementsAre("Fire", "Fire"));
  EXPECT_THAT(up, ElementsAre("Keys"));
}

TEST_F(UserIntentTest, TheNegativeKeyWinsAndOnlyChangesAreWritten) {
  OpenScene("- components: [CBUserIntentKeyUpDown: {cubby: A}]");
  const auto& written = Watch(a);
  for (const char* command : {"down UpArrow", "down DownArrow", "up UpArrow", "up DownArrow"}) {
    Drive(command);
    RunFrames(3);
  }
  // The values are the bits of the floats 1, -1 and 0. Four key changes give three writes:
  // releasing UpArrow while DownArrow is still held leaves -1 as it was.
  EXPECT_THAT(written, ElementsAre("0x3F800000", "0xBF800000", "0x00000000"));
}

TEST_F(UserIntentTest, ATapReachesEverySensorOfTheObjectUnderItInEachScene) {
  const auto& intents = Watch(CBM::UserIntent());
  for (const char* scene : {"first", "second"}) {
    OpenScene(R"(
- {position: [0, 0, -10], components: [Camera]}
- {name: Crate, components: [BoxCollider, Cubby3DSensor, Cubby3DSensor: {ValueToSet: Open}]}
)",
              scene);
    // The first click misses the crate and must send nothing; the second hits it in the middle of
    // the view.
    Drive("click 100 100");
    Drive("click 640 360");
  }
  EXPECT_THAT(intents, ElementsAre("Crate", "Open", "Crate", "Open"));
}

}  // namespace
}  // namespace skyhook
