/*
 * Draws a half-transparent finger picture, once or twice per pass, at a place worked out from the
 * current gesture and the seconds since it began. Perform restarts that clock and OnFrame advances
 * it; no position is kept between frames. The single finger moves in fractions of the screen,
 * while the thumbs start from the button positions in SkyhookUIButtons.
 */
#include "rescue/scenes/tutorial_hands.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

// The one finger, in fractions of the screen.
constexpr float kFingerCenter = 0.45f;
constexpr float kFingerSweep = 0.4f;  ///< to either side, at a screen's width a second
constexpr float kFingerOff = 1.3f;
constexpr float kFingerHigh = 0.77f;
constexpr float kFingerMid = 0.85f;
constexpr float kFingerLow = 0.94f;

// The thumbs, in fractions of the screen's width.
constexpr float kThumbsOff = 0.5f;
constexpr float kThumbPress = 0.04f;

constexpr float kBeatSeconds = 0.4f;
constexpr float kHandTiltDegrees = 25;

void DrawFinger(Vec2 tip, bool leftHand) {
  const float width = 0.2f * MR::MINAXIS();
  // The tip is both the pivot and the middle of the picture's top edge, so tilting the hand leaves
  // it pointing at the same spot.
  Gui::RotateAround(leftHand ? kHandTiltDegrees : -kHandTiltDegrees, tip);
  Gui::DrawTexture({tip.x - width / 2, tip.y, width, 2 * width}, LAZY::t2d_finger1());
  Gui::ResetMatrix();
}

}  // namespace

void TutorialHands::Perform(Gesture gesture) {
  gesture_ = gesture;
  seconds_ = 0;
}

void TutorialHands::OnFrame() { seconds_ += Clock::DeltaTime(); }

void TutorialHands::OnGui() {
  constexpr int kOverTheControls = -1;
  Gui::SetDepth(kOverTheControls);
  Gui::SetTint(kWhite.WithAlpha(0.5f));
  oneFinger ? DrawFinger(FingerTip(), false) : DrawThumbs();
}

float TutorialHands::Withdrawal() const {
  // Clamped, so after Leave the hand stays away until another gesture begins.
  const float slid = Clamp01(seconds_ / kSlideSeconds);
  if (gesture_ == Gesture::Enter) return 1 - slid;
  return gesture_ == Gesture::Leave ? slid : 0;
}

Vec2 TutorialHands::FingerTip() const {
  Vec2 tip(kFingerCenter, Lerp(kFingerMid, kFingerOff, Withdrawal()));
  // The shift by one sweep makes the finger start at the centre: x is 0.45 at 0 s, 0.85 at 0.4 s
  // and 0.05 at 1.2 s.
  if (gesture_ == Gesture::OneFingerLeftRight)
    tip.x += PingPong(seconds_ + kFingerSweep, 2 * kFingerSweep) - kFingerSweep;
  if (gesture_ == Gesture::OneFingerUpDown) tip.y = Lerp(kFingerHigh, kFingerLow, PingPong(seconds_, 1));
  return tip * Screen::Size();
}

void TutorialHands::DrawThumbs() const {
  const int beat = static_cast<int>(seconds_ / kBeatSeconds);
  const bool onCenter = gesture_ == Gesture::ThumbOnCenter;
  const bool bothPress = (gesture_ == Gesture::ThumbsTogether || onCenter) && beat % 2 == 0;
  // In turn means a round of three beats: left, right, then neither. At 0.5 s the beat is 1, so
  // the right thumb presses.
  const bool leftPresses = bothPress || (gesture_ == Gesture::ThumbsInTurn && beat % 3 == 0);
  const bool rightPresses = bothPress || (gesture_ == Gesture::ThumbsInTurn && beat % 3 == 1);

  const float outwards = Withdrawal() * kThumbsOff * Screen::Size().x;
  const float press = kThumbPress * Screen::Size().x;
  // The center button takes one thumb only, and the right one plays it.
  if (!onCenter) DrawFinger(SkyhookUIButtons::V2LeftButton + Vec2(-outwards, leftPresses ? press : 0), true);
  const Vec2 rightButton = onCenter ? SkyhookUIButtons::V2CenterButton : SkyhookUIButtons::V2RightButton;
  DrawFinger(rightButton + Vec2(outwards, rightPresses ? press : 0), false);
}

}  // namespace skyhook
