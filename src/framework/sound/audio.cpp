/*
 * Plays sounds through three kinds of source: one for each name, made at the first use and kept;
 * one for spoken lines, on the main camera if there is one; and four for flight, made for a scene
 * by InitForScene. The effect step is read again at each call, so a change of setting takes effect
 * with the next call and not on what already sounds.
 */
#include "framework/sound/audio.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "framework/settings/settings.h"

namespace skyhook::AUDIO {
namespace {

constexpr std::string_view kTink = "tink_230hz_77ms";
constexpr float kAcceptVolume = 0.2f;
constexpr float kCancelVolume = 0.04f;
constexpr float kRewardVolume = 0.4f;
constexpr float kBoardingChirpVolume = 0.03f;

constexpr int kBumpClips = 3;
constexpr float kLoudestBumpSpeed = 5;
constexpr float kLoudestBumpVolume = 0.4f;

std::map<std::string, Ref<AudioSource>, std::less<>> sounds;
Ref<AudioSource> warnings;
Ref<AudioSource> engine;
Ref<AudioSource> booms;
Ref<AudioSource> boardingChirp;
Ref<AudioSource> inYourEar;

AudioSource& AddSource(SceneObject& object, std::string_view name) {
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(Resources::Load<AudioClip>(std::string("Sounds/").append(name)));
  return source;
}

// Looking the name up adds an empty entry if it is new. An empty entry gets a new object and
// source, so the result can be used without a check.
AudioSource& SourceNamed(std::string_view name) {
  Ref<AudioSource>& source = sounds[std::string(name)];
  if (!source) {
    SceneObject& object = SceneObject::Create(std::string("AUDIO:").append(name));
    Scenes::KeepAcrossLoads(object);
    source = AddSource(object, name);
  }
  return *source;
}

// Without a main camera the voice gets an object of its own.
AudioSource& SpokenLineSource() {
  if (!inYourEar) {
    Camera* camera = Camera::Main();
    inYourEar = (camera ? camera->Object() : SceneObject::Create("AUDIO Voice")).AddComponent<AudioSource>();
  }
  return *inYourEar;
}

}  // namespace

// The volumes multiply: at effect step 2, which is 0.2, the accept sound with its 0.2 plays at
// 0.04. With effects off the source is still set up and returned, but not started.
SceneObject& Play(std::string_view name, bool looping, float volume) {
  AudioSource& source = SourceNamed(name);
  source.SetLoop(looping);
  if (SETTINGS::EnableSFX()) {
    source.SetVolume(SETTINGS::SFXVolume() * volume);
    source.Play();
  } else if (!source.IsPlaying()) {
    // What still sounds from before the effects were switched off must not jump to the unscaled volume.
    source.SetVolume(volume);
  }
  return source.Object();
}

void PlayAccept() { Play("UI Beep Single Neutral (stereo)", false, kAcceptVolume); }
void PlayCancel() { Play(kTink, false, kCancelVolume); }
void PlayDenied() { Play(kTink, false, 1); }

// A speed of 2.5 gives strength 0.5 and volume 0.2, and from 5 upwards the volume stays at 0.4.
// Only the upper end is limited, so the speed must not be negative.
void PlayBumpVelocity(float relativeVelocity) {
  const float strength = std::min(relativeVelocity / kLoudestBumpSpeed, 1.0f);
  Play("bump" + std::to_string(Random::Int(1, kBumpClips + 1)), false, strength * kLoudestBumpVolume);
}

void CM_PlayCargoPickup() { Play("pickup3", false, kRewardVolume); }
void CM_PlayCompleteLevel(bool perfect) { Play(perfect ? "goal1" : "pickup2", false, kRewardVolume); }

void PlayRandom(const std::vector<Asset<AudioClip>>& clips, float volume) {
  if (!SETTINGS::EnableSFX() || clips.empty()) return;
  const Asset<AudioClip>& clip = Random::Pick(clips);
  // An entry may have no clip. The line is then skipped before the source is touched, and one
  // being spoken goes on.
  if (!clip) return;
  AudioSource& source = SpokenLineSource();
  source.SetClip(clip);
  source.SetVolume(SETTINGS::SFXVolume() * volume);
  source.Play();
}

void InitForScene() {
  SceneObject& object = SceneObject::Create("AUDIO Sources");
  warnings = AddSource(object, "warning_beep1_20db_lower");
  engine = AddSource(object, "engine_rumble_2");
  booms = AddSource(object, "boom_digital");
  boardingChirp = AddSource(object, "chirp_short1");
  // Only the warning and the engine loop; the boom and the chirp play once for each call.
  warnings->SetLoop(true);
  engine->SetLoop(true);
}

void SetWarning(bool on) {
  if (!warnings) return;
  // Switching the warning on while effects are off takes the other branch, so it also silences one
  // that is still sounding.
  if (on && SETTINGS::EnableSFX()) {
    warnings->Play();
  } else {
    warnings->Stop();
  }
}

void SetEngineLevel(float level) {
  if (!engine) return;
  // At step 0 this gives volume 0, so the engine runs on silently and is heard again at the first
  // call after effects return.
  engine->SetVolume(level * SETTINGS::SFXVolume());
  if (!engine->IsPlaying()) engine->Play();
}

void PlayBoom() {
  if (booms && SETTINGS::EnableSFX()) booms->Play();
}

void PlayBoardingChirp() {
  if (!boardingChirp || !SETTINGS::EnableSFX()) return;
  boardingChirp->SetVolume(kBoardingChirpVolume);
  boardingChirp->Play();
}

// Clearing the map makes the next Play build a new source. The flight sources and the voice are
// not in it and stay.
void Purge() {
  for (const auto& [name, source] : sounds) {
    if (source) Destroy(source->Object());
  }
  sounds.clear();
}

}  // namespace skyhook::AUDIO
