/*
 * Handles leaving a screen through keys, controller buttons and a clickable icon. `OnFrame` and
 * `OnGui` both lead to `GoBack` or `Quit`. `GoBack` toggles the pause if confirmation is needed
 * and otherwise leaves, while `Quit` leaves at once; `DoEscape` does the actual leaving. The
 * clock's time scale holds the paused state, so a pause set elsewhere also brings up the quit
 * button.
 */
#include "framework/scenes/escape.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/my_gui_depths.h"
#include "framework/gui/our_styles.h"
#include "framework/input/my_input.h"
#include "framework/pictures/ctrlr.h"
#include "framework/pictures/lazy.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"

namespace skyhook {
namespace {

/// The icon shows from this frame on, so that it does not flash in a scene that only leads on to another.
constexpr int kAntiBlinkFrames = 3;

/// Up to this time scale the controller's second button counts as the back key in play.
constexpr float kStandstillTimeScale = 0.01f;

constexpr Color kFaint = kWhite.WithAlpha(0.2f);

// Consulted only while paused, so these keys do nothing in running play. The accept button counts
// only where a controller steers the menus.
bool QuitConfirmed() {
  return Input::KeyDown(Key::Y) || Input::KeyDown(Key::Q) ||
         (configure::CTRLR() && MyInput::Instance()->AcceptButtonDown());
}

}  // namespace

Escape& Escape::AttachToMenu(SceneObject& object, std::string whereTo) {
  Escape& escape = object.AddComponent<Escape>();
  escape.NeedConfirmation = false;
  escape.WhereTo = std::move(whereTo);
  return escape;
}

void Escape::Describe(Fields<Escape>& fields) {
  fields.Add("WhereTo", &Escape::WhereTo);
  fields.Add("NeedConfirmation", &Escape::NeedConfirmation);
}

void Escape::OnCreate() { Clock::SetTimeScale(1); }

void Escape::DoEscape() {
  // When the handler returns true, neither the sound nor the scene change follows, and the time
  // scale stays as it is, even if paused.
  if (OnEscape && OnEscape()) return;
  if (WhereTo.empty()) WhereTo = mainmenu::s_Mainmenu2018;
  AUDIO::PlayAccept();
  STATE::GotoScene(WhereTo);
  // Leaving from a pause would otherwise carry a time scale of 0 along.
  Clock::SetTimeScale(1);
}

void Escape::OnFrame() {
  ++frameCounter_;
  // This comes before the quit check, so a back press that resumes play also shuts out a quit key
  // pressed in the same frame.
  if (BackPressed()) GoBack();
  if (Clock::IsPaused() && QuitConfirmed()) Quit();
}

bool Escape::BackPressed() const {
  const MyInput& input = *MyInput::Instance();
  // At time scale 1 in play the second button is ignored; at 0 it counts and so resumes the game.
  // In a menu it counts at any time scale.
  const bool inFlight = NeedConfirmation && Clock::TimeScale() > kStandstillTimeScale;
  return input.EscapeButtonDown() || (input.Button2Down() && !inFlight);
}

void Escape::GoBack() {
  AUDIO::PlayAccept();
  if (NeedConfirmation) {
    Clock::SetTimeScale(Clock::IsPaused() ? 1 : 0);
  } else {
    DoEscape();
  }
}

void Escape::Quit() {
  AUDIO::PlayAccept();
  DoEscape();
}

Rect Escape::IconRect() {
  Rect icon = MR::SRL(0.01f, 0.01f, 0.15f, 0);
  // The height is taken from the width to make the icon square.
  icon.height = icon.width;
  return icon;
}

void Escape::OnGui() {
  // The count starts again when the component is disabled, so the icon is held back after each
  // enabling too.
  if (frameCounter_ < kAntiBlinkFrames) return;
  // Set before drawing, because both draw methods use it as the button's area.
  r = IconRect();
  const Rect caption = CaptionRect(r);
  Gui::SetDepth(MyGUIDepths::ESCAPE);
  if (Clock::IsPaused()) {
    DrawQuitButton(caption);
  } else {
    DrawIcon(caption);
  }
}

void Escape::DrawIcon(const Rect& caption) {
  Gui::SetTint(NeedConfirmation ? kFaint : kWhite);
  const Asset<Texture> icon = NeedConfirmation ? LAZY::t2d_pause_icon() : LAZY::t2d_back_arrow();
  if (Gui::Button(r, icon, OurStyles::BUTTONBASE(14))) GoBack();
  if (configure::hasKB()) Gui::Label(caption, "(Esc)", OurStyles::LABELCJ(12));
  if (configure::CTRLR() && !NeedConfirmation) CTRLR::DrawControllerButton(caption.Center(), CTRLR::B);
}

void Escape::DrawQuitButton(const Rect& caption) {
  Gui::SetTint(kRed);
  if (Gui::Button(r, "QUIT\nGAME", OurStyles::BUTTONBASE(12))) Quit();
  if (configure::PC()) {
    Gui::SetTint(kYellow);
    Gui::Label(caption, "(Y/N)", OurStyles::LABELCJ(12));
  }
  if (configure::CTRLR()) CTRLR::DrawControllerButton(caption.Center(), CTRLR::A);
}

}  // namespace skyhook
