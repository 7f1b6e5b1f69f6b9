/*
 * Takes over the screen after a crash: it clears the old messages, removes the other handlers of
 * the back key, and draws lots for a remark. OnFrame advances age_, and OffersChoices holds back
 * both the keys and the buttons until a second has passed. Keys and buttons lead to the same two
 * static methods, DoReplay and DoEscape, which leave the scene.
 */
#include "rescue/failure/mission_failed_overlay.h"

#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/gui/my_gui_depths.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/overlays/sliding_message.h"
#include "framework/pictures/ctrlr.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/settings/settings.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/panels/text_plate.h"
#include "frontend/startup/high_level_game_mode_utility.h"
#include "rescue/failure/witticism_factory.h"
#include "rescue/state/flight_state.h"
#include "rescue/state/mission_control.h"

namespace skyhook {
namespace {

/// The player is still stabbing at the controls when the ship blows up, so nothing can be chosen at first.
constexpr float kChoiceDelaySeconds = 1;
// Shorter than the choice delay, so the voice starts before the player can leave.
constexpr float kVoiceDelaySeconds = 0.8f;

enum class Remark { None, Written, Spoken };

/// One failure in four gets a written remark, and one in four a spoken one.
Remark DrawRemark() {
  // Eight equal draws: 0 and 1 give a written remark, 2 and 3 a spoken one, and 4 to 7 none.
  const int draw = Random::Int(0, 8);
  return draw < 2 ? Remark::Written : draw < 4 ? Remark::Spoken : Remark::None;
}

/// On a plate, as it stands over the fireball and the red flash.
void DrawCaption(const Rect& rect, std::string_view text, const GuiStyle& style, Color color) {
  // The plate goes first so that it lies beneath the text, and the tint is set after it so that it
  // colours only the text.
  DrawSnugPlate(rect, text, style);
  Gui::SetTint(color);
  STATE::GUILabelOutline(rect, text, style);
}

void DrawGlyph(const Rect& button, CTRLR::Glyph glyph) {
  // Only with a controller in use, to show which of its buttons does the same.
  if (configure::CTRLR()) CTRLR::DrawControllerButton(button.Position(), glyph);
}

void DrawMenuButton() {
  const Rect rect = MR::SRR(0.1f, 0.65f, 0.3f, 0.1f);
  Gui::SetTint(kWhite);
  // The button is drawn without text, and the label goes over it, so that each has its own style.
  if (Gui::Button(rect, "", OurStyles::BUTTONBASE(12))) MissionFailedOverlay::DoEscape();
  Gui::Label(rect, "MAIN\nMENU", OurStyles::LABELCJ(12));
  DrawGlyph(rect, CTRLR::B);
}

void DrawReplayButton() {
  const Rect rect = MR::SRR(0.6f, 0.65f, 0.3f, 0.1f);
  Gui::SetTint(kGreen);
  if (Gui::Button(rect, "", OurStyles::BUTTONBASE(12))) MissionFailedOverlay::DoReplay();
  UIEffects::WigglingLabel(rect, "PLAY\nAGAIN", OurStyles::LABELCJ(12));
  DrawGlyph(rect, CTRLR::A);
}

void DrawAnchorButton() {
  if (Gui::Button(MR::SRR(0.1f, 0.5f, 0.8f, 0.14f), "Disable the crazy\nspinning camera!", OurStyles::BUTTONBASE(16))) {
    // OnGui tests this setting, so the button disappears once it has been pressed.
    SETTINGS::SetEnableCameraAnchor(true);
  }
}

}  // namespace

MissionFailedOverlay& MissionFailedOverlay::Create() {
  return SceneObject::Create("MissionFailedOverlay.Create();").AddComponent<MissionFailedOverlay>();
}

void MissionFailedOverlay::DoReplay() {
  // The flag has to be set before the change of scene, as it is what carries the wish for a
  // restart over to the menu.
  CBM::ImmediateRestart().SetbValue(true);
  HighLevelGameModeUtility::GotoAppropriateStartGameMenu();
}

void MissionFailedOverlay::DoEscape() {
  STATE::GotoScene(STATE::IsCombatMode ? "combat_chooselevel" : mainmenu::s_SkyhookMainmenu);
}

void MissionFailedOverlay::OnStart() {
  AppEventHelper::ReportAudioLevels();
  SlidingMessage::Reset();
  // Several may exist, hence the loop.
  for (Escape* escape : FindComponents<Escape>()) Destroy(*escape);  // from now on the back key is the overlay's

  const Remark remark = DrawRemark();
  // In the other cases witticism_ stays empty.
  if (remark == Remark::Written) witticism_ = WitticismFactory::NowYouFunnyToo();
  if (remark == Remark::Spoken) Run(Condole());
}

Routine MissionFailedOverlay::Condole() {
  co_await Seconds(kVoiceDelaySeconds);
  SayOneOf(&AudioVoiceSchedule::MissionFailed);
}

bool MissionFailedOverlay::OffersChoices() const { return age_ >= kChoiceDelaySeconds; }

void MissionFailedOverlay::OnFrame() {
  // Repeated in every frame, so that a slow motion set elsewhere cannot linger while the overlay
  // is up.
  Clock::SetTimeScale(1);
  age_ += Clock::DeltaTime();
  if (!OffersChoices()) return;

  const MyInput& input = *MyInput::Instance();
  if (input.AcceptButtonDown()) DoReplay();
  if (input.EscapeButtonDown() || input.Button2Down()) DoEscape();
}

void MissionFailedOverlay::OnGui() {
  // Set before anything is drawn, as it applies to what follows.
  Gui::SetDepth(MyGUIDepths::MISSION_FAILED_OVERLAY);
  DrawCaption(MR::SRF(0, 0.2f, 1, 0.1f), "MISSION FAILED!", OurStyles::LABELCJ(16), kRed);
  DrawCaption(MR::SRF(0.1f, 0.3f, 0.8f, 0.2f), witticism_, OurStyles::LABELCJ(12), kCyan);
  if (!OffersChoices()) return;

  DrawMenuButton();
  DrawReplayButton();
  if (!SETTINGS::EnableCameraAnchor()) DrawAnchorButton();
}

}  // namespace skyhook
