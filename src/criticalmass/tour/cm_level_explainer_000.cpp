/*
 * Marks a lesson as passed, lifts the confirmation on leaving, and plays a random line of praise
 * if the voice template exists.
 */
#include "criticalmass/tour/cm_level_explainer_000.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/scenes/escape.h"
#include "framework/sound/audio.h"
#include "framework/sound/voice_lines.h"

namespace skyhook {
namespace {

constexpr float kVoiceVolume = 0.4f;

}  // namespace

void CMLevelExplainer000::TripSuccess() {
  if (trippedSuccess_) return;
  // Set before the early returns below, so a missing template still counts as success and later
  // calls do nothing.
  trippedSuccess_ = true;
  if (auto* escape = FindComponent<Escape>()) escape->NeedConfirmation = false;
  SceneObject* lines = InstantiateIfThere("AVS_Aux/TUTORIAL_SUCCESS");
  if (!lines) return;
  if (const auto* voice = lines->GetComponent<AudioVoiceTutorialSuccess>()) {
    AUDIO::PlayRandom(voice->TutorialSuccess, kVoiceVolume);
  }
}

}  // namespace skyhook
