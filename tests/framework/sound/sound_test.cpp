/*
 * Checks effects, flight loops, voice lines, music, muting and preloading by looking at which
 * audio sources are playing and how loud they are. Tests trigger a sound through the static
 * interfaces, let simulated time pass where a clip must end or a source must go, and compare the
 * whole list of sounding clips, so an extra voice fails as surely as a missing one. Changing
 * scenes tells sounds tied to a scene from those that live on. Expected volumes are mostly a
 * sound's own level times the current effect step.
 */
#include <fmt/core.h>

#include <set>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "framework/settings/settings.h"
#include "framework/sound/asset_preloader.h"
#include "framework/sound/audio.h"
#include "framework/sound/button_audio_play_accept.h"
#include "framework/sound/music.h"
#include "framework/sound/voice_lines.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr char kAccept[] = "UI Beep Single Neutral (stereo)";

/// The clip and the volume of every source that is playing.
std::vector<std::pair<std::string, float>> Heard() {
  std::vector<std::pair<std::string, float>> heard;
  for (const AudioSource* source : FindComponents<AudioSource>()) {
    if (source->IsPlaying()) heard.emplace_back(source->Clip()->Name(), source->Volume());
  }
  return heard;
}

// Matches by the beginning of the clip name, so that one expectation covers numbered variants such
// as bump1 to bump3.
auto Sound(const std::string& name, float volume) { return Pair(StartsWith(name), FloatEq(volume)); }

// The scene is opened through ChangeScene, which tests call again to replace it with an identical
// one.
class SoundTest : public GameTest {
 protected:
  SoundTest() { ChangeScene(); }
  void ChangeScene() { OpenScene("- {name: Camera, components: [Camera]}"); }
};

TEST_F(SoundTest, EachEffectPlaysItsClipScaledByTheEffectStep) {
  const struct {
    void (*play)();
    const char* clip;
    // Volume expected at step 3, where the factor is 0.8: accept has a level of 0.2 and gives
    // 0.16. A bump at speed 2.5 is half as loud as one at 20. Boom and chirp are not scaled by the
    // factor, though step 0 silences them too.
    float volume;
  } effects[] = {
      {AUDIO::PlayAccept, kAccept, 0.16f},
      {AUDIO::PlayCancel, "tink", 0.032f},
      {AUDIO::PlayDenied, "tink", 0.8f},
      {AUDIO::CM_PlayCargoPickup, "pickup3", 0.32f},
      {[] { AUDIO::CM_PlayCompleteLevel(true); }, "goal1", 0.32f},
      {[] { AUDIO::CM_PlayCompleteLevel(false); }, "pickup2", 0.32f},
      {[] { AUDIO::PlayBumpVelocity(20); }, "bump", 0.32f},
      {[] { AUDIO::PlayBumpVelocity(2.5f); }, "bump", 0.16f},
      {AUDIO::PlayBoom, "boom_digital", 1},
      {AUDIO::PlayBoardingChirp, "chirp_short1", 0.03f},
  };
  // Boom and chirp stay silent in a scene where this has not been called.
  AUDIO::InitForScene();
  for (const auto& effect : effects) {
    SETTINGS::SetSFXValue(0);
    effect.play();
    EXPECT_THAT(Heard(), IsEmpty()) << effect.clip;

    SETTINGS::SetSFXValue(3);
    effect.play();
    EXPECT_THAT(Heard(), ElementsAre(Sound(effect.clip, effect.volume)));
    // Lets the clip run out, as the next round begins by expecting silence.
    RunSeconds(3);
  }
}

TEST_F(SoundTest, ANameHasOneVoiceWhichOutlivesTheScene) {
  // Thirty plays spread over three variants and still leave three sources, since replaying a name
  // reuses its voice. At the default factor of 0.2 the level of 0.4 gives 0.08.
  for (int i = 0; i < 30; ++i) AUDIO::PlayBumpVelocity(5);
  ChangeScene();
  EXPECT_THAT(Heard(), UnorderedElementsAre(Sound("bump1", 0.08f), Sound("bump2", 0.08f), Sound("bump3", 0.08f)));

  AUDIO::Purge();
  AUDIO::PlayAccept();
  // Gives the purged sources a frame to disappear before the check.
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre(Sound(kAccept, 0.04f)));
}

TEST_F(SoundTest, SwitchingEffectsOffDoesNotTurnUpTheLastOne) {
  SETTINGS::SetSFXValue(1);
  AUDIO::PlayAccept();
  SETTINGS::SetSFXValue(0);
  // With effects off the call must leave the running voice alone, so the volume from step 1
  // remains.
  AUDIO::PlayAccept();
  EXPECT_THAT(Heard(), ElementsAre(Sound(kAccept, 0.016f)));
}

