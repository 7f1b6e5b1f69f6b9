/*
 * Draws the switches for the two flying aids and runs the reminders that suggest turning them off.
 * OnGui reads the settings afresh and flips one when its switch is pressed. Meanwhile the
 * DifficultyReminders routine moves a text across the screen through `reminderOffset_`, which
 * DrawReminder reads, and sets the flag that makes the matching switch flash.
 */
#include "rescue/scenes/assistance_panel.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/product/product_configuration.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"

namespace skyhook {
namespace {

constexpr std::string_view kBrakeReminder =
    "When you're ready for a challenge, turn off\nthe stability augmentation and REALLY fly!";
constexpr std::string_view kAnchorReminder =
    "For an extra crazy challenge, disable camera\nanchor, grab your sick sack and GO TWIRLING!";

constexpr float kSecondsBeforeReminders = 5;
constexpr float kSecondsAfterReminder = 10;
constexpr float kWipeSeconds = 1;
constexpr float kLingerSeconds = 1;
constexpr float kCaptionTurnSeconds = 2;
constexpr float kFlashRadiansPerSecond = 25;
constexpr int kTextSize = 12;

/// A switch's width in its heights, and the panel's width in switch widths.
constexpr float kAspect = 2.1f;

Color SwitchColor(bool on, bool flashing) {
  // Green swings between 0.4 and 1, about four times a second. Flashing hides whether the switch
  // is on.
  if (flashing) return {0, 0.7f + 0.3f * std::sin(kFlashRadiansPerSecond * Clock::UnscaledTime()), 0};
  return on ? Color{0, 0.8f, 0} : kGray;
}

/// Returns whether the switch was pressed. Its two captions take turns.
bool DrawSwitch(const Rect& rect, Color color, std::string_view caption, std::string_view nickname) {
  Gui::SetTint(color);
  const bool pressed = Gui::Button(rect, "", OurStyles::BUTTONBASE(kTextSize));
  if (pressed) AUDIO::PlayAccept();

  const Rect captionRect = rect.Inset(rect.height / 4, 0);
  // The two alphas add up to 1, so one caption fades in as the other fades out in the same place.
  const float alpha = UIEffects::CrossFade2Alphas(kCaptionTurnSeconds);
  Gui::SetTint(color.WithAlpha(alpha));
  Gui::Label(captionRect, caption, OurStyles::LABELCJ(kTextSize));
  Gui::SetTint(color.WithAlpha(1 - alpha));
  Gui::Label(captionRect, nickname, OurStyles::LABELCJ(kTextSize));
  return pressed;
}

}  // namespace

void AssistancePanel::OnGui() {
  const float height = 0.1f * MR::H();
  const float switchWidth = kAspect * height;
  const float right = MR::X() + 0.99f * MR::W();
  // The panel is 2.1 switches wide, which leaves a gap of a tenth of a switch between the two.
  // With MR::H() at 600 a switch is 126 wide and the panel about 265.
  const Rect heading{right - kAspect * switchWidth, 0, kAspect * switchWidth, height / 3};
  Gui::Label(heading, "Difficulty Assistance", OurStyles::LABELCJ(kTextSize));

  const bool offersAnchor = ProductConfiguration::CameraSpinningAvailable();
  const Rect anchorRect{heading.x, 0.04f * MR::H(), switchWidth, height};
  // Without the anchor switch, the brake's moves half a width to the left and stands roughly under
  // the middle of the heading.
  const Rect brakeRect{right - switchWidth * (offersAnchor ? 1 : 1.5f), anchorRect.y, switchWidth, height};

  const bool brake = SETTINGS::PogoBrakeEnabled();
  if (DrawSwitch(brakeRect, SwitchColor(brake, flashPogoBrakeButton_), "Stability\nAugment", "(aka \"Pogo\nBrake\")")) {
    SETTINGS::SetPogoBrakeEnabled(!brake);
  }
  if (!offersAnchor) return;
  const bool anchor = SETTINGS::EnableCameraAnchor();
  if (DrawSwitch(anchorRect, SwitchColor(anchor, flashCameraAnchorButton_), "Anchor\nCamera",
                 "(aka \"no\ncam-spin!\"")) {
    SETTINGS::SetEnableCameraAnchor(!anchor);
  }
}

void AssistancePanel::DrawReminder(const Rect& title) const {
  // An offset of 0 puts the text a twentieth of the screen's width to the right of MR::X(); 1 and
  // -1 move it by a whole screen width to either side.
  const float shift = (reminderOffset_ + 0.05f) * Screen::Size().x;
  Gui::Label({MR::X() + shift, title.y, MR::W(), title.height}, reminder_, OurStyles::LABELCJ(kTextSize));
}

Routine AssistancePanel::DifficultyReminders() {
  while (true) {
    // This wait stands outside the conditions, so the endless loop gives way even in a round that
    // shows no reminder.
    co_await Seconds(kSecondsBeforeReminders);
    if (SETTINGS::PogoBrakeEnabled() && SETTINGS::MaxDifficultyAvailable(SETTINGS::EngineCount()) > 1) {
      auto reminder = LaterallyScrollingText(kBrakeReminder, &flashPogoBrakeButton_);
      co_await reminder;
      co_await Seconds(kSecondsAfterReminder);
    }
    if (!ProductConfiguration::CameraSpinningAvailable()) {
      // There is no anchor switch to press in this case, so the setting is put back on in every
      // round.
      SETTINGS::SetEnableCameraAnchor(true);
    } else if (SETTINGS::EnableCameraAnchor() && SETTINGS::AvailableDoubleEngineDifficulties() > 1) {
      auto reminder = LaterallyScrollingText(kAnchorReminder, &flashCameraAnchorButton_);
      co_await reminder;
      co_await Seconds(kSecondsAfterReminder);
    }
  }
}

// The routine keeps only a view of the text and a pointer to the flag across its waits, so both
// must outlive it. The callers pass constants and members of the panel.
Routine AssistancePanel::LaterallyScrollingText(std::string_view text, bool* flash) {
  co_await NextFrame();
  reminder_ = text;
  auto wipeIn = Wipe(1, 0);
  co_await wipeIn;
  // The text stands still for three seconds and the switch flashes during the middle one. The last
  // value has to be false, or the switch would go on flashing.
  for (bool flashing : {false, true, false}) {
    *flash = flashing;
    co_await Seconds(kLingerSeconds);
  }
  auto wipeOut = Wipe(0, -1);
  co_await wipeOut;
  reminder_ = {};
}

Routine AssistancePanel::Wipe(float from, float to) {
  // Runs on unscaled time, so the clock's scale does not change its pace. From 1 to 0, the offset
  // is 0.75 after a quarter of a second.
  for (float seconds = 0; seconds < kWipeSeconds; seconds += Clock::UnscaledDeltaTime()) {
    reminderOffset_ = Lerp(from, to, seconds / kWipeSeconds);
    co_await NextFrame();
  }
  // The loop ends without having drawn the end point, so it is set exactly here.
  reminderOffset_ = to;
}

}  // namespace skyhook
