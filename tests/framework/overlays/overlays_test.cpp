/*
 * Checks messages and dimming that are drawn over the game. The tests create a toast or ask for
 * the dimmer, advance the clock and then read positions or colours from what was drawn in the last
 * frame. Positions refer to a screen of 1280 by 720 unless a test turns it, and y grows downwards.
 */
#include "engine/gui/draw_list.h"
#include "engine/platform/screen.h"
#include "framework/overlays/gui_dimmer.h"
#include "framework/overlays/overlay_error_message.h"
#include "framework/overlays/sliding_message.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using ToastTest = GameTest;

// Throws when the text is not on screen, so a missing message fails the test at this point.
Rect BoundsOf(std::string_view text) { return DrawList::FindText(text).value().bounds; }

TEST_F(ToastTest, SlidesInDwellsAndSlidesOut) {
  const Ref<SlidingMessage> toast = SlidingMessage::CreateGood("Saved");
  RunSeconds(0.25f);
  // 504 is 0.7 * 720, the panel's width. After a quarter of a second the toast is still a quarter
  // of that to the right of the centre, as it comes in from the right.
  EXPECT_NEAR(BoundsOf("Saved").Center().x, 640 + 504 / 4, 3);
  RunSeconds(1.2f);
  EXPECT_NEAR(BoundsOf("Saved").Center().x, 640, 3);
  // 1.9 seconds after its creation the toast is on its way out to the left, and at 2.1 it is gone.
  RunSeconds(0.45f);
  EXPECT_LT(BoundsOf("Saved").Center().x, 440);
  RunSeconds(0.2f);
  EXPECT_FALSE(toast);
}

TEST_F(ToastTest, ThreeRowsAreTakenInTurnUnlessPinned) {
  for (const char* text : {"One", "Two", "Three", "Four"}) SlidingMessage::Create(text);
  SlidingMessage::Create("Pinned").SetYPosition(300);
  RunSeconds(1);
  EXPECT_NEAR(BoundsOf("Two").y - BoundsOf("One").y, 36, 1);
  EXPECT_NEAR(BoundsOf("Three").y - BoundsOf("One").y, 72, 1);
  // There are three rows, so the fourth message starts again at the first.
  EXPECT_EQ(BoundsOf("Four").y, BoundsOf("One").y);
  EXPECT_NEAR(BoundsOf("Pinned").Center().y, 300, 8);
}

TEST_F(ToastTest, WaitsOutOfSightWhilePaused) {
  Clock::SetTimeScale(0);
  SlidingMessage::Create("Later");
  // Longer than a toast's whole life, so one that used up its time while paused would not be seen
  // afterwards.
  RunSeconds(3);
  EXPECT_FALSE(DrawList::FindText("Later"));
  Clock::SetTimeScale(1);
  RunFrames();
  EXPECT_GT(BoundsOf("Later").Center().x, 1000);
}

TEST_F(ToastTest, OneWithoutEndOutlivesScenesAndFitsATurnedScreen) {
  // A negative dwell time means no end.
  SlidingMessage::Create("A long announcement that a narrow screen has no room for").SetDwellTime(-1);
  OpenScene("[]");
  Screen::SetSize(720, 1280);
  RunSeconds(5);
  EXPECT_GT(BoundsOf("announcement").x, 0);
  EXPECT_LT(BoundsOf("announcement").XMax(), 720);
}

using OverlayTest = GameTest;

TEST_F(OverlayTest, TheDimmerFadesInWhileAskedForAndThenGoesAtOnce) {
  const auto darknessOfNextFrame = [&] {
    RunFrames();
    // The frame has to run first, because only then do the quads show the effect of the last Dim
    // call. No quad counts as no darkness.
    return Overlay::Quads().empty() ? 0 : Overlay::Quads().front().color.a;
  };
  // The second round shows that a new scene starts from nothing again.
  for (int scene = 0; scene < 2; ++scene) {
    OpenScene("[]");
    for (const float darkness : {0.15f, 0.3f, 0.45f, 0.6f, 0.6f}) {
      GUIDimmer::Dim();
      EXPECT_FLOAT_EQ(darknessOfNextFrame(), darkness);
    }
    // One frame without a request is still dark, and the next one has no dimmer at all. While
    // requests last, each adds 0.15 up to a limit of 0.6.
    EXPECT_FLOAT_EQ(darknessOfNextFrame(), 0.6f);
    EXPECT_EQ(darknessOfNextFrame(), 0);
  }
}

TEST_F(OverlayTest, TheErrorShowsItsDetailBelowTheCaption) {
  OverlayErrorMessage::Attach("No such level");
  RunFrames();
  EXPECT_GT(BoundsOf("No such level").y, BoundsOf("Sorry Houston, we have a problem.").YMax());
}

}  // namespace
}  // namespace skyhook
