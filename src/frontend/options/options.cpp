/*
 * Lays out the options menu and handles it in the same pass: `Rows` deals out rectangles from the
 * top, and each button acts as soon as it reports a press. Which rows appear depends on the
 * product and its input devices, so the panel that frames them is drawn after the last row, when
 * their extent is known. A counter of taps in one corner reveals a further button that unlocks or
 * relocks everything.
 */
#include "frontend/options/options.h"

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/product/product_configuration.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/options/options_tv.h"
#include "frontend/options/resetall.h"
#include "frontend/panels/menu_panel.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {
namespace {

constexpr Color kFaint{0.25f, 0.25f, 0.25f};

/// Deals out the screen's rows from the top down.
class Rows {
 public:
  // Rows are 1.05 heights apart. With a height of 0.11 the first is at 0.05 and the second at
  // 0.1655; a gap between them would add another 0.03465.
  Rect Next() {
    const Rect row = next_;
    next_.y += Step();
    return row;
  }

  /// Sets one group of rows off from the next.
  void Gap() { next_.y += 0.3f * Step(); }

  /// The rectangle that holds the rows dealt out so far, with a margin.
  Rect Frame() const {
    // The title needs little room above it, so the top gets a quarter of the margin. `next_`
    // already lies a twentieth of a row below the last one, which adds to the margin at the
    // bottom.
    const float margin = 0.035f * MR::W();
    const float top = first_.y - margin / 4;
    return {first_.x - margin, top, first_.width + 2 * margin, next_.y + margin - top};
  }

 private:
  float Step() const { return 1.05f * first_.height; }

  Rect first_ = MR::SR(0.2f, 0.05f, 0.6f, 0.11f);
  Rect next_ = first_;
};

void DrawCenterButtonSwitch(const Rect& row) {
  const bool enabled = SETTINGS::EnableCenterButton();
  // The caption is made before the press is known, so the new state shows from the next pass on.
  if (!Gui::Button(row, Format("CENTER BUTTON: {0}", enabled ? "ON" : "OFF"), OurStyles::BUTTONBASE(16))) return;
  SETTINGS::SetEnableCenterButton(!enabled);
  AUDIO::PlayAccept();
}

void ReplayStory() {
  MUSIC::StopAll();
  AUDIO::PlayAccept();
  HighLevelGameModeUtility::SelectNONE();  // so that the story ends in the main menu
  STATE::GotoScene(mainmenu::s_FirstSceneToLoad);
}

void ShowCredits() {
  AUDIO::PlayAccept();
  STATE::GotoScene(mainmenu::s_Credits);
}

void ToggleEverything() {
  AUDIO::PlayAccept();
  // Worked out once before it is stored, so that the product setting, the logged event and the
  // debug levels all get the same value.
  const bool enabled = !ProductConfiguration::EnableEverything();
  ProductConfiguration::SetEnableEverything(enabled);
  AppEventHelper::LogEventSimple(Format("UnlockAllEnableEverything toggled to {0}", enabled));
  CBM::Combat::EnableDebugLevels().SetbValue(enabled);
  STATE::GotoScene(mainmenu::s_FirstSceneToLoad);
}

}  // namespace

void options::Describe(Fields<options>& fields) { fields.Add("optionsTV", &options::optionsTV); }

void options::OnCreate() {
  // Both lines ask the same question, so just one of the two screens is enabled. `optionsTV` is
  // used on every flavour and must therefore be set in the scene's data.
  SetEnabled(!configure::TV());
  optionsTV->SetEnabled(configure::TV());
}

void options::OnStart() {
  esc_ = Escape::AttachToMenu(Object());
  Object().AddComponent<resetall>();
}

void options::OnFrame() {
  if (configure::hasKB() && Input::KeyDown(Key::Return)) esc_->DoEscape();
}

void options::OnGui() {
  Rows rows;
  Gui::Label(rows.Next(), "OPTIONS", OurStyles::LABELCJ(20));
  DrawSoundControls(rows.Next());
  rows.Gap();
  // A row that is left out takes no space, because `Next` is not called for it and the rows below
  // move up.
  if (ProductConfiguration::EnableSingleEngine()) DrawFlipControls(rows.Next(), 1);
  DrawFlipControls(rows.Next(), 2);
  if (configure::hasTouch()) DrawCenterButtonSwitch(rows.Next());
  rows.Gap();
  if (Gui::Button(rows.Next(), "THE STORY", OurStyles::BUTTONBASE(18))) ReplayStory();
  if (!configure::hasTouch()) rows.Gap();
  if (Gui::Button(rows.Next(), "CREDITS", OurStyles::BUTTONBASE(20))) ShowCredits();
  DrawMenuPanel(rows.Frame());
  DrawEnableEverything();
}

void options::DrawEnableEverything() {
  // Measured by the shorter side of the screen, so that turning it does not change the size: 1000
  // gives 300 by 150.
  const Vec2 size = Vec2(0.3f, 0.15f) * MR::MINAXIS();
  const Vec2 corner = Screen::Size() - size;
  // The tenth tap raises the count to 10, and the next pass draws the button instead of the
  // counter. The count belongs to this component, so a new one starts from 0.
  if (counterTaps_ < NUMBER_OF_TAPS_REQUIRED) {
    Gui::SetTint(kFaint);
    const Rect counter{corner.x, corner.y, size.x, size.y};
    if (Gui::Button(counter, Format("-{0}-", counterTaps_), OurStyles::LABELCJ(14))) ++counterTaps_;
    return;
  }
  // At the top of the screen, while the counter is at the bottom: one tap too many does not land
  // on it.
  const Rect button{corner.x, 0.01f * Screen::Size().y, size.x, size.y};
  const char* caption = ProductConfiguration::EnableEverything() ? "RELOCK" : "UNLOCK\nALL!";
  if (Gui::Button(button, caption, OurStyles::BUTTONBASE(12))) ToggleEverything();
}

}  // namespace skyhook
