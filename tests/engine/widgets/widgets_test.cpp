/*
 * Checks where widgets are drawn and how they answer to pointer and keys. A test writes its
 * widgets as YAML, opens them on a canvas, sends input through Drive commands, and compares either
 * the drawn quads or the events it collected from the widgets' signals. The events are compared as
 * a whole list, so one too many fails a test just as a missing one does.
 */
#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;

class WidgetsTest : public GameTest {
 protected:
  /// Opens a canvas on which a unit is a pixel.
  void OpenCanvas(std::string_view children) {
    Drive("size 800 600");
    OpenScene(fmt::format("[{{name: Canvas, components: [Canvas], children: [{}]}}]", children),
              fmt::format("canvas{}", ++canvasCount_));
  }

  /// The drawn quads, each as its first corner and its size, in whole pixels.
  static std::string Quads() {
    std::string quads;
    for (const OverlayQuad& quad : Overlay::Quads()) {
      // For an upright quad, across holds only the width and down only the height, so their sum is
      // the size. A mirrored quad gets a negative width.
      const glm::ivec2 corner = glm::round(quad.origin);
      const glm::ivec2 size = glm::round(quad.across + quad.down);
      quads += fmt::format("({} {} {} {})", corner.x, corner.y, size.x, size.y);
    }
    return quads;
  }

 private:
  int canvasCount_ = 0;
};

TEST_F(WidgetsTest, LaysOutRectangles) {
  // Some of the sums, on 800 by 600 pixels: the half-width area starts at 400 and its margin of 10
  // gives 410 and a width of 400 - 20 = 380. BottomRight gives 800 - 100 - 5 = 695 and 600 - 50 -
  // 7 = 543. In the grid a column is (800 - 20) / 2 = 390 wide. The spacer takes a cell and the
  // inactive child none, so there are two rows, 220 high together, which start at (600 - 220) / 2
  // = 190, and the last image opens the second row at 310.
  const std::pair<const char*, const char*> cases[] = {
      {"{components: [Image]}", "(0 0 800 600)"},
      {"{components: [Image, Anchors: {area: [0.5, 0, 0.5, 0.5], margin: 10}]}", "(410 10 380 280)"},
      {"{components: [Image, Anchors: {at: BottomRight, size: [100, 50], offset: [-5, -7]}]}", "(695 543 100 50)"},
      {"{components: [Image, Anchors: {at: Top, size: [9000, 50]}]}", "(0 0 800 50)"},
      {"{components: [Image, AspectFitter: {aspect: 2}]}", "(0 100 800 400)"},
      {"{components: [Image, Anchors: {at: Left}, AspectFitter: {mode: HeightControlsWidth, aspect: 2}]}",
       "(0 0 1200 600)"},
      {"{components: [Image: {fillAmount: 0.25, fillFrom: Bottom}]}", "(0 450 800 150)"},
      {"{scale: [-1, 0.5, 1], children: [{components: [Image, Anchors: {at: TopLeft, size: 100}]}]}",
       "(800 150 -100 50)"},
      {"{components: [GridLayout: {columns: 2, spacing: 20, cellSize: [0, 100]}], children: [{components: [Image]},"
       " {name: Spacer}, {active: false, components: [Image]}, {components: [Image]}]}",
       "(0 190 390 100)(0 310 390 100)"},
  };
  for (const auto& [children, quads] : cases) {
    OpenCanvas(children);
    EXPECT_EQ(Quads(), quads) << children;
  }
}

TEST_F(WidgetsTest, FollowsTheScreenAndTheScaler) {
  OpenScene(R"(
    - components: [Canvas: {sortOrder: 1}, CanvasScaler: {referenceResolution: [100, 100], match: 0}]
      children: [components: [Image, Anchors: {at: TopLeft, size: 10}]]
    - components: [Canvas]
      children: [components: [Image, Anchors: {at: TopLeft, size: 10, portrait: [0, 0.5, 1, 0.5]}]]
  )");
  Drive("size 2000 1200");
  RunFrames();
  // The canvas with sort order 1 is drawn last although it stands first in the file. Matching by
  // width, it scales by 2000 / 100 = 20, so a size of 10 becomes 200 pixels.
  EXPECT_EQ(Quads(), "(0 0 20 20)(0 0 200 200)");
  Drive("size 300 1000");
  RunFrames();
  // On an upright screen the portrait area takes over, and its top lies at half of 1000 pixels.
  // The scaler now gives 300 / 100 = 3.
  EXPECT_EQ(Quads(), "(0 500 5 5)(0 0 30 30)");
}

