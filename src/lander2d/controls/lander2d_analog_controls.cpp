/*
 * Turns touch pads and keyboard axes into the steering and power inputs of the lander's
 * controller. Attach builds the pads and has them rebuilt when the orientation changes, while
 * UpdateAnalogKeyboard has to be called regularly to keep the key state fresh. The functions from
 * Inputs look for a held pad first and fall back on the keys. CreateAnalogVABs and the two Held
 * methods must agree on which side steers.
 */
#include "lander2d/controls/lander2d_analog_controls.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/orientation_change_sensor.h"
#include "framework/input/my_input.h"
#include "framework/pictures/lazy.h"
#include "lander2d/settings/lander2d_control_types.h"

namespace skyhook {
namespace {

/// Beyond this an axis counts as held.
constexpr float kDeadBand = 0.075f;

// How fast the keys take effect, a second. A torque has to come sooner than an angle.
constexpr Vec2 kDwellSnappiness{5, 7};
// The x part is for tilting and the y part for power, so only tilting is faster here.
constexpr Vec2 kOpenLoopDwellSnappiness{20, 7};

// In fractions of the screen.
constexpr Rect kLeftArea{0, 0.4f, 0.5f, 0.6f};
constexpr Rect kRightArea{0.5f, 0.4f, 0.5f, 0.6f};
// It covers the same ground as the two halves together.
constexpr Rect kCombinedArea{0, 0.4f, 1, 0.6f};
constexpr Rect kLeftLabel{0, 0.7f, 0.3f, 0.3f};
constexpr Rect kRightLabel{0.7f, 0.7f, 0.3f, 0.3f};

constexpr float kIconShareOfShorterSide = 0.15f;
constexpr Color kIconTint = kWhite.WithAlpha(0.3f);
constexpr const char* kCombinedLabel = "engine (up/down)\n\ntilting (left/right)";

Rect OnScreen(const Rect& fractions) { return MR::SRF(fractions.x, fractions.y, fractions.width, fractions.height); }

bool IsSplit() { return CBM::Lander2D::EnableSplitControls().bValue(); }
bool IsSouthpaw() { return CBM::Lander2D::EnableSouthpawControls().bValue(); }

/// Makes small deflections finer.
float FilterX2(float x) { return x * std::abs(x); }

}  // namespace

Lander2DAnalogControls& Lander2DAnalogControls::Attach(SceneObject& object) {
  auto& controls = object.AddComponent<Lander2DAnalogControls>();
  // The feedback type is read once, so a later change does not alter the key speed of controls
  // already attached.
  const bool openLoop = CurrentFeedbackType() == Lander2DFeedbackType::OPENLOOP;
  controls.dwellSnappiness_ = openLoop ? kOpenLoopDwellSnappiness : kDwellSnappiness;
  controls.CreateAnalogVABs();
  // The callback holds a reference to the component, which therefore has to live as long as the
  // sensor does.
  OrientationChangeSensor::Create(&object, [&controls] { controls.CreateAnalogVABs(); });
  return controls;
}

// The functions capture this, so they must not be called after the component is gone.
Lander2DController2020::Inputs Lander2DAnalogControls::Inputs() const {
  const auto tilt = [this] {
    const VAButton* pad = HeldSteerPad();
    // The curve keeps the sign: 0.5 becomes 0.25, -0.5 becomes -0.25, and full deflection stays 1.
    return FilterX2(pad ? pad->outputRaw.x : dwelledKeyboardInput_.x);
  };
  const auto power = [this] {
    const VAButton* pad = HeldPowerPad();
    return FilterX2(pad ? pad->outputRaw.y : dwelledKeyboardInput_.y);
  };
  // Once a key is let go this turns false at the next keyboard update, while the tilt value is
  // still fading towards 0.
  return {.GetLeftRightCommanded = [this] { return HeldSteerPad() || steerKeyDown_; },
          .GetLeftRight = tilt,
          .GetPowerLevel = power,
          .GetPowerFinger = [this] { return HeldPowerPad() || powerKeyDown_; }};
}

void Lander2DAnalogControls::UpdateAnalogKeyboard() {
  const Vec2 axes(Input::AxisRaw(MyInput::s_AxisX1), Input::AxisRaw(MyInput::s_AxisY1));
  steerKeyDown_ = std::abs(axes.x) > kDeadBand;
  powerKeyDown_ = std::abs(axes.y) > kDeadBand;
  // Each update covers a share of the remaining way. At 0.02 s a frame and a speed of 5 the share
  // is 0.1, so a held key gives 0.1, then 0.19.
  const Vec2 fraction = dwellSnappiness_ * Clock::DeltaTime();
  dwelledKeyboardInput_ = {Lerp(dwelledKeyboardInput_.x, axes.x, fraction.x),
                           Lerp(dwelledKeyboardInput_.y, axes.y, fraction.y)};
}

void Lander2DAnalogControls::CreateAnalogVABs() {
  // All three go, as the settings may have changed since they were made; below, only the pads of
  // the current layout are built.
  for (const Ref<VAButton>& pad : {leftPad_, rightPad_, combinedPad_}) Destroy(pad);
  if (!IsSplit()) {
    // One finger on this pad gives both values, x for tilting and y for power.
    combinedPad_ = AddPad(kCombinedArea, kRightLabel, kCombinedLabel, LAZY::t2d_arrow_four_way());
  } else if (IsSouthpaw()) {
    leftPad_ = AddPad(kLeftArea, kLeftLabel, s_Engine, LAZY::t2d_arrow_up_down());
    rightPad_ = AddPad(kRightArea, kRightLabel, s_Tilting, LAZY::t2d_arrow_left_right());
  } else {
    leftPad_ = AddPad(kLeftArea, kLeftLabel, s_Tilting, LAZY::t2d_arrow_left_right());
    rightPad_ = AddPad(kRightArea, kRightLabel, s_Engine, LAZY::t2d_arrow_up_down());
  }
}

VAButton& Lander2DAnalogControls::AddPad(const Rect& touchArea, const Rect& labelArea, const char* label,
                                         const Asset<Texture>& icon) {
  auto& pad = Object().AddComponent<VAButton>();
  // The fractions are turned into screen positions once, here, so a pad does not follow a change
  // of orientation and has to be rebuilt.
  pad.Setr_downable(OnScreen(touchArea));
  pad.r_label = OnScreen(labelArea);
  pad.doClamp = true;
  if (CBM::Lander2D::EnableTexturesOnButtons().bValue()) {
    pad.t2d_static = icon;
    // The icon is centred where the label would stand; a shorter side of 720 makes it 108 wide.
    pad.r_t2d_static = Rect::Around(pad.r_label.Center(), Vec2(kIconShareOfShorterSide * MR::MINAXIS()));
    pad.t2d_color = kIconTint;
  } else {
    pad.label = label;
    pad.labelColor = kWhite;  // grey is lost against the columns
  }
  return pad;
}

// Southpaw puts tilting on the right pad and the engine on the left, as in CreateAnalogVABs.
const VAButton* Lander2DAnalogControls::HeldSteerPad() const { return HeldPad(IsSouthpaw()); }

const VAButton* Lander2DAnalogControls::HeldPowerPad() const { return HeldPad(!IsSouthpaw()); }

// When the layout has changed since the pads were built, the one that is asked for is missing.
const VAButton* Lander2DAnalogControls::HeldPad(bool rightOne) const {
  const Ref<VAButton>& side = rightOne ? rightPad_ : leftPad_;
  // Without split controls the side does not matter, and steering and power both get the combined
  // pad.
  const VAButton* pad = (IsSplit() ? side : combinedPad_).Get();
  // Null tells the callers that no finger is on the pad, so that they use the keys.
  return pad && pad->fingerDown ? pad : nullptr;
}

}  // namespace skyhook
