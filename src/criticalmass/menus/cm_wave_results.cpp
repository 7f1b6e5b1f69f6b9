/*
 * Shows the outcome of an attempt and leads to the next scene. `Attach()` creates the component
 * and ties it to the score of the current level; from then on the frame and drawing callbacks
 * share one age, and hold back keys and buttons until `Debounce` has passed. Retrying and going on
 * both end in `LeaveFor()`, but going on first lets `Advance()` pick the scene and move the
 * cursors. While the clock is paused, nothing is drawn and no key is taken.
 */
#include "criticalmass/menus/cm_wave_results.h"

#include "criticalmass/menus/cm_star_award_texture.h"
#include "criticalmass/menus/criticalmass_gamemenu.h"
#include "criticalmass/progress/cm_progress_tracker.h"
#include "criticalmass/rocket/cm_input_fan.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/input/my_input.h"
#include "framework/overlays/gui_dimmer.h"
#include "framework/pictures/ctrlr.h"
#include "framework/product/configure.h"
#include "framework/scenes/escape.h"
#include "framework/scenes/state.h"
#include "framework/sound/audio.h"
#include "framework/timers/timers.h"

namespace skyhook {
namespace {

constexpr int kAwardCount = static_cast<int>(CMStarAwardType::MAXIMUM);
constexpr int kTextSize = 16;
constexpr int kButtonSize = 20;
constexpr Color kMissedAward{0.4f, 0.4f, 0.4f};

Rect TextLine(int line) { return MR::SR(0.2f, 0.1f + 0.1f * static_cast<float>(line), 0.6f, 0.1f); }

Rect AwardIconRect(int award) {
  const float side = 0.12f * MR::W();
  // Centres the row of icons: with three awards, their middles lie at -1.5, 0 and 1.5 sides from
  // the middle of the screen.
  const float fromMiddle = 1.5f * side * (static_cast<float>(award) - (kAwardCount - 1) / 2.0f);
  return {Screen::Size().x / 2 + fromMiddle - side / 2, MR::H() / 2, side, side};
}

void LetBackKeyLeaveAtOnce() {
  if (Escape* escape = FindComponent<Escape>()) escape->NeedConfirmation = false;
}

/// Moves the cursors on, if the player has earned that, and names the scene that follows.
const char* Advance() {
  // A level not yet completed is played again, with the cursors unmoved.
  if (!CMGlobals::ThisLevelCompleted()) return criticalmass_gamemenu::s_CriticalMassDirectToPlaying;
  // Without a next level and without the stars for the next world, the way leads through the start
  // scene to the chooser. This has to be tested before the call below, which moves the cursors.
  if (!CMGlobals::NextLevelAvailable() &&
      !CMProgressTracker::CheckEnoughStarsToUnlockNextWorld(CMGlobals::WorldCursor())) {
    return criticalmass_gamemenu::s_CriticalMassStartGame;
  }
  return CMGlobals::AdvanceNextLevelIncludingWorldWrap() ? criticalmass_gamemenu::s_CriticalMassDirectToPlaying
                                                         : criticalmass_gamemenu::s_CriticalMassImprove;
}

}  // namespace

CMWaveResults& CMWaveResults::Attach(bool completed, std::string reason, Color color) {
  auto& results = SceneObject::Create(Format("CMWaveResults.Attach({0});", completed)).AddComponent<CMWaveResults>();
  results.Reason = std::move(reason);
  results.Completed = completed;
  results.color_ = color;
  // A pointer, not a copy, so that later changes to the score show up. `LevelChoice` must be set
  // by now.
  results.sc_ = &CMGlobals::LevelChoice.value().score();
  return results;
}

void CMWaveResults::DoRetryThisLevel() { LeaveFor(criticalmass_gamemenu::s_CriticalMassDirectToPlaying); }

void CMWaveResults::DoGotoNextLevelOrRetryCurrent() { LeaveFor(Advance()); }

void CMWaveResults::LeaveFor(std::string_view scene) {
  AUDIO::PlayAccept();
  Destroy(*this);
  STATE::GotoScene(scene);
}

void CMWaveResults::OnStart() {
  CallAfterDelay::Create(Debounce, LetBackKeyLeaveAtOnce);
  // In the order of `CMStarAwardType`. The first can be true outright, since awards are drawn only
  // after a success.
  awardedAwards_ = {true, CMGlobals::PlayerShipHitCount == 0, CMGlobals::PayloadHitCount == 0};
  MyInput::Instance()->SetInputGameModeToMenus();
}

void CMWaveResults::OnFrame() {
  age_ += Clock::DeltaTime();
  CMInputFan::HideThyselves();
  if (Clock::IsPaused() || age_ < Debounce) return;
  GUIDimmer::Dim();
  const bool accepted = configure::CTRLR() ? MyInput::Instance()->AcceptButtonDown() : Input::KeyDown(Key::Return);
  if (accepted) DoGotoNextLevelOrRetryCurrent();
}

void CMWaveResults::OnGui() {
  if (Clock::IsPaused()) return;
  DrawCard();
  if (Completed) {
    DrawTimes();
    for (int award = 0; award < kAwardCount; ++award) DrawAward(static_cast<CMStarAwardType>(award));
  }
  if (age_ > Debounce) DrawButtons();
}

// The box goes from 0.3 to full alpha, with 0.65 after half a second, while the text has its final
// colour from the start.
void CMWaveResults::DrawCard() const {
  // The card comes in slowly, so that the delivery or the crash can still be seen.
  Gui::SetTint(color_.WithAlpha(Lerp(0.3f, 1, age_ / Debounce)));
  Gui::Label(MR::SR(0.18f, 0.1f, 0.64f, Completed ? 0.55f : 0.1f), "", OurStyles::BOXBASE(kTextSize));
  Gui::SetTint(color_);
  Gui::Label(TextLine(0), Reason, OurStyles::LABELCJ(kTextSize));
}

void CMWaveResults::DrawTimes() const {
  const GuiStyle& style = OurStyles::LABELCJ(kTextSize);
  Gui::SetTint(kWhite);
  // A time of 0 is left out, and its line stays empty.
  if (sc_->LastTime > 0) Gui::Label(TextLine(1), "TIME: " + CMLevelScore::TimeFormatter(sc_->LastTime), style);
  if (sc_->BestTime > 0) Gui::Label(TextLine(2), "BEST: " + CMLevelScore::TimeFormatter(sc_->BestTime), style);
}

void CMWaveResults::DrawAward(CMStarAwardType award) const {
  const int index = static_cast<int>(award);
  const Rect icon = AwardIconRect(index);
  // Around an icon 100 wide, the star is 150 wide and stands out by 25 on the left and right, 30
  // above and 20 below.
  const Rect star{icon.x - 0.25f * icon.width, icon.y - 0.3f * icon.width, 1.5f * icon.width, 1.5f * icon.width};
  const bool earned = awardedAwards_[index];
  // The order makes the layers: the star under the icon, the cross over it.
  if (earned) {
    Gui::SetTint(kYellow);
    Gui::DrawTexture(star, LAZY::t2d_star());
  }
  Gui::SetTint(earned ? CMStarAwardTexture::kOnStar : kMissedAward);
  Gui::DrawTexture(icon, CMStarAwardTexture::Get(award));
  if (!earned) {
    Gui::SetTint(kRed);
    Gui::DrawTexture(star, LAZY::t2d_crossout());
  }
}

void CMWaveResults::DrawButtons() {
  const GuiStyle& button = OurStyles::BUTTONBASE(kButtonSize);
  const Rect left = MR::SRR(0.05f, 0.75f, 0.4f, 0.18f);
  const Rect right = MR::SRR(0.55f, 0.75f, 0.4f, 0.18f);

  Gui::SetTint(kWhite);
  // Without a completion there is no RETRY, as the other button then replays the level.
  if (!configure::CTRLR() && CMGlobals::ThisLevelCompleted() && Gui::Button(left, "RETRY", button)) DoRetryThisLevel();

  Gui::SetTint(kGreen);
  const bool pressed = Gui::Button(right, "", button);
  UIEffects::WigglingLabel(right, CMGlobals::NextLevelButtonString(), OurStyles::LABELCJ(kButtonSize));
  if (configure::CTRLR()) CTRLR::DrawControllerButton(right.XMax(), right.YMax(), CTRLR::A);
  if (pressed) DoGotoNextLevelOrRetryCurrent();
}

}  // namespace skyhook
