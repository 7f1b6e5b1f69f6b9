/*
 * Checks how keys, pad buttons, sticks and triggers turn into the game's own queries. Tests launch
 * a flavour where the result depends on it, send a device command, run a few frames and then ask
 * the MyInput instance or a Counter. A command stays in force until another one changes the same
 * control, so later steps often build on what is already held. The flavour and the menu or combat
 * mode decide which bindings count.
 */
#include "framework/input/my_input.h"

#include "cubby/cbm.h"
#include "framework/input/my_layers.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using Query = bool (MyInput::*)() const;

/// Counts the frames in which a query holds, asking from where the game asks.
class Counter : public Component {
 public:
  Query query = nullptr;
  int frames = 0;

 private:
  // Adds 1 in each frame in which the query holds. The instance is looked up anew each time rather
  // than stored.
  void OnFrame() override { frames += (*MyInput::Instance().*query)(); }
};

class MyInputTest : public GameTest {
 protected:
  static Counter& Count(Query query) {
    Counter& counter = SceneObject::Create("counter").AddComponent<Counter>();
    // Must be set before the next frame runs, because OnFrame calls through the pointer without a
    // check.
    counter.query = query;
    return counter;
  }

  void Hold(const std::string& command) {
    Drive(command);
    // Three frames, so that an edge that lasted longer than one frame would be counted too often.
    RunFrames(3);
  }
};

TEST_F(MyInputTest, EveryEdgeIsSeenOncePerPressByEveryCallerEvenInTheFirstFrame) {
  const struct {
    Query edge;
    std::string press, release;
  } cases[] = {{&MyInput::AxisY1GoUp, "pad lefty -0.8", "pad lefty -0.6"},
               {&MyInput::AxisY1GoDown, "pad dpdown 1", "pad dpdown 0"},
               {&MyInput::AxisX1GoLeft, "pad dpleft 1", "pad dpleft 0"},
               {&MyInput::AxisX1GoRight, "down RightArrow", "up RightArrow"},
               {&MyInput::AcceptButtonDown, "pad a 1", "pad a 0"},
               {&MyInput::AcceptButtonDown, "down Return", "up Return"},
               {&MyInput::Button2Down, "pad b 1", "pad b 0"},
               {&MyInput::Button2Down, "down LeftControl", "up LeftControl"},
               {&MyInput::Button3Down, "pad x 1", "pad x 0"},
               {&MyInput::EscapeButtonDown, "pad back 1", "pad back 0"},
               {&MyInput::EscapeButtonDown, "down Escape", "up Escape"},
               {&MyInput::LTriggerDown, "pad lefttrigger 0.3", "pad lefttrigger 0.2"},
               {&MyInput::RTriggerDown, "pad righttrigger 0.3", "pad righttrigger 0.2"}};
  for (const auto& [edge, press, release] : cases) {
    Launch("--flavour tv");
    const Counter& first = Count(edge);
    const Counter& second = Count(edge);
    // Press, release and press again make two edges. No frame runs between the launch and the
    // first press, so that press falls in the first frame. The weaker values in the table count as
    // a release: -0.6 lets go of what -0.8 pressed, and 0.2 of what 0.3 pressed. Two counters show
    // that asking does not use the edge up.
    for (const std::string& command : {press, release, press}) Hold(command);
    EXPECT_EQ(first.frames, 2) << press;
    EXPECT_EQ(second.frames, 2) << press;
  }
}

TEST_F(MyInputTest, ButtonsCountOnTheControllerFlavourOnly) {
  Launch("--flavour touch");
  for (const char* command : {"pad a 1", "pad b 1", "pad x 1", "pad y 1"}) Hold(command);
  const MyInput& input = *MyInput::Instance();
  // All four buttons are still held here, yet only FaultAck sees a press.
  EXPECT_FALSE(input.Button1() || input.Button2() || input.Button3() || input.Button4());
  EXPECT_TRUE(input.FaultAck());
}

