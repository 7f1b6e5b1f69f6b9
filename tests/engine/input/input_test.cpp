/*
 * Feeds made-up events and driver commands into the input queue, runs frames and checks what game
 * code would read in each. Events wait in the queue until a frame takes them, and a frame may
 * leave some for the next one, so that no press, click or touch phase is lost when several come at
 * once. The tests cover keys, the mouse, fingers, controllers and the named axes built from them.
 * A state is written as three letters for down, held and up.
 */
#include "engine/input/input.h"

#include "engine/input/input_events.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum TouchPhase;

class InputTest : public GameTest {
 protected:
  // Posts the events before the frame runs, so they wait together and the input code decides how
  // many of them this frame takes.
  void Frame(std::initializer_list<Input::Event> events = {}) {
    for (const Input::Event& event : events) Input::Post(event);
    RunFrames();
  }

  // Packs three states into one string, such as "DH-" for a fresh press, so that a failed check
  // shows them together.
  static std::string Flags(bool down, bool held, bool up) {
    return {down ? 'D' : '-', held ? 'H' : '-', up ? 'U' : '-'};
  }
  static std::string StateOf(Key key) { return Flags(Input::KeyDown(key), Input::KeyHeld(key), Input::KeyUp(key)); }
  static std::string Pointer() { return Flags(Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()); }
  static std::string Mouse() { return Flags(Input::MouseDown(), Input::MouseHeld(), Input::MouseUp()); }

  static constexpr Input::MouseButtonChanged kPress{true};
  static constexpr Input::MouseButtonChanged kRelease{false};
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  Drive("down 1");
  // The command has only queued the press. Nothing can be read from it until a frame has run.
  EXPECT_EQ(StateOf(Key::Digit1), "---");
  Frame();
  // Number keys are counted from zero, so index 0 is the key for the digit 1.
  EXPECT_EQ(StateOf(NumberKeyFor(0)), "DH-");
  EXPECT_EQ(Input::TypedText(), "1");
  // A second press without a release in between makes no new edge and types nothing.
  Frame({Input::KeyChanged{Key::Digit1, true}});
  EXPECT_EQ(StateOf(Key::Digit1), "-H-");
  EXPECT_EQ(Input::TypedText(), "");
  Drive("up 1");
  Frame();
  EXPECT_EQ(StateOf(Key::Digit1), "--U");
  Frame();
  EXPECT_EQ(StateOf(Key::Digit1), "---");
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesIsNotLost) {
  Frame({Input::KeyChanged{Key::UpArrow, true}, Input::KeyChanged{Key::UpArrow, false},
         Input::PadChanged{PadControl::a, 1}, Input::PadChanged{PadControl::a, 0}, kPress, kRelease});
  // The key is up again by now, yet this frame reports press, hold and release together and the
  // axes read their full value. Otherwise a tap shorter than a frame would go unseen.
  EXPECT_EQ(StateOf(Key::UpArrow), "DHU");
  EXPECT_EQ(Input::AxisRaw("Vertical"), 1);
  EXPECT_EQ(Input::AxisRaw("Fire1"), 1);
  EXPECT_EQ(Pointer(), "DHU");

  Frame();
  EXPECT_EQ(StateOf(Key::UpArrow), "---");
  EXPECT_EQ(Input::AxisRaw("Vertical"), 0);
  EXPECT_EQ(Input::AxisRaw("Fire1"), 0);
  EXPECT_EQ(Pointer(), "---");
}

TEST_F(InputTest, ClicksThatPileUpEachLandWhereTheyWereMade) {
  // These events take three frames, one for each press. The move to (300, 400) has to wait with
  // the second click, or the first click would be reported there. GUI positions count from the top
  // of a window 720 high, so the first click lies at 720 - 20 = 700.
  Frame({Input::MouseMoved{{10, 20}}, kPress, kRelease, Input::MouseMoved{{300, 400}}, kPress, kRelease, kPress});
  EXPECT_EQ(Pointer(), "DHU");
  EXPECT_EQ(Input::PointerGuiPosition(), Vec2(10, 700));
  Frame();
  EXPECT_EQ(Pointer(), "DHU");
  EXPECT_EQ(Input::PointerPosition(), Vec2(300, 400));
  Frame();
  EXPECT_EQ(Pointer(), "DH-");
}

