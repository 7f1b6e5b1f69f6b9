/*
 * Turns one finger at a time into a stick deflection. Each frame zeroes the outputs, follows the
 * touches and then adds the named axes. Grab records the finger and its starting point, against
 * which MoveStick measures until the finger lifts. The ring rectangles moved on the way are what
 * OnGui draws during the hold.
 */
#include "framework/input/va_button.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "framework/gui/our_styles.h"
#include "framework/input/micro_touch.h"

namespace skyhook {
namespace {

constexpr float kDefaultMinMagnitude = 0.2f;
constexpr double kTapSeconds = 0.2;
constexpr int kLabelSize = 10;

// As fractions of the screen's height.
constexpr float kRingSide = 0.2f;
constexpr float kFingerRingSide = 0.14f;

float OverlayValue(const std::string& axis) { return axis.empty() ? 0 : Input::Axis(axis); }

}  // namespace

std::string VAButton::ToString() const {
  return Format("[VAB:{0}", fingerDown) + (fingerDown ? Format(":{0:0.000}", Length(outputRaw)) : "") + "]";
}

void VAButton::OnStart() {
  if (minMagnitude == 0) minMagnitude = kDefaultMinMagnitude;
  t2d_button_ring_ = Resources::Load<Texture>("Textures/uibuttons/20130926_button_ring");

  const float height = Screen::Size().y;
  r_button_ring_ = {0, 0, kRingSide * height, kRingSide * height};
  r_button_finger_ = {0, 0, kFingerRingSide * height, kFingerRingSide * height};
  // On a screen 1000 pixels high the finger's ring is 140 wide, so 70 pixels of travel deflect by
  // 1.
  deflectionRadius_ = r_button_finger_.width / 2;
}

void VAButton::OnFrame() {
  // Comes before the pause check, so the owner reads no deflection during a pause.
  output = outputRaw = kZero;
  if (Clock::IsPaused()) return;
  FollowTouches();
  OverlayAxes();
}

void VAButton::FollowTouches() {
  bool stillHeld = false;
  for (const MicroTouch& touch : MicroTouch::GatherMicroTouches()) {
    const Vec2 point = touch.GuiPosition();
    // A touch that grabs here also passes the next test, so it is followed in the same frame.
    if (!fingerDown && touch.phase == TouchPhase::Began && r_downable_.Contains(point)) Grab(touch.fingerId, point);
    if (!fingerDown || touch.fingerId != fingerId_) continue;

    if (touch.IsOver()) {
      if (Clock::PreciseTime() - beganTime_ < kTapSeconds) detectedTap = true;
    } else {
      MoveStick(point);
      MoveFingerRing(point);
      stillHeld = true;
    }
  }
  // Written only after the loop, so no other touch can grab in the frame of the release. A finger
  // that vanishes from the list without an Ended phase is let go here too.
  fingerDown = stillHeld;
}

void VAButton::Grab(int fingerId, Vec2 point) {
  fingerDown = true;
  fingerId_ = fingerId;
  v2down_ = point;
  beganTime_ = Clock::PreciseTime();
  r_button_ring_ = Rect::Around(point, r_button_ring_.Size());
}

void VAButton::MoveStick(Vec2 point) {
  // GUI y grows downwards, so its difference is reversed. With a radius of 70, a finger 35 pixels
  // right of the grab and 70 above it gives (0.5, 1).
  Vec2 deflection = Vec2(point.x - v2down_.x, v2down_.y - point.y) / deflectionRadius_;
  // Shorter deflections keep their length, and a zero vector never reaches the division by its
  // length.
  if (doNormalize && Length(deflection) >= 1) deflection = Normalized(deflection);
  if (doClamp) deflection = glm::clamp(deflection, -1.0f, 1.0f);
  outputRaw = Vec3(deflection, 0);
  // The dead zone cuts without rescaling: at 0.2, a length of 0.19 gives zero and 0.21 stays 0.21.
  output = Length(deflection) > minMagnitude ? outputRaw : kZero;
}

void VAButton::MoveFingerRing(Vec2 point) {
  if (constrainFingerCenterWithinRing) {
    // Limits the drawn ring's centre to the rectangle around the outer ring; the deflection still
    // follows the real finger.
    point = glm::clamp(point, r_button_ring_.Position(), r_button_ring_.Position() + r_button_ring_.Size());
  }
  r_button_finger_ = Rect::Around(point, r_button_finger_.Size());
}

void VAButton::OverlayAxes() {
  const Vec3 overlay(OverlayValue(InputAxisOverlayX), OverlayValue(InputAxisOverlayY), 0);
  // Added after the clamping and the dead zone, so the sums can exceed 1 and small axis values
  // reach both outputs.
  outputRaw += overlay;
  output += overlay;
}

void VAButton::OnGui() {
  if (Clock::IsPaused()) return;
  if (!fingerDown) return DrawIdle();
  Gui::SetTint(buttonColor);
  Gui::DrawTexture(r_button_ring_, t2d_button_ring_);
  Gui::DrawTexture(r_button_finger_, t2d_button_ring_);
}

void VAButton::DrawIdle() const {
  if (!label.empty()) {
    Gui::SetTint(labelColor);
    Gui::Label(r_label, label, OurStyles::LABELCJ(kLabelSize));
  }
  Gui::SetTint(t2d_color);
  Gui::DrawTexture(r_t2d_static, t2d_static);
}

}  // namespace skyhook
