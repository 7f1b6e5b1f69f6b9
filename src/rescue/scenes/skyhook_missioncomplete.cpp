/*
 * Shows the result of a finished mission line by line and offers to play again, on the same
 * difficulty or the next. The figures come from STATE and are only read here. OnGui builds a new
 * Reveal each time from the scene's age and hands it by reference through the drawing functions,
 * so the order of the calls sets the order of appearance, with the buttons last. Both ways to play
 * again go through DoReplay, which loads the level directly without passing the menu.
 */
#include "rescue/scenes/skyhook_missioncomplete.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/overlays/sliding_message.h"
#include "framework/pictures/ctrlr.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"
#include "framework/sound/music.h"
#include "frontend/online/app_event_helper.h"
#include "frontend/panels/menu_panel.h"
#include "frontend/panels/text_plate.h"
#include "frontend/startup/loading.h"
#include "rescue/state/flight_state.h"
#include "rescue/state/mission_control.h"

namespace skyhook {
namespace {

/// So that the input that landed the ship does not also leave this scene.
constexpr float kDeafSeconds = 1;

// The time between one item and the next; a row's caption and its value count as two items.
constexpr float kRevealSeconds = 0.25f;
constexpr int kTextSize = 12;
constexpr int kNumberSize = 24;
constexpr Color kPenaltyColor{1, 0.7f, 0};

/// Lets things appear one after another, in the order in which they are asked about.
class Reveal {
 public:
  explicit Reveal(float age) : age_(age) {}
  // Each call takes a turn, even when it returns false. The fifth call has turn 4 and returns true
  // once the age has passed 1 second.
  bool Next() { return age_ > kRevealSeconds * turn_++; }

