/*
 * Types a fixed story onto a text widget and then moves on to a menu. Open starts three sound
 * routines and then sets ready_, which lets OnFrame begin. From there Type turns elapsed time into
 * characters_, and the sounds take their cues from what it writes: the clatter from the line
 * breaks, the swell from the end of the story and the blast from a position near it. Once the
 * story is complete, a key press or a timeout runs DoProceedCoRo, whose flag stops OnFrame for
 * good.
 */
#include "rescue/scenes/skyhook_introduction.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/input/my_input.h"
#include "framework/pictures/ctrlr.h"
#include "framework/scenes/scene_names.h"
#include "framework/scenes/state.h"
#include "framework/settings/settings.h"
#include "framework/sound/audio.h"
#include "frontend/startup/high_level_game_mode_utility.h"

namespace skyhook {
namespace {

constexpr std::string_view kStory =
    "STATUS REPORT: TARN GAMES H.Q.\n\n"
    "The soda machines are on overload.\n\n"
    "The profit-sharing plan has flatlined.\n\n"
    "Coffee service has been suspended.\n\n"
    "Disappointed managers are streaming in.\n\n"
    "A technical state of panic exists.\n\n"
    "High-pressure carbonated syrup and\narbitrary design decrees menace the\nweary employees at every meeting.\n\n"
    "Their only hope is a daring eleventh-\nhour rescue by an ex-employee.\n\n        GOOD LUCK EVERYBODY!";
// The size is in bytes, which equals the number of characters as long as the story stays plain
// ASCII. A longer encoding would be cut in the middle by Type.
constexpr int kStoryLength = kStory.size();

/// The blast falls just before the closing words.
constexpr int kBlastAtCharacter = kStoryLength - 25;

// Counted from the moment when the whole text is shown, not from the start of the scene.
constexpr float kSecondsToRead = 15;
constexpr float kClatterVolume = 0.2f;
constexpr float kClatterFadeSeconds = 1.6f;
constexpr float kSwellTailSeconds = 0.3f;

bool PlayerMovesOn() {
  return Input::PointerDown() || Input::KeyDown(Key::Space) || MyInput::Instance()->AcceptButtonDown();
}

// Each sound gets a scene object of its own, so that Swell can destroy its own without touching
// the clatter.
AudioSource& StartSound(std::string objectName, Asset<AudioClip> clip, bool looping, float volume) {
  AudioSource& source = SceneObject::Create(std::move(objectName)).AddComponent<AudioSource>();
  source.SetClip(std::move(clip));
  source.SetLoop(looping);
  source.SetVolume(volume);
  source.Play();
  return source;
}

}  // namespace

void skyhook_introduction::Describe(Fields<skyhook_introduction>& fields) {
  fields.Add("ac_computerizing", &skyhook_introduction::ac_computerizing);
  fields.Add("ac_eerie_buildup", &skyhook_introduction::ac_eerie_buildup);
  fields.Add("ac_final_blast", &skyhook_introduction::ac_final_blast);
  fields.Add("text", &skyhook_introduction::text);
  fields.Add("CursorBlinkRatePerSecond", &skyhook_introduction::CursorBlinkRatePerSecond);
  fields.Add("CharactersPerSecond", &skyhook_introduction::CharactersPerSecond);
}

int skyhook_introduction::CountChars(std::string_view text, char wanted) {
  return static_cast<int>(std::ranges::count(text, wanted));
}

void skyhook_introduction::ShowAllText() { age_ = CharactersPerSecond * kStoryLength; }

// The count is not capped and runs on past the length, hence the comparison with >=.
bool skyhook_introduction::IsComplete() const { return characters_ >= kStoryLength; }

Routine skyhook_introduction::Open() {
  co_await NextFrame();
  if (SETTINGS::EnableSFX()) {
    Run(Clatter());
    Run(Swell());
    Run(Blast());
  }
  // This is set with sound effects off as well, since the typing waits for it.
  ready_ = true;
}

void skyhook_introduction::OnFrame() {
  if (!ready_ || proceeding_) return;
  if (MyInput::Instance()->EscapeButtonDown()) return STATE::GotoScene(mainmenu::s_QuitApp());

  // Type has to come before the test, because it brings characters_ up to date.
  Type();
  if (!IsComplete()) {
    // The same input first completes the text and, in a later frame, leaves the scene, so skipping
    // the story takes two presses.
    if (PlayerMovesOn()) ShowAllText();
    return;
  }
  secondsComplete_ += Clock::DeltaTime();
  if (secondsComplete_ >= kSecondsToRead || PlayerMovesOn()) Run(DoProceedCoRo());
}

// At 18 characters per second, 2 seconds show 36 characters. A count beyond the end is harmless,
// as substr stops at the end of the story.
void skyhook_introduction::Type() {
  age_ += Clock::DeltaTime();
  characters_ = static_cast<int>(age_ * CharactersPerSecond);
  const std::string_view shown = kStory.substr(0, characters_);
  // At a rate of 3 the cursor is on for the first sixth of a second and off for the next.
  const bool cursorShows = Repeat(Clock::Time() * CursorBlinkRatePerSecond, 1) < 0.5f;
  text->text = std::string(shown).append(cursorShows ? "_" : "");

  const int lineBreaks = CountChars(shown, '\n');
  // A new line break sets the line's clock back to 0, which brings the clatter to full volume
  // again.
  if (std::exchange(lineBreaks_, lineBreaks) != lineBreaks) secondsIntoLine_ = 0;
}

// The volume falls as the line ages, from 0.2 at its start to 0.1 after 0.8 seconds. This routine
// advances the line's clock, and Type resets it.
Routine skyhook_introduction::Clatter() {
  const Ref<AudioSource> source = StartSound("", ac_computerizing, true, kClatterVolume);
  while (true) {
    source->SetVolume(Lerp(kClatterVolume, 0, secondsIntoLine_ / kClatterFadeSeconds));
    secondsIntoLine_ += Clock::DeltaTime();
    co_await NextFrame();
  }
}

// The reference to the object is kept so that the sound can be cut off 0.3 seconds after the last
// character, even if the clip is longer.
Routine skyhook_introduction::Swell() {
  const Ref<SceneObject> sound = StartSound("az:eerie", ac_eerie_buildup, false, 1).Object();
  while (!IsComplete()) co_await NextFrame();
  co_await Seconds(kSwellTailSeconds);
  Destroy(sound);
}

// Waiting for a threshold rather than an exact position means that the blast still falls when the
// text jumps to its end.
Routine skyhook_introduction::Blast() {
  while (characters_ < kBlastAtCharacter) co_await NextFrame();
  AudioSource::PlayOnce(ac_final_blast);
}

// The flag is set before the wait, so OnGui has a frame in which to show the loading text before
// the scene changes.
Routine skyhook_introduction::DoProceedCoRo() {
  AUDIO::PlayAccept();
  text->SetEnabled(false);
  proceeding_ = true;
  co_await NextFrame();
  HighLevelGameModeUtility::GotoAppropriateStartGameMenu();
}

void skyhook_introduction::OnGui() {
  if (proceeding_) {
    Gui::Label(MR::SRF(0.2f, 0.35f, 0.6f, 0.1f), "Loading...", OurStyles::LABELCJ(14));
  } else if (configure::TV()) {
    CTRLR::DrawControllerButton(MR::SR(0.5f, 0.95f, 0, 0).Position(), CTRLR::A);
  }
}

}  // namespace skyhook
