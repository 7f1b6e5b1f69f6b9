/*
 * Runs a fault from alarm to reset. SetWarning raises or ends it, and while it lasts, each
 * unpaused frame adds to STATE::WarningTimerTime and risks the ship. OnFrame strains the ship,
 * then moves the button, then reads the player's input, so a tap is tested against the button's
 * newest place. OnGui draws from the same button_ and warning_.
 */
#include "rescue/damage/warning_indicator_controller.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/input/micro_touch.h"
#include "framework/input/my_input.h"
#include "framework/overlays/sliding_message.h"
#include "framework/pictures/ctrlr.h"
#include "framework/pictures/lazy_resource.h"
#include "framework/product/configure.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"
#include "rescue/damage/damage_manager.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

const LazyTexture kDarkFrame{"Textures/dashboard/button_right_black"};
const LazyTexture kLitFrame{"Textures/dashboard/button_right_red"};
const std::array kFaces{LazyTexture{"Textures/dashboard/button1white"}, LazyTexture{"Textures/dashboard/button2white"},
                        LazyTexture{"Textures/dashboard/button3white"}, LazyTexture{"Textures/dashboard/button4white"}};

constexpr float kButtonSide = 0.18f;  ///< of the screen's shorter side
constexpr float kButtonTop = 0.3f;    ///< of the screen's height
constexpr float kBlinksPerSecond = 4;
constexpr float kLitShare = 0.65f;
constexpr float kToastGapSeconds = 0.6f;

/// The seconds of faults that the ship can bear, drawn anew in every frame.
int DrawEndurance() {
  // Random::Int leaves out its upper bound, so the draw runs from 5 or 15 up to 99. After 10.5
  // seconds of faults, draws of 5 to 10 destroy the ship, 6 chances in 95 for that frame, while a
  // CASUAL ship cannot be lost yet.
  const int least = SETTINGS::SkyhookDifficulty() == SkyhookDifficultyType::CASUAL ? 15 : 5;
  return Random::Int(least, 100);
}

void StrainShip() {
  STATE::WarningTimerTime += Clock::DeltaTime();
  if (STATE::WarningTimerTime > DrawEndurance()) STATE::YouExplode("cod:warntime");
}

}  // namespace

void WarningIndicatorController::SetWarning(bool warning) {
  // Only the change from no fault to fault picks a face and starts the toasts, so raising a fault
  // that is already on repeats neither.
  if (warning && !warning_) {
    whichButton_ = Random::Int(0, kFaces.size());
    Run(ShowToasts());
  }
  warning_ = warning;
  AUDIO::SetWarning(warning);
}

void WarningIndicatorController::AcknowledgeProblem() {
  SetWarning(false);
  DamageManager::CureAllDamageJets();
}

void WarningIndicatorController::OnStart() {
  SetWarning(false);
  // Parks the button past the right edge, so that the first fault slides it in from there.
  button_.x = Screen::Size().x;
}

void WarningIndicatorController::OnFrame() {
  if (!STATE::goPlayer) return;
  if (warning_ && !Clock::IsPaused()) StrainShip();
  SlideButton();
  if (PlayerAcknowledges()) AcknowledgeProblem();
}

Routine WarningIndicatorController::ShowToasts() {
  SlidingMessage::CreateBad("Damage Control Alert!");
  co_await Seconds(kToastGapSeconds);
  if (!STATE::YouAreDead()) SlidingMessage::CreateWarning("Acknowledge To Reset!");
}

void WarningIndicatorController::SlideButton() {
  const float side = kButtonSide * MR::MINAXIS();
  const float restingX = Screen::Size().x - (warning_ ? side : 0);
  // Halves the distance to the resting place in each frame. On a screen of 1000 by 500 the side is
  // 90, so a new fault takes x from 1000 to 955, then 932.5, and on towards 910.
  button_ = {(restingX + button_.x) / 2, kButtonTop * Screen::Size().y, side, side};
}

bool WarningIndicatorController::PlayerAcknowledges() const {
  const auto tapsButton = [&](const MicroTouch& touch) {
    return touch.phase == TouchPhase::Began && button_.Contains(touch.GuiPosition());
  };
  return Input::KeyDown(Key::Return) || Input::KeyDown(Key::W) || Input::KeyDown(Key::Tab) ||
         MyInput::Instance()->FaultAck() || std::ranges::any_of(MicroTouch::GatherMicroTouches(), tapsButton);
}

void WarningIndicatorController::OnGui() {
  if (!warning_ || STATE::YouAreDead()) return;
  // One blink takes a quarter of a second and is lit for the first 65% of it. The hints below
  // blink along, while the button's face stays.
  const bool lit = Repeat(Clock::Time() * kBlinksPerSecond, 1) < kLitShare;

  Gui::DrawTexture(button_, lit ? kLitFrame() : kDarkFrame());
  Gui::DrawTexture(button_, kFaces[whichButton_]());
  if (!lit) return;

  if (configure::TV()) CTRLR::DrawControllerButton(button_.x, button_.YMax(), CTRLR::A);
  if (configure::PC()) {
    // Between the count of employees and the toasts.
    Gui::SetTint(kRed);
    STATE::GUILabelOutline(MR::SR(0, 0.08f, 1, 0.045f), "Press TAB to RESET FAULT!", OurStyles::LABELCJ(16));
  }
}

}  // namespace skyhook
