/*
 * Turns touches into a steering vector and a power that the rocket reads in its physics steps.
 * LayOut computes the areas once, from the screen size at creation, so a changed screen needs a
 * new fan, as in CMPlayerController::ReplaceFan. Each frame clears the vector and lets the touches
 * write it again; with several touches the last one inside an area wins.
 */
#include "criticalmass/rocket/cm_input_fan.h"

#include "engine/base/clock.h"
#include "engine/graphics/texture.h"
#include "engine/gui/gui.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/input/micro_touch.h"
#include "framework/overlays/sliding_message.h"
#include "framework/pictures/lazy_resource.h"
#include "framework/product/configure.h"
#include "framework/scenes/state.h"
#include "rescue/controls/skyhook_ui_buttons.h"

namespace skyhook {
namespace {

constexpr float kHeightOverWidth = 0.25f;

// As shares of the screen.
constexpr float kLandscapeWidth = 0.45f;
constexpr float kTouchableHeight = 0.8f;
constexpr float kPowerBarHeight = 0.007f;
constexpr float kHintTop = 0.75f;

// As shares of the fan's height. On Android it stands clear of the system's gestures.
constexpr float kAndroidLift = 0.4f;
constexpr float kCaptionHeight = 0.3f;

constexpr float kHintDelaySeconds = 1;

const LazyTexture t2d_inputfan{"Textures/makeinputfan/makeinputfan2_gradient"};
const LazyTexture t2d_powerbar{"Textures/uibuttons/power_indicator_bar_gradient"};

}  // namespace

CMInputFan& CMInputFan::Create() {
  auto& fan = SceneObject::Create("CMInputFan.Create();").AddComponent<CMInputFan>();
  fan.LayOut();
  return fan;
}

void CMInputFan::HideThyselves() {
  for (CMInputFan* fan : FindComponents<CMInputFan>()) fan->SetEnabled(false);
}

// On a landscape screen of 2000 by 1000 a fan is 900 wide and 225 high. It starts at y 775, or at
// 685 on Android with its lift of 90, and the second fan starts at x 1100. The touchable part
// reaches much higher than the picture, from y 200 to the bottom.
void CMInputFan::LayOut() {
  const Vec2 screen = Screen::Size();
  const float width = MR::LS() ? kLandscapeWidth * screen.x : screen.x;
  const float height = kHeightOverWidth * width;
  const float lift = Application::RunningPlatform() == Platform::Android ? kAndroidLift * height : 0;
  const auto addArea = [&](float left) {
    areas_.push_back({.r_visible{left, screen.y - height - lift, width, height},
                      .r_touchable{left, (1 - kTouchableHeight) * screen.y, width, kTouchableHeight * screen.y}});
  };
  addArea(0);
  if (MR::LS()) addArea(screen.x - width);

  r_powerbar_ = MR::SRF(0, -kPowerBarHeight, 1, kPowerBarHeight);
  // Starting from the whole screen each time keeps a replaced fan from taking its height off the
  // radar twice.
  SkyhookUIButtons::r_Radar = Screen::Bounds();
  if (configure::hasTouch()) SkyhookUIButtons::r_Radar.height -= height;
}

// GUI y grows downwards, so the smallest value is the highest. Half of the caption stands above
// the fan: for a fan at y 775 with height 225 that gives 775 - 33.75 = 741.25.
float CMInputFan::Top() const {
  float top = Screen::Size().y;
  for (const Area& area : areas_) top = std::min(top, area.r_visible.y - kCaptionHeight * area.r_visible.height / 2);
  return top;
}

void CMInputFan::OnFrame() {
  // Without this a lifted finger would go on steering. The power keeps its old value, but the
  // rocket reads it only while the vector is beyond its dead zone.
  SkyhookUIButtons::RAW_InputFanV3 = kZero;
  if (!configure::hasTouch()) return;
  UpdateNotifyLandscapeEitherSide();
  // Parked just above the screen, the bar is seen only in frames where a touch moves it onto the
  // fan.
  r_powerbar_.y = -r_powerbar_.height;
  for (const MicroTouch& touch : MicroTouch::GatherMicroTouches()) {
    for (const Area& area : areas_) ProcessTouch(area, touch.GuiPosition());
  }
}

// The finger that was down when one attempt ended must not launch the next.
void CMInputFan::OnDisable() { SkyhookUIButtons::RAW_InputFanV3 = kZero; }

void CMInputFan::ProcessTouch(const Area& area, Vec2 guiPoint) {
  if (!area.r_touchable.Contains(guiPoint)) return;
  const Rect& fan = area.r_visible;
  // The upward part is fixed at the fan's height, so only the sideways distance sets the angle and
  // the thrust never points down. On a fan 225 high, a touch 225 right of the centre and halfway
  // up gives the direction (0.71, 0.71), power 0.5 and the vector (0.35, 0.35).
  const Vec2 direction = Normalized(Vec2(guiPoint.x - area.r_touchable.Center().x, fan.height));
  const float power = InverseLerp(fan.YMax(), fan.y, guiPoint.y);
  r_powerbar_.y = Clamp(guiPoint.y, fan.y, fan.YMax() - r_powerbar_.height);
  SkyhookUIButtons::RAW_InputFanV3 = Vec3(direction * power, 0);
  SkyhookUIButtons::RAW_InputFanPower = power;
}

void CMInputFan::UpdateNotifyLandscapeEitherSide() {
  // The flag is static, so the hint comes once per run; the age belongs to the instance and starts
  // at 0 again in a replaced fan.
  if (!MR::LS() || notifiedLSES_) return;
  ageLSES_ += Clock::DeltaTime();
  if (ageLSES_ <= kHintDelaySeconds) return;
  notifiedLSES_ = true;
  SlidingMessage::Create("USE EITHER SIDE CONTROL").SetYPosition(kHintTop * Screen::Size().y);
}

void CMInputFan::OnGui() {
  if (!configure::hasTouch()) return;
  for (const Area& area : areas_) Gui::DrawTexture(area.r_visible, t2d_inputfan());
  Gui::DrawTexture(r_powerbar_, t2d_powerbar());
  for (const Area& area : areas_) {
    Rect caption = area.r_visible;
    caption.height *= kCaptionHeight;
    STATE::GUILabelOutline(caption.Moved(0, -caption.height / 2), "(touch higher for more power)",
                           OurStyles::LABELCJ(10));
  }
}

}  // namespace skyhook
