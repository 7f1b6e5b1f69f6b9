/*
 * Turns a drag that begins near the ship into a camera offset, which fades once the drag ends.
 * Mouse and finger both go through `Drag`, and the flag and offset are static so that the camera
 * can read them.
 */
#include "rescue/camera/look_away.h"

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/gui/mr.h"
#include "framework/pictures/lazy.h"
#include "rescue/controls/skyhook_ui_buttons.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

// In fractions of the screen's shorter side.
constexpr float kGrabRadius = 0.25f;
constexpr float kMarkSide = 0.15f;

constexpr float kOffsetPerScreenWidth = 32;
constexpr float kOffsetKeptPerFrame = 0.5f;

/// The only finger on the screen, unless it is leaving.
const Touch* LoneFinger() {
  // A second finger leaves no lone one, which ends a touch drag.
  if (Input::Touches().size() != 1) return nullptr;
  const Touch& touch = Input::Touches().front();
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled ? nullptr : &touch;
}

bool IsNearShip(Vec2 pointer) {
  const Vec3 ship = Camera::Main()->WorldToScreenPoint(STATE::goPlayer->Position());
  return Distance({pointer, 0}, ship) < kGrabRadius * MR::MINAXIS();
}

void DrawMark(Vec2 pointer) {
  // Pointer positions count up from the bottom and GUI positions down from the top: on a screen
  // 1000 high, 200 becomes 800.
  const Vec2 center{pointer.x, Screen::Size().y - pointer.y};
  Gui::DrawTexture(Rect::Around(center, Vec2(kMarkSide * MR::MINAXIS())), LAZY::t2d_button());
}

}  // namespace

void LookAway::InitWave() { SceneObject::Create("LookAway").AddComponent<LookAway>(); }

void LookAway::OnCreate() {
  IsLookingAway = false;
  LookAwayOffset = kZero;
}

void LookAway::OnFrame() {
  // In a pause the pointer belongs to the overlay, whose buttons lie over the ship.
  if (!STATE::goPlayer || Clock::IsPaused()) {
    // The offset is left as it stands, and fades only when frames get past this check again.
    IsLookingAway = false;
    return;
  }

  bool dragging = !Application::IsHandheld() && Input::MouseHeld() && Drag(Input::MousePosition(), Input::MouseDown());
  if (const Touch* finger = LoneFinger()) dragging |= Drag(finger->position, finger->phase == TouchPhase::Began);

  // Until here the flag holds the last frame's answer, by which `Drag` knows a drag that is under
  // way.
  IsLookingAway = dragging;
  if (dragging) {
    STATE::SetMissionTimerRunning(true);
  } else {
    LookAwayOffset *= kOffsetKeptPerFrame;
  }
}

bool LookAway::Drag(Vec2 pointer, bool newlyPressed) {
  if (newlyPressed && IsNearShip(pointer)) {
    IsLookingAway = true;
    dragStart_ = dragNow_ = pointer;
  }
  // A press that began elsewhere does not become a drag by sliding over the ship.
  if (!IsLookingAway) return false;

  // On a screen 1000 wide, 250 pixels add 250 * 32 / 1000 = 8 units.
  LookAwayOffset += Vec3(pointer - dragNow_, 0) * (kOffsetPerScreenWidth / Screen::Size().x);
  dragNow_ = pointer;
  return true;
}

void LookAway::OnGui() {
  if (!IsLookingAway) return;
  Gui::SetTint(SkyhookUIButtons::ColorDimButton);
  DrawMark(dragStart_);
  DrawMark(dragNow_);
}

}  // namespace skyhook
