/*
 * Runs the opening tour as a routine that moves an invisible dummy object from destination to
 * destination while the camera follows it. The frame and GUI callbacks only raise a shared flag
 * when the player skips; the routine and its glides poll that flag and wind down by themselves.
 * Destinations should be added right after creation, before the routine starts and disables them.
 */
#include "criticalmass/tour/cm_level_explainer_basic.h"

#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/input/my_input.h"
#include "framework/pictures/ctrlr.h"
#include "framework/product/configure.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"

namespace skyhook {
namespace {

constexpr float kSendOffSeconds = 1.5f;

/// The big skip button's height, as a share of its width.
constexpr float kSkipButtonHeight = 0.25f;

bool ControllerSkipButton() {
  const Rect rect = MR::SR(0.2f, 0.9f, 0.6f, 0.09f);
  const bool pressed = Gui::Button(rect, "BEGIN IMMEDIATELY", OurStyles::BUTTONBASE(16));
  CTRLR::DrawControllerButton(rect.XMax(), rect.Center().y, CTRLR::A);
  return pressed;
}

// A width of 400 gives a height of 100, centred and flush with the bottom edge.
Rect AtTheBottom(float width) {
  const float height = kSkipButtonHeight * width;
  return {(Screen::Size().x - width) / 2, Screen::Size().y - height, width, height};
}

/// It answers across the whole screen, but shows only as wide as the panel: it would hide half of a wide view.
bool BigSkipButton() {
  // Asked first and kept, because the || below would otherwise pass over this button in any call
  // where the visible one is pressed.
  const bool pressedBeside = Gui::InvisibleButton(AtTheBottom(Screen::Size().x));
  return Gui::Button(AtTheBottom(MR::W()), "Okay, I get it...\nI want to play NOW!", OurStyles::BUTTONBASE(24)) ||
         pressedBeside;
}

}  // namespace

CMLevelExplainerBasic& CMLevelExplainerBasic::Create(CMCameraController& camera, std::function<void()> onFinished) {
  auto& tour = camera.Object().AddComponent<CMLevelExplainerBasic>();
  tour.camera_ = camera;
  tour.onFinished_ = std::move(onFinished);
  tour.dummyTarget_ = SceneObject::Create("CMLevelExplainerBasic.dummyTarget");
  // The camera's own target is remembered in the same step that puts the dummy in its place; the
  // tour hands it back at the end.
  tour.originalTarget_ = std::exchange(camera.target, tour.dummyTarget_);
  return tour;
}

void CMLevelExplainerBasic::AddDestination(Ref<Component> component, std::string prompt) {
  destinations_.push_back({component, std::move(prompt)});
}

Routine CMLevelExplainerBasic::Tour() {
  EnaDisAll(false);
  // The first glide starts from the middle of all destinations, so the dummy must be there before
  // the loop.
  dummyTarget_->SetPosition(OverviewPoint());
  for (size_t i = 0; i < destinations_.size() && !abandoned_; ++i) {
    if (!destinations_[i].prompt.empty()) currentPrompt_ = destinations_[i].prompt;
    auto glide = GlideTo(destinations_[i].component);
    co_await glide;
  }
  // Given back before the send-off pause, so the camera is already on its way to the original
  // target while the destinations are still disabled.
  camera_->target = originalTarget_;
  if (abandoned_) {
    AUDIO::PlayAccept();
    currentPrompt_ = "GRAB THE CONTROLS...\nWE ARE ALL GO!";
    co_await Seconds(kSendOffSeconds);
  }
  EnaDisAll(true);
  Destroy(dummyTarget_);
  Destroy(*this);
  onFinished_();
}

Routine CMLevelExplainerBasic::GlideTo(Ref<Component> destination) {
  // The start is fixed once for each glide, which makes the motion linear: after 0.75 s of 1.5 the
  // dummy is halfway. Measuring from its current position would bend the pace.
  lastPosition_ = dummyTarget_->Position();
  for (float seconds = 0; seconds < TraverseTime && !abandoned_; seconds += Clock::DeltaTime()) {
    if (destination) LerpTo(destination->Object().Position(), seconds / TraverseTime);
    co_await NextFrame();
  }
  // Inside the loop the fraction stays below 1, so this step is what lands the dummy exactly on
  // the destination.
  if (destination) LerpTo(destination->Object().Position(), 1);
}

void CMLevelExplainerBasic::LerpTo(Vec3 point, float fraction) const {
  dummyTarget_->SetPosition(Lerp(lastPosition_, point, fraction));
}

// Averages x and y only and puts the point at z 0: (0, 0) and (10, 4) give (5, 2, 0). Empty
// destinations are not counted, and with none left the origin avoids a division by zero.
Vec3 CMLevelExplainerBasic::OverviewPoint() const {
  Vec2 sum{};
  float count = 0;
  for (const Destination& destination : destinations_) {
    if (!destination.component) continue;
    sum += Vec2(destination.component->Object().Position());
    ++count;
  }
  return count > 0 ? Vec3(sum / count, 0) : kZero;
}

void CMLevelExplainerBasic::EnaDisAll(bool enabled) const {
  for (const Destination& destination : destinations_) {
    if (destination.component) destination.component->SetEnabled(enabled);
  }
}

void CMLevelExplainerBasic::OnFrame() {
  if (MyInput::Instance()->AcceptButtonDown()) abandoned_ = true;
}

void CMLevelExplainerBasic::OnGui() {
  if (Clock::IsPaused()) return;
  STATE::GUILabelOutline(MR::SRF(0.1f, 0.15f, 0.8f, 0.12f), currentPrompt_, OurStyles::LABELCJ(16));
  // Once the flag is up the buttons are no longer drawn, and a later call without a press cannot
  // lower it again.
  if (!abandoned_) abandoned_ = configure::CTRLR() ? ControllerSkipButton() : BigSkipButton();
}

}  // namespace skyhook
