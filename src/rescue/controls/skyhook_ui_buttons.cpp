/*
 * Gathers keys, controller and fingers into the static commands of SkyhookUIButtons. OnStart makes
 * the panel for the current layout. OnFrame clears the frame's commands, lets the panel forget its
 * fingers, polls keys, controller and touches in that order, and lastly swaps and smooths the
 * engines. The order matters: the keys of the turn-and-thrust layout overwrite the turns, whereas
 * the fingers after them only add to them. OnGui draws the panel.
 */
#include "rescue/controls/skyhook_ui_buttons.h"

#include "engine/base/clock.h"
#include "framework/gui/mr.h"
#include "framework/gui/orientation_change_sensor.h"
#include "framework/input/micro_touch.h"
#include "framework/input/my_input.h"
#include "framework/product/configure.h"
#include "framework/settings/settings.h"
#include "rescue/controls/asteroids_panel.h"
#include "rescue/controls/dual_button_panel.h"
#include "rescue/controls/slider_panel.h"
#include "rescue/landing/landed_indicator.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

using Controls = SkyhookUIButtons;

/// The rate, per second, at which the keyboard's throttle opens and closes.
constexpr float kKeyboardPowerSnappiness = 5;

/// The height that the radar leaves to the thumbs, as a fraction of the screen's shorter side.
constexpr float kThumbRoom = 0.3f;

// Gives null for any other layout, which is why OnFrame, PollTouches and OnGui test panel_ first.
std::unique_ptr<TouchPanel> MakePanel() {
  switch (STATE::skyhookControlType) {
    case SkyhookControlType::BOTTOM_SLIDER: return std::make_unique<SliderPanel>();
    case SkyhookControlType::DUAL_BUTTONS: return std::make_unique<DualButtonPanel>();
    case SkyhookControlType::ASTEROIDS: return std::make_unique<AsteroidsPanel>();
    default: return nullptr;
  }
}

// Leaves CommandL and CommandR alone, because smoothing starts from their last values, and also
// the fire flags, which the weapons clear.
void ClearFrameCommands() {
  Controls::AnyInputThisFrame = Controls::AnyTurningThisFrame = false;
  Controls::RAW_CommandL = Controls::RAW_CommandR = Controls::NormalizedSliderPower = 0;
}

/// Whether the key is held, which then counts as input.
bool Holds(Key key) {
  const bool held = Input::KeyHeld(key);
  Controls::AnyInputThisFrame |= held;
  return held;
}

bool HoldsThrustKey() { return Holds(Key::UpArrow) || Holds(Key::DownArrow); }

// Sets engines but never clears them, so keys, controller and fingers can add up within a frame.
void FireEngines(bool left, bool right) {
  if (left) Controls::RAW_CommandL = 1;
  if (right) Controls::RAW_CommandR = 1;
  Controls::AnyInputThisFrame |= left || right;
}

void PollDirectionKeys() {
  const bool both = HoldsThrustKey();
  FireEngines(both || Holds(Key::LeftArrow), both || Holds(Key::RightArrow));
}

void PollFiringKeys() {
  if (Holds(Key::Space)) Controls::CommandFireBomb = true;
  if (Holds(Key::LeftControl)) Controls::CommandFireBullet = true;
}

void PollTurnAndThrustKeys() {
  const bool right = Holds(Key::RightArrow);
  const bool left = !right && Holds(Key::LeftArrow);
  Controls::CommandL = left;
  Controls::CommandR = right;
  Controls::AnyTurningThisFrame = left || right;

  const bool thrusting = HoldsThrustKey();
  float& throttle = Controls::AsteroidsKeyboardPower;
  // Closes a share of the gap in each frame: at 0.02 seconds a frame the share is 0.1, so the
  // throttle goes 0, 0.1, 0.19.
  throttle = Lerp(throttle, thrusting ? 1 : 0, kKeyboardPowerSnappiness * Clock::DeltaTime());
  // On release the keyboard's power is 0 at once, as ClearFrameCommands left it, while the
  // throttle runs down; a quick new press resumes from what remains.
  if (thrusting) Controls::NormalizedSliderPower = throttle;
}

