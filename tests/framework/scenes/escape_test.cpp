/*
 * Drives the escape control by key, mouse, finger and gamepad and checks the two ways it works:
 * with confirmation it first pauses and leaves on a second input, without it it leaves at once.
 * Tests open a scene holding the control, send inputs, and then look at the clock and the open
 * scenes. The last test covers the pause on lost focus, which shares the same clock.
 */
#include "framework/scenes/escape.h"

#include "engine/gui/draw_list.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/focus_watcher_pauser.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

class EscapeTest : public GameTest {
 protected:
  // Opens a fresh scene with one Escape and a target to leave for. Three frames pass because the
  // icon stays hidden for two after enabling, so a click is possible on return. The reference is
  // good for as long as that scene stays open.
  Escape& Open(bool needConfirmation) {
    AddData("Scenes/target.scene.yaml", "[]");
    OpenScene(fmt::format("- components: [{{Escape: {{WhereTo: target, NeedConfirmation: {}}}}}]", needConfirmation));
    RunFrames(3);
    return *FindComponent<Escape>();
  }

  // Press and release each get a frame of their own, so the next tap counts as a new press.
  void TapPad(const std::string& button) {
    for (const char* value : {"1", "0"}) {
      Drive(fmt::format("pad {} {}", button, value));
      RunFrames();
    }
  }

  void ClickIcon(const Escape& escape) {
    Drive(fmt::format("click {} {}", escape.r.Center().x, escape.r.Center().y));
    RunFrames();
  }

  // Leaving must also restart time, so arriving in the target with the clock still stopped does
  // not count.
  static bool HasLeft() { return Scenes::IsOpen("target") && Clock::TimeScale() == 1; }
};

TEST_F(EscapeTest, InPlayTheKeyTogglesThePauseAndOnlyAPauseCanQuit) {
  for (const char* confirm : {"tap Y", "tap Q"}) {
    Open(true);
    // Before any pause the confirming key must do nothing; the same key quits at the end of the
    // round.
    Drive(confirm);
    EXPECT_FALSE(HasLeft());
    Drive("tap Escape");
    EXPECT_TRUE(Clock::IsPaused());
    Drive("tap Escape");
    EXPECT_FALSE(Clock::IsPaused());
    Drive("tap Escape");
    Drive("tap Return");
    EXPECT_FALSE(HasLeft());
    Drive(confirm);
    EXPECT_TRUE(HasLeft());
  }
}

TEST_F(EscapeTest, AMenuIsLeftAtOnceByKeyOrIcon) {
  Open(false);
  Drive("tap Escape");
  EXPECT_TRUE(HasLeft());
  ClickIcon(Open(false));
  EXPECT_TRUE(HasLeft());
}

TEST_F(EscapeTest, AFingerPausesAndThenQuitsInTheSameCorner) {
  Launch("--flavour touch --size 720x1280");
  const Escape& escape = Open(true);
  ClickIcon(escape);
  EXPECT_TRUE(Clock::IsPaused() && DrawList::FindText("QUIT"));
  ClickIcon(escape);
  EXPECT_TRUE(HasLeft());
}

TEST_F(EscapeTest, TheControllersSecondButtonGoesBackButNeverPauses) {
  Launch("--flavour tv");
  Open(true);
  // In play this button is ignored, in a pause it resumes, and without confirmation, as below, it
  // leaves the scene.
  TapPad("b");
  EXPECT_FALSE(Clock::IsPaused());
  TapPad("y");
  EXPECT_TRUE(Clock::IsPaused());
  TapPad("b");
  EXPECT_FALSE(Clock::IsPaused());
  TapPad("y");
  TapPad("a");
  EXPECT_TRUE(HasLeft());

  Open(false);
  TapPad("b");
  EXPECT_TRUE(HasLeft());
}

TEST_F(EscapeTest, AHandlerThatTakesOverKeepsTheSceneAndThePause) {
  // Returning true claims the escape, so the confirming key that follows neither leaves nor
  // resumes.
  Open(true).OnEscape = [] { return true; };
  Drive("tap Escape");
  Drive("tap Y");
  EXPECT_TRUE(Scenes::IsOpen("fixture") && Clock::IsPaused());
}

TEST_F(EscapeTest, TheIconWaitsTwoFramesAfterEachEnabling) {
  Escape& escape = Open(true);
  // Switching off and on with no frame in between still starts the wait again.
  escape.SetEnabled(false);
  escape.SetEnabled(true);
  RunFrames(2);
  EXPECT_FALSE(DrawList::FindText("(Esc)"));
  RunFrames();
  EXPECT_TRUE(DrawList::FindText("(Esc)"));
}

TEST_F(EscapeTest, AFlightStaysPausedWhenTheFocusComesBack) {
  FocusWatcherPauser::Create();
  Application::SetFocused(false);
  EXPECT_TRUE(Clock::IsPaused());
  Application::SetFocused(true);
  EXPECT_TRUE(Clock::IsPaused());
  // Regaining focus does not resume; time runs again once another scene has been opened.
  Open(false);
  EXPECT_FALSE(Clock::IsPaused());
}

}  // namespace
}  // namespace skyhook