TEST_F(SoundTest, TheFlightLoopsFollowTheGameAndEndWithTheScene) {
  AUDIO::InitForScene();
  AUDIO::SetEngineLevel(0.5f);
  AUDIO::SetWarning(true);
  // Long enough to show that both sounds loop. The engine follows its level, 0.5 times 0.2, while
  // the warning plays at full volume.
  RunSeconds(5);
  EXPECT_THAT(Heard(), ElementsAre(Sound("warning", 1), Sound("engine", 0.1f)));

  SETTINGS::SetSFXValue(0);
  AUDIO::SetEngineLevel(1);
  AUDIO::SetWarning(true);
  // At step 0 the warning stops, but the engine keeps running at volume 0.
  EXPECT_THAT(Heard(), ElementsAre(Sound("engine", 0)));

  SETTINGS::SetSFXValue(2);
  ChangeScene();
  // The loops went with the old scene and the new one was not initialised, so these calls must
  // pass without a sound.
  AUDIO::SetEngineLevel(1);
  AUDIO::SetWarning(true);
  AUDIO::PlayBoom();
  AUDIO::PlayBoardingChirp();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, MissionControlSpeaksOneLineAtATimeInEveryScene) {
  const auto lines = Instantiate("AVS/FEMALE").RequireComponent<AudioVoiceSchedule>().MissionStart;
  std::set<std::string> spoken;
  for (int i = 0; i < 30; ++i) {
    AUDIO::PlayRandom(lines, 0.4f);
    // Each call replaces the line before it, so one voice is heard however quickly the calls
    // follow. The level is 0.4 times 0.2.
    ASSERT_THAT(Heard(), ElementsAre(Sound("mission_start", 0.08f)));
    spoken.insert(Heard()[0].first);
  }
  // Names collect in a set, so equal sizes mean that every line was picked at least once.
  EXPECT_EQ(spoken.size(), lines.size());

  OpenScene("- name: No camera");
  // An empty list and a list holding a null clip must both be accepted quietly.
  AUDIO::PlayRandom({}, 1);
  AUDIO::PlayRandom({nullptr}, 1);
  EXPECT_THAT(Heard(), IsEmpty());

  SceneObject& praise = Instantiate("AVS_Aux/TUTORIAL_SUCCESS");
  AUDIO::PlayRandom(praise.RequireComponent<AudioVoiceTutorialSuccess>().TutorialSuccess, 0.4f);
  EXPECT_THAT(Heard(), ElementsAre(Sound("tutorial_success", 0.08f)));
}

TEST_F(SoundTest, OnePieceOfMusicPlaysAtATime) {
  MUSIC::MainmenuPlay();
  // Still being alive later shows that starting the same piece again keeps the running source,
  // across a scene change and beyond 30 seconds.
  const Ref<AudioSource> menu = FindComponent<AudioSource>();
  ChangeScene();
  MUSIC::MainmenuPlay();
  RunSeconds(31);
  EXPECT_TRUE(menu);
  EXPECT_THAT(Heard(), ElementsAre(Sound("Get_Ready", 0.01f)));

  MUSIC::PlayingPlay();
  ChangeScene();
  EXPECT_THAT(Heard(), ElementsAre(Sound("House", 0.01f)));

  MUSIC::MissionCompletePlay();
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre(Sound("Top_Hiscore", 0.01f)));
  // The completion piece ends with its scene, unlike the other two.
  ChangeScene();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, TheMusicStepAppliesWhenAPieceIsNextStarted) {
  MUSIC::PlayingPlay();
  SETTINGS::SetBGMValue(3);
  // Starting a piece that is already running would keep its old volume, so it has to be stopped
  // for the new step to count.
  MUSIC::StopAll();
  MUSIC::PlayingPlay();
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre(Sound("House", 0.1f)));

  SETTINGS::SetBGMValue(0);
  MUSIC::MainmenuPlay();
  RunFrames();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundTest, PausingMutesEverythingInLaterScenesToo) {
  OpenScene("- {name: Mute, components: [AudioMuteOnPause]}");
  ChangeScene();
  for (const float scale : {0.0f, 1.0f}) {
    Clock::SetTimeScale(scale);
    RunFrames();
    // The two scales tried equal the volumes expected: a stopped clock gives 0 and normal time
    // gives 1. The muting component was placed in the scene before this one.
    EXPECT_EQ(Audio::ListenerVolume(), scale);
  }
}

TEST_F(SoundTest, AButtonBeepsOnlyWhileItsSoundIsEnabled) {
  SceneObject& object = SceneObject::Create("Button");
  const Button& button = object.AddComponent<Button>();
  auto& sound = object.AddComponent<ButtonAudioPlayAccept>();
  sound.SetEnabled(false);
  button.onClick.Emit();
  EXPECT_THAT(Heard(), IsEmpty());

  sound.SetEnabled(true);
  button.onClick.Emit();
  EXPECT_THAT(Heard(), ElementsAre(Sound(kAccept, 0.04f)));
}

TEST_F(SoundTest, ThePreloaderTakesTheSoundsThenAFewTemplatesAFrameThenTheTexturesAndThenReports) {
  const size_t templates = Resources::Files("Prefabs/").size();
  ASSERT_GT(templates, kTemplatesPreloadedPerFrame);
  // Division rounded up: ten templates at four a frame would take 13 / 4 = 3 frames. The assertion
  // above ensures at least two, so there is a silent frame to check.
  const size_t framesOfTemplates = (templates + kTemplatesPreloadedPerFrame - 1) / kTemplatesPreloadedPerFrame;
  int reports = 0;
  AssetPreloader::Create([&] { ++reports; });
  // Empties the log, so that later checks see the preloader's own messages.
  TakeMessages();
  const auto loaded = [](const std::string& kind) {
    return ElementsAre(testing::MatchesRegex(fmt::format("Loaded [1-9][0-9]* {}", kind)));
  };
  RunFrames();
  EXPECT_THAT(TakeMessages(), loaded("AudioClips"));
  // The batches before the last report nothing; the message comes with the final one.
  RunFrames(static_cast<int>(framesOfTemplates) - 1);
  EXPECT_THAT(TakeMessages(), IsEmpty());
  RunFrames();
  EXPECT_THAT(TakeMessages(), loaded("Prefabs"));
  RunFrames();
  EXPECT_THAT(TakeMessages(), loaded("Textures"));
  EXPECT_EQ(reports, 0);
  // More frames than the report needs, to show that it is made once and not repeated.
  RunFrames(5);
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace skyhook