TEST_F(InputTest, FingerPassesThroughEveryPhaseEvenWhenItsEventsComeAtOnce) {
  // Placing a finger that is already down counts as a move. It waits one frame, so that Began
  // still shows the first position.
  Frame({Input::FingerPlaced{7, {1, 2}}, Input::FingerPlaced{7, {3, 4}}});
  EXPECT_THAT(Input::Touches(), ElementsAre(FieldsAre(7, Began, Vec2(1, 2))));
  Frame();
  EXPECT_THAT(Input::Touches(), ElementsAre(FieldsAre(7, Moved, Vec2(3, 4))));
  Frame();
  EXPECT_THAT(Input::Touches(), ElementsAre(FieldsAre(7, Stationary, Vec2(3, 4))));

  // The finger goes up, down and up again in one batch, and the loop below sees one phase in each
  // frame. Lifting finger 99, which was never placed, adds nothing.
  Frame({Input::FingerLifted{7}, Input::FingerPlaced{7, {3, 4}}, Input::FingerLifted{7}, Input::FingerLifted{99}});
  for (TouchPhase phase : {Ended, Began, Ended}) {
    EXPECT_THAT(Input::Touches(), ElementsAre(FieldsAre(7, phase, Vec2(3, 4))));
    Frame();
  }
  EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryPointer) {
  Drive("touch 1 100 200");
  Drive("touch 2 500 600");
  Frame();
  EXPECT_EQ(Pointer(), "DH-");
  // Touch commands count from the top, so 200 turns into 720 - 200 = 520.
  EXPECT_EQ(Input::PointerPosition(), Vec2(100, 520));
  EXPECT_FALSE(Input::PointerHovers());
  EXPECT_EQ(Mouse(), "---");

  // The second finger stays down and moves but does not take over. The pointer goes up where the
  // first finger was, and then rests.
  Drive("lift 1");
  Drive("touch 2 510 600");
  Frame();
  EXPECT_EQ(Pointer(), "--U");
  EXPECT_EQ(Input::PointerGuiPosition(), Vec2(100, 200));
  Frame();
  EXPECT_EQ(Pointer(), "---");
}

TEST_F(InputTest, UnderTheTouchFlavourTheMouseIsAFingerAndNoMouse) {
  Launch("--flavour touch");
  Frame({Input::MouseMoved{{10, 20}}});
  EXPECT_THAT(Input::Touches(), IsEmpty());
  EXPECT_FALSE(Input::PointerHovers());

  Frame({kPress});
  EXPECT_THAT(Input::Touches(), ElementsAre(FieldsAre(testing::_, Began, Vec2(10, 20))));
  EXPECT_EQ(Pointer(), "DH-");
  EXPECT_EQ(Mouse(), "---");

  // The move comes before the release in the queue, so the touch ends at the new position within
  // the same frame.
  Frame({Input::MouseMoved{{30, 40}}, kRelease});
  EXPECT_THAT(Input::Touches(), ElementsAre(FieldsAre(testing::_, Ended, Vec2(30, 40))));
  EXPECT_EQ(Pointer(), "--U");
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 40));
}

TEST_F(InputTest, StickHasADeadZoneAndStillReachesItsFullRange) {
  // The dead zone is 0.3 and the rest is stretched to the full range: (0.65 - 0.3) / 0.7 = 0.5.
  // The sign is turned round for this axis. Axis and AxisRaw agree because a stick is not eased as
  // a key is.
  const std::pair<float, float> cases[] = {{0.29f, 0}, {-0.29f, 0}, {-0.65f, 0.5f}, {-1, 1}, {1, -1}};
  for (const auto& [stick, axis] : cases) {
    Frame({Input::PadChanged{PadControl::lefty, stick}});
    EXPECT_NEAR(Input::AxisRaw("Vertical"), axis, 1e-5f) << stick;
    EXPECT_NEAR(Input::Axis("Vertical"), axis, 1e-5f) << stick;
  }
}

