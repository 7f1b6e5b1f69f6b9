/*
 * Turns touches, keys and the stick into the three yes-or-no inputs of the button scheme. Attach
 * builds the buttons before anything can ask for them, and rebuilds them when the orientation
 * sensor fires. The controller pulls its input through the callables from Inputs, so nothing is
 * pushed or stored here beyond the two button sets and the pointers into them.
 */
#include "lander2d/controls/lander2d_button_controls.h"

#include "cubby/cbm.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/orientation_change_sensor.h"
#include "framework/input/my_input.h"
#include "framework/product/configure.h"

namespace skyhook {
namespace {

// The setting is tested first, so the stick is not consulted at all while controllers are switched
// off.
bool StickSays(bool (MyInput::*direction)() const) { return configure::CTRLR() && (*MyInput::Instance().*direction)(); }

const ProximityButtonSet::ProximityButton* AddButton(ProximityButtonSet& set, const char* label, Vec2 position) {
  ProximityButtonSet::ProximityButton& button = set.AddButton(label, position);
  button.labelColor = kWhite;  // grey is lost against the columns
  return &button;
}

}  // namespace

Lander2DButtonControls& Lander2DButtonControls::Attach(SceneObject& object) {
  auto& controls = object.AddComponent<Lander2DButtonControls>();
  controls.CreateCheeseButtons();
  OrientationChangeSensor::Create(&object, [&controls] { controls.CreateCheeseButtons(); });
  return controls;
}

Lander2DOriginalCheeseController::Inputs Lander2DButtonControls::Inputs() const {
  // The callables capture this component, so they must not be called after it is gone.
  return {.GetLeft = [this] { return Left(); },
          .GetRight = [this] { return Right(); },
          .GetEngine = [this] { return Engine(); }};
}

void Lander2DButtonControls::CreateCheeseButtons() {
  const float diameter = MR::MINAXIS() / 2;
  // Renewing a set destroys the buttons that left_, right_ and engine_ point to, so all three must
  // be assigned again before this method returns.
  Renew(turnSet_, diameter);
  Renew(engineSet_, diameter);

  const float spacing = diameter / 3;
  const float width = Screen::Size().x;
  const float y = Screen::Size().y - diameter / 4;
  const bool southpaw = CBM::Lander2D::EnableSouthpawControls().bValue();
  // With a width of 1920 and a diameter of 540, the spacing is 180: left stands at 180, right at
  // 360 and engine at 1740. For a southpaw they stand at 1560, 1740 and 180, so left stays to the
  // left of right.
  const float leftX = southpaw ? width - 2 * spacing : spacing;
  left_ = AddButton(*turnSet_, "left", {leftX, y});
  right_ = AddButton(*turnSet_, "right", {leftX + spacing, y});
  engine_ = AddButton(*engineSet_, "engine", {southpaw ? spacing : width - spacing, y});
}

void Lander2DButtonControls::Renew(Ref<ProximityButtonSet>& set, float diameter) {
  if (set) Destroy(set->Object());
  set = ProximityButtonSet::Create(diameter);
  set->Object().SetParent(Object());
}

bool Lander2DButtonControls::Left() const {
  return left_->fingerDown || Input::KeyHeld(Key::LeftArrow) || StickSays(&MyInput::AxisX1Left);
}

bool Lander2DButtonControls::Right() const {
  return right_->fingerDown || Input::KeyHeld(Key::RightArrow) || StickSays(&MyInput::AxisX1Right);
}

bool Lander2DButtonControls::Engine() const {
  return engine_->fingerDown || Input::KeyHeld(Key::UpArrow) || Input::KeyHeld(Key::Space) ||
         StickSays(&MyInput::AxisY1Up);
}

}  // namespace skyhook