 private:
  float age_;
  int turn_ = 0;
};

struct ScoreRow {
  std::string_view caption;
  std::string value;
  Color color = kWhite;
  int valueSize = kNumberSize;
};

// The bonus is shown as earned only when the aid was off. With it on, the row stays in place in
// gray, with words in the smaller size instead of a number.
ScoreRow BonusRow(bool assisted, std::string_view assistedCaption, std::string_view bonusCaption, int bonus) {
  if (assisted) return {assistedCaption, "No Bonus", kGray, kTextSize};
  return {bonusCaption, Format("+{0}", bonus), kGreen};
}

// A mission without impacts gives five rows, and one with impacts six, since the count and the
// penalty then take a row each.
std::vector<ScoreRow> ScoreRows() {
  std::vector<ScoreRow> rows{{"Mission Time:", Format("{0:0.00}s", STATE::MissionElapsedTime)},
                             {"Base Points:", Format("{0:N0}", STATE::ScoreBasePoints)}};
  if (STATE::ImpactCounter == 0) {
    rows.push_back({"No Damage Penalties...", "PERFECT!", kGreen, kTextSize});
  } else {
    rows.push_back({"Impact damages:", Format("{0}", STATE::ImpactCounter), kPenaltyColor});
    rows.push_back({"Impact Penalty:", Format("-{0:N0}", STATE::ScoreImpactPenalty), kPenaltyColor});
  }
  rows.push_back(
      BonusRow(SETTINGS::PogoBrakeEnabled(), "Pogo Brake Enabled...", "Free-Roll Bonus:", STATE::PogoBrakeOffBonus));
  rows.push_back(BonusRow(SETTINGS::EnableCameraAnchor(), "Camera Anchor Enabled...",
                          "Cam Spin Bonus:", STATE::CameraAnchorOffBonus));
  return rows;
}

// The caption and the number take a turn each, so the number follows a quarter of a second later.
// The matrix is reset afterwards to keep the wiggle from what is drawn next.
void DrawFinalScore(const Rect& line, Reveal& reveal) {
  Gui::SetTint(kWhite);
  if (reveal.Next()) Gui::Label(line, "Final Game Score:", OurStyles::LABELLJ(kTextSize));
  if (!reveal.Next()) return;
  Gui::SetTint(kCyan);
  UIEffects::WiggleRJ(line);
  Gui::Label(line, Format("{0:N0}", STATE::ScoreFinal), OurStyles::LABELRJ(kNumberSize));
  Gui::ResetMatrix();
}

// With five rows the title and description take turns 0 and 1, the rows 2 to 11, and the final
// score 12 and 13. The next item therefore appears after 14 * 0.25 = 3.5 seconds; a sixth row
// delays it to 4.
void DrawBreakdown(Reveal& reveal) {
  const Rect title = MR::SR(0.15f, 0.04f, 0.7f, 0.09f);
  const float pitch = 1.01f * title.height;
  if (reveal.Next()) Gui::Label(title, "Mission Completed!", OurStyles::LABELCJ(20));
  const Rect description{title.x, title.y + pitch, title.width, 1.6f * title.height};
  if (reveal.Next()) Gui::Label(description, STATE::MissionDescription, OurStyles::LABELCJ(14));

  Rect line{title.x, description.YMax() + pitch / 3, title.width, 0.62f * title.height};
  for (const ScoreRow& row : ScoreRows()) {
    Gui::SetTint(row.color);
    if (reveal.Next()) Gui::Label(line, row.caption, OurStyles::LABELLJ(kTextSize));
    if (reveal.Next()) Gui::Label(line, row.value, OurStyles::LABELRJ(row.valueSize));
    line.y += 0.68f * pitch;
  }
  DrawFinalScore(line, reveal);
}

void DrawUnlockMessage() {
  const Rect rect = MR::SR(0.05f, 0.72f, 0.55f, 0.1f);
  // The plate gets the same rectangle, text and style as the label, so that it fits the words, and
  // is drawn first to lie behind them.
  DrawSnugPlate(rect, STATE::UnlockMessage, OurStyles::LABELCJ(10));
  Gui::SetTint(UIEffects::Glowy({0.6f, 1, 0.6f}));
  Gui::Label(rect, STATE::UnlockMessage, OurStyles::LABELCJ(10));
}

}  // namespace

Routine skyhook_missioncomplete::Open() {
  Clock::SetTimeScale(1);
  SlidingMessage::Reset();
  AppEventHelper::ReportAudioLevels();
  MUSIC::MissionCompletePlay();
  STATE::LoadAVS();
  SayOneOf(&AudioVoiceSchedule::MissionComplete);
  co_await Seconds(kDeafSeconds);
  // Attached after the wait, so that the way out is as deaf at first as the accept button.
  Escape::AttachToMenu(Object(), mainmenu::s_SkyhookGameMenu);
}

void skyhook_missioncomplete::DoReplay() {
  Destroy(*this);
  AUDIO::PlayAccept();
  Loading::GotoLevel("skyhook_playing");
}

// Nothing here checks that there is a higher difficulty; DrawButtons sees to that by leaving the
// button out at the hardest one. The camera anchor keeps its setting.
void skyhook_missioncomplete::DoKickItUp() {
  SETTINGS::SetPogoBrakeEnabled(false);
  SETTINGS::SetSkyhookDifficulty(
      static_cast<SkyhookDifficultyType>(static_cast<int>(SETTINGS::SkyhookDifficulty()) + 1));
  DoReplay();
}

void skyhook_missioncomplete::OnFrame() {
  age_ += Clock::UnscaledDeltaTime();
  // Accept works from 1 second on, well before the buttons have appeared, so a player in a hurry
  // need not wait for the reveal.
  if (age_ > kDeafSeconds && MyInput::Instance()->AcceptButtonDown()) DoReplay();
}

void skyhook_missioncomplete::OnGui() {
  DrawMenuPanel(MR::SR(0.11f, 0.135f, 0.78f, 0.6f));
  Reveal reveal(age_);
  DrawBreakdown(reveal);
  // The message is tested first, so that an empty one takes no turn and the buttons come a quarter
  // of a second sooner.
  if (!STATE::UnlockMessage.empty() && reveal.Next()) DrawUnlockMessage();
  Gui::SetTint(kWhite);
  if (reveal.Next()) DrawButtons();
}

void skyhook_missioncomplete::DrawButtons() {
  const GuiStyle& button = OurStyles::BUTTONBASE(kTextSize);
  const GuiStyle& label = OurStyles::LABELCJ(kTextSize);
  const Rect scores = MR::SR(0.1f, 0.85f, 0.3f, 0.1f);
  if (!configure::TV() && Gui::Button(scores, "HIGH\nSCORES", button)) {
    AUDIO::PlayAccept();
    STATE::GotoScene(mainmenu::s_SkyhookHighScores);
  }

  // At the top there is no harder mission to offer, so the replay button wiggles instead.
  const bool atHardest = SETTINGS::SkyhookDifficulty() >= SkyhookDifficultyType::INSANE;
  const Rect again{0.6f * Screen::Size().x, scores.y, scores.width, scores.height};
  if (Gui::Button(again, "", button)) DoReplay();
  if (atHardest) UIEffects::Wiggle(again);
  Gui::Label(again, "PLAY\nAGAIN", label);
  Gui::ResetMatrix();
  // A television gets the replay button alone, marked with the controller button that triggers it.
  if (configure::TV()) return CTRLR::DrawControllerButton(again.XMax(), again.YMax(), CTRLR::A);

  if (atHardest) return;
  // Placed above the replay button, with a gap of a tenth of its height.
  const Rect harder = again.Moved(0, -1.1f * again.height);
  if (Gui::Button(harder, "", button)) DoKickItUp();
  Gui::SetTint(UIEffects::Yellowy());
  Gui::Label(harder, "KICK IT UP\nA NOTCH!", label);
}

}  // namespace skyhook
