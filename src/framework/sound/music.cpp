/*
 * Plays each piece from an object made when it starts and destroyed when it stops. The menu's and
 * the flight's objects are remembered here, which is how a repeated start is recognised and how
 * StopAll finds them.
 */
#include "framework/sound/music.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "framework/settings/settings.h"

namespace skyhook::MUSIC {
namespace {

struct Track {
  std::string_view objectName;
  std::string_view clip;
};

constexpr Track kMenuTrack{"MUSIC:az_music_mainmenu", "Music/Get_Ready_Selector_Screen__30s_Loop"};
constexpr Track kFlightTrack{"MUSIC:az_music_playing", "Music/House_Mofo__Loop"};
constexpr Track kMissionCompleteTrack{"MUSIC:az_music_missioncomplete", "Music/Top_Hiscore__60s_Loop"};

Ref<SceneObject> menuMusic;
Ref<SceneObject> flightMusic;

/// The object that plays the track, or null while music is off.
SceneObject* SwitchTo(const Track& track) {
  // Stopping comes before the check of the setting, so a switch with music off still ends the old
  // piece.
  StopAll();
  if (!SETTINGS::EnableBGM()) return nullptr;
  AudioSource& source = SceneObject::Create(std::string(track.objectName)).AddComponent<AudioSource>();
  source.SetClip(Resources::Load<AudioClip>(track.clip));
  source.SetLoop(true);
  source.SetVolume(SETTINGS::BGMVolume());
  source.Play();
  return &source.Object();
}

void KeepPlaying(const Track& track, Ref<SceneObject>& player) {
  // With music off the player stays null, so a later call tries again.
  if (player) return;
  player = SwitchTo(track);
  if (player) Scenes::KeepAcrossLoads(*player);
}

}  // namespace

void MainmenuPlay() { KeepPlaying(kMenuTrack, menuMusic); }
void PlayingPlay() { KeepPlaying(kFlightTrack, flightMusic); }
// The object is not remembered, so StopAll does not reach this piece.
void MissionCompletePlay() { SwitchTo(kMissionCompleteTrack); }

void MainmenuStop() { Destroy(std::exchange(menuMusic, nullptr)); }
void PlayingStop() { Destroy(std::exchange(flightMusic, nullptr)); }

void StopAll() {
  MainmenuStop();
  PlayingStop();
}

}  // namespace skyhook::MUSIC