TEST_F(MyInputTest, SecondAcceptBindingCountsInTheMenusOnly) {
  Launch("--flavour tv");
  MyInput& input = *MyInput::Instance();
  Hold("pad leftstick 1");
  EXPECT_TRUE(input.Button1());
  input.SetInputGameMode(MyInput::InputGameMode::PLAYING_COMBAT_MODE);
  // No frame is run after the change of mode, so it has to take effect at once.
  EXPECT_FALSE(input.Button1());

  Hold("pad leftstick 0.3");
  // In combat 0.3 on the a button alone is too little. In the menus the stick button, also at 0.3,
  // is added and the two together are enough.
  Hold("pad a 0.3");
  EXPECT_FALSE(input.Button1());
  input.SetInputGameModeToMenus();
  EXPECT_TRUE(input.Button1());
}

TEST_F(MyInputTest, StrongerOfStickAndDpadWinsAndATieGoesToTheDpad) {
  Hold("pad leftx 1");
  // The stick is still fully right, so 0.6 to the left loses against it; at 1 both are equally
  // strong and the pad's direction wins.
  Hold("pad dpleft 0.6");
  EXPECT_EQ(MyInput::Instance()->AxisX1(), 1);
  Hold("pad dpleft 1");
  EXPECT_EQ(MyInput::Instance()->AxisX1(), -1);
}

TEST_F(MyInputTest, FlightControlsFireTheirOwnEngineAndNeverPause) {
  // Controls on the right shoulder fire the left engine and the other way round, and the two
  // sticks work in opposite senses. A trigger already fires at 0.2, a value at which the trigger
  // edges above count it as released.
  const struct {
    std::string command;
    bool left, right;
  } cases[] = {{"pad rightshoulder 1", true, false}, {"pad righttrigger 0.2", true, false},
               {"pad paddle1 1", true, false},       {"pad lefty -1", true, false},
               {"pad righty 1", true, false},        {"pad leftshoulder 1", false, true},
               {"pad lefttrigger 0.2", false, true}, {"pad paddle2 1", false, true},
               {"pad lefty 1", false, true},         {"pad righty -1", false, true},
               {"pad lefty 0.35", false, false},     {"pad righttrigger 0.1", false, false},
               {"down LeftArrow", false, false},     {"down Space", false, false}};
  for (const auto& [command, left, right] : cases) {
    Launch("--flavour tv");
    Hold(command);
    EXPECT_EQ(MyInput::Instance()->EngineLeft(), left) << command;
    EXPECT_EQ(MyInput::Instance()->EngineRight(), right) << command;
    EXPECT_FALSE(MyInput::Instance()->Button4()) << command;
  }
}

TEST_F(MyInputTest, ShimWritesItsTextWhenItsButtonGoesDown) {
  Launch("--flavour tv");
  OpenScene(R"(
- components: [MyInputCBButtonShim: {ButtonToObserve: ACCEPT}]
- components: [MyInputCBButtonShim: {ButtonToObserve: BUTTON2, Output: Back}]
- components: [MyInputCBButtonShim: {ButtonToObserve: BUTTON2, Output: '3', cubby: Mainmenu3LastChoice}]
- {name: ButtonPlay, components: [Button, MyInputCBButtonShim: {Output: unused}]}
)");
  // The handler shares ownership of the list, so the list stays alive for as long as the
  // connection does, even past the end of this test.
  const auto intents = std::make_shared<std::vector<std::string>>();
  CBM::UserIntent().OnChanged.Connect([intents](Cubby& cell) { intents->push_back(cell.Value()); });
  for (const char* command : {"down Return", "pad b 1", "pad a 1"}) Hold(command);
  // Without an Output the shim writes the name of the button it observes, and on a Button it
  // writes the object's name, whatever its Output says. The shim with a cubby of its own leaves no
  // trace in this list. Return is still held when the pad's button goes down, which counts as a
  // new press all the same.
  EXPECT_THAT(*intents, ElementsAre("ACCEPT", "Back", "ACCEPT", "ButtonPlay"));
  EXPECT_EQ(CBM::Mainmenu3LastChoice().iValue(), 3);
}

TEST_F(MyInputTest, NamedLayersExist) {
  for (Layer layer : {MyLayers::Shadowable(), MyLayers::Player(), MyLayers::Flarepoint(), MyLayers::Terrain()}) {
    // A default Layer equals none of the named ones.
    EXPECT_NE(layer, Layer());
  }
}

}  // namespace
}  // namespace skyhook