TEST_F(InputTest, SmoothedAxisEasesKeysEvenWhilePausedAndTurnsRoundFromRest) {
  Clock::SetTimeScale(0);
  Drive("down RightArrow");
  // Ten frames of 0.05 give 0.5, although game time stands still.
  RunFrames(10);
  EXPECT_EQ(Input::AxisRaw("Horizontal"), 1);
  EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 1e-4f);

  Drive("up RightArrow");
  Drive("down LeftArrow");
  RunFrames(1);
  // The opposite key starts from zero. Easing down from 0.5 would still read 0.45 after one frame.
  EXPECT_NEAR(Input::Axis("Horizontal"), -0.05f, 1e-4f);
}

TEST_F(InputTest, EachAxisAnswersToItsOwnKeysAndControlsOnly) {
  struct Case {
    Input::Event press;
    Input::Event release;
    const char* axis;
    float value;
  };
  // The trigger's value fits a dead zone of 0.05: (0.525 - 0.05) / 0.95 = 0.5.
  const Case cases[] = {
      {Input::PadChanged{PadControl::back, 1}, Input::PadChanged{PadControl::back, 0}, "Jump", 1},
      {Input::PadChanged{PadControl::dpright, 1}, Input::PadChanged{PadControl::dpright, 0}, "Joy5", -1},
      {Input::PadChanged{PadControl::righttrigger, 0.525f}, Input::PadChanged{PadControl::righttrigger, 0}, "Joy8",
       0.5f},
      {Input::KeyChanged{Key::LeftControl, true}, Input::KeyChanged{Key::LeftControl, false}, "Fire2", 1},
      {Input::KeyChanged{Key::DownArrow, true}, Input::KeyChanged{Key::DownArrow, false}, "Vertical", -1},
  };
  for (const Case& pressed : cases) {
    Frame({pressed.press});
    // Reading the whole table for each press shows a control that also moves another axis. The
    // release afterwards matters, since a held control would spoil the next round.
    for (const Case& other : cases) {
      const float expected = std::string_view(other.axis) == pressed.axis ? pressed.value : 0;
      EXPECT_NEAR(Input::AxisRaw(other.axis), expected, 1e-5f) << pressed.axis << " pressed, " << other.axis << " read";
    }
    Frame({pressed.release});
  }
}

TEST_F(InputTest, PulledOutControllerReturnsToRestAndLeavesTheOthersAlone) {
  // The last number tells the controllers apart. The full push on 5 wins over the -0.5 from 6
  // instead of adding up to 0.5. The value for 6 fits a dead zone of 0.2: (0.6 - 0.2) / 0.8 = 0.5.
  Frame({Input::PadChanged{PadControl::leftx, 1, 5}, Input::PadChanged{PadControl::a, 1, 5},
         Input::PadChanged{PadControl::leftx, -0.6f, 6}});
  EXPECT_EQ(Input::AxisRaw("Horizontal"), 1);
  Frame({Input::PadRemoved{5}});
  EXPECT_NEAR(Input::AxisRaw("Horizontal"), -0.5f, 1e-5f);
  EXPECT_EQ(Input::AxisRaw("Fire1"), 0);
}

TEST_F(InputTest, MouseAxesGiveOneFramesTravelAndNoJumpOnEntering) {
  // The first position has no earlier one to be measured from, so it counts as no travel.
  Frame({Input::MouseMoved{{600, 300}}});
  EXPECT_EQ(Input::Axis("Mouse X"), 0);
  Frame({Input::MouseMoved{{610, 290}}});
  EXPECT_GT(Input::Axis("Mouse X"), 0);
  EXPECT_LT(Input::Axis("Mouse Y"), 0);
  Frame({Input::MouseLeftWindow{}});
  EXPECT_EQ(Input::Axis("Mouse X"), 0);
  EXPECT_FALSE(Input::PointerHovers());
}

TEST_F(InputTest, UnknownNamesAndValuesAreRefused) {
  EXPECT_THROW(Input::AxisRaw("Sideways"), std::invalid_argument);
  // Unknown names, missing numbers, a value beyond the range and one that is not a number all have
  // to raise an error instead of being skipped.
  for (const char* command : {"tap Enter", "down None", "pad z 1", "pad a 2", "pad a", "touch 1 5", "click 5 nan"}) {
    EXPECT_THROW(Drive(command), std::runtime_error) << command;
  }
}

}  // namespace
}  // namespace skyhook