TEST_F(WidgetsTest, AButtonClicksUnlessItIsCoveredOrSwitchedOff) {
  OpenCanvas(R"({components: [Button, Text: {text: GO}], children: [{components: [Image: {catchesPointer: true}]}]},
                {name: Cover, active: false, components: [Image: {catchesPointer: true}]})");
  Button& button = *FindComponent<Button>();
  int clicks = 0;
  button.onClick.Connect([&] { ++clicks; });
  // Runs a frame first, so that the change made just before the call takes effect, and sets the
  // count back to 0 for the next press.
  const auto clicksOfAPress = [&] {
    RunFrames();
    Drive("press GO");
    return std::exchange(clicks, 0);
  };

  EXPECT_EQ(clicksOfAPress(), 1);
  button.interactable = false;
  EXPECT_EQ(clicksOfAPress(), 0);
  button.interactable = true;
  button.SetEnabled(false);
  EXPECT_EQ(clicksOfAPress(), 0);
  button.SetEnabled(true);
  EXPECT_EQ(clicksOfAPress(), 1);
  button.Object().FindChild("../Cover")->SetActive(true);
  EXPECT_EQ(clicksOfAPress(), 0);
}

TEST_F(WidgetsTest, ASliderFollowsADragAndReportsOnlyChanges) {
  OpenCanvas("{components: [Slider: {maxValue: 10, wholeNumbers: true}, Anchors: {size: [400, 40]}]}");
  Slider& slider = *FindComponent<Slider>();
  std::vector<float> values;
  slider.onValueChanged.Connect([&](float value) { values.push_back(value); });

  // The slider covers x from 200 to 600, 40 pixels for each whole value. Touching 400 gives 5, and
  // 403 still rounds to 5, so nothing is reported. The drag goes on outside the slider and ends at
  // 0, while the click at a height of 20 starts outside and changes nothing.
  for (const char* command : {"touch 0 400 300", "touch 0 403 300", "touch 0 20 20", "lift 0", "click 590 20"}) {
    Drive(command);
    RunFrames();
  }
  slider.SetValue(99);
  // NAN has no place in the range and ends as the lowest value, 0, just as 99 was cut to 10.
  slider.SetValue(NAN);
  EXPECT_THAT(values, ElementsAre(5, 0, 10, 0));
}

TEST_F(WidgetsTest, AToggleFlipsOnAClickOfItsCaption) {
  OpenCanvas("{components: [Toggle: {isOn: true}, Text: {text: Southpaw, align: Left}]}");
  Toggle& toggle = *FindComponent<Toggle>();
  std::vector<bool> states;
  toggle.onValueChanged.Connect([&](bool isOn) { states.push_back(isOn); });

  // It is on already, so this must not be reported.
  toggle.SetIsOn(true);
  Drive("press Southpaw");
  Drive("press Southpaw");
  EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(WidgetsTest, AnInputFieldTakesKeysOnlyWhileItIsEdited) {
  OpenCanvas("{components: [InputField: {value: \"z\u00E9\", characterLimit: 3}, Anchors: {size: [400, 40]}]}");
  InputField& field = *FindComponent<InputField>();
  std::vector<std::string> events;
  field.onValueChanged.Connect([&](const std::string& text) { events.push_back(text); });
  field.onEndEdit.Connect([&](const std::string& text) { events.push_back("end " + text); });

  // The first 9 comes before the field is pressed and is lost. Backspace takes the two bytes of
  // the accented letter as one character, 1 and 2 fill the limit of 3, and the 3 is refused
  // without an event. Return ends the edit, so the next 9 is lost too, and a click elsewhere ends
  // the second edit.
  for (const char* command : {"tap 9", "press z", "tap Backspace", "tap 1", "tap 2", "tap 3", "tap Return", "tap 9",
                              "press z", "tap Backspace", "click 5 5"}) {
    Drive(command);
  }
  EXPECT_THAT(events, ElementsAre("z", "z1", "z12", "end z12", "z1", "end z1"));
}

}  // namespace
}  // namespace skyhook