void PollKeys() {
  if (STATE::skyhookControlType == SkyhookControlType::DUAL_BUTTONS) {
    FireEngines(MyInput::Instance()->EngineLeft(), MyInput::Instance()->EngineRight());
    if (configure::CTRLR()) return;
    PollDirectionKeys();
    PollFiringKeys();
  } else if (STATE::skyhookControlType == SkyhookControlType::ASTEROIDS) {
    PollTurnAndThrustKeys();
    PollFiringKeys();
  }
}

/// Pushing right fires the left engine, which turns the ship to the right.
void PollLeanbackDPAD() {
  const MyInput& input = *MyInput::Instance();
  FireEngines(input.AxisX1Right() || input.AxisY1Up(), input.AxisX1Left() || input.AxisY1Up());
  Controls::AnyTurningThisFrame |= input.AxisX1Right() || input.AxisX1Left();
}

void SwapAndSmooth() {
  if (SETTINGS::SwapControlsBottomSlider()) Controls::NormalizedSliderXPosition *= -1;
  // Done after all polling, so keys and the controller are swapped as well as the buttons, and
  // before the smoothing, which must head for the swapped values.
  if (SETTINGS::SwapControlsDualButtons()) std::swap(Controls::RAW_CommandL, Controls::RAW_CommandR);

  const float responsiveness = SETTINGS::EngineThrottleResponsiveness();
  Controls::CommandL = Lerp(Controls::CommandL, Controls::RAW_CommandL, responsiveness);
  Controls::CommandR = Lerp(Controls::CommandR, Controls::RAW_CommandR, responsiveness);
}

}  // namespace

// Defined here, where TouchPanel is a complete type, because the header only declares it and
// unique_ptr must be able to delete it.
SkyhookUIButtons::SkyhookUIButtons() = default;
SkyhookUIButtons::~SkyhookUIButtons() = default;

SkyhookUIButtons& SkyhookUIButtons::Create(SceneObject& parent) {
  if (LastCreated) Destroy(LastCreated->Object());
  LastCreated = parent.CreateChild("SkyhookUIButtons.Create()").AddComponent<SkyhookUIButtons>();
  return *LastCreated;
}

void SkyhookUIButtons::KeepOnScreen(SceneObject& parent, SkyhookControlType layout) {
  // Must come before Create, since the new controls read the layout in OnStart.
  STATE::skyhookControlType = layout;
  Create(parent);
  OrientationChangeSensor::Create(&parent, [&parent] { Create(parent); });
}

void SkyhookUIButtons::OnStart() {
  panel_ = MakePanel();

  r_Radar = Screen::Bounds();
  if (!configure::Monitor()) r_Radar.height -= kThumbRoom * MR::MINAXIS();

  // The commands are static and outlast the former controls, so a held press would otherwise carry
  // over.
  ClearFrameCommands();
  NormalizedSliderXPosition = CommandL = CommandR = 0;
  CommandFireBullet = CommandFireBomb = false;
}

void SkyhookUIButtons::OnFrame() {
  ClearFrameCommands();
  if (panel_) panel_->BeginFrame();

  // During the warning nothing is polled, so in the smoothed layouts the engines ease towards 0.
  if (!STATE::GetWicWarning()) {
    PollKeys();
    if (configure::CTRLR()) PollLeanbackDPAD();
    if (configure::hasTouch()) PollTouches();
  }
  // The turns went into CommandL and CommandR directly, and smoothing towards the RAW pair would
  // spoil them.
  if (STATE::skyhookControlType != SkyhookControlType::ASTEROIDS) SwapAndSmooth();
}

void SkyhookUIButtons::PollTouches() {
  if (!panel_) return;
  for (const MicroTouch& touch : MicroTouch::GatherMicroTouches()) panel_->Check(touch.GuiPosition());
}

void SkyhookUIButtons::OnGui() {
  if (!panel_) return;
  const Rect line = MR::SRF(0.35f, 0, 0.3f, 0.03f);
  LandedIndicator::r_Landed = line.Moved(0, panel_->Top() - line.height);
  if (configure::hasTouch()) panel_->Draw(STATE::GetWicWarning() || STATE::YouAreDead());
}

}  // namespace skyhook
