/*
 * Checks when a source counts as playing, without listening to any sound. Time is advanced in
 * frames of a sixtieth of a second, and the expected ends follow from clip length, pitch and
 * looping. The later tests feed in damaged files and expect an error and silence instead of a
 * failure.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

class AudioSourceTest : public GameTest {
 protected:
  /// A source that has just started a clip of four seconds.
  AudioSource& OpenRumble() {
    OpenScene(R"(
- name: Engine
  components:
    - AudioSource: {clip: Sounds/engine_rumble_2, volume: 0.5, playOnEnable: true}
)");
    return *FindComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, AClipEndsByTheUnscaledClockAndItsPitch) {
  AudioSource& source = OpenRumble();
  Clock::SetTimeScale(0);
  RunFrames(120);
  source.SetPitch(2);
  // 120 frames play 2 seconds and 57 at double pitch another 1.9, which leaves 0.1 of the 4
  // seconds. Six more frames play 0.2 and pass the end.
  RunFrames(57);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(6);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "looping does not revive what has ended";
}

TEST_F(AudioSourceTest, ALoopThatIsSwitchedOffFinishesItsRound) {
  AudioSource& source = OpenRumble();
  source.SetLoop(true);
  RunSeconds(9);
  source.SetLoop(false);
  // Nine seconds are two rounds of 4 and one second of the third, so 3 seconds remain once looping
  // is off.
  RunSeconds(2.9f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ItSoundsOnlyWhileActiveAndACopyKeepsItsSettings) {
  AudioSource& source = OpenRumble();
  source.Object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());

  SceneObject& copy = Instantiate(source.Object());
  // The copy was made inactive and starts only now, through playOnEnable.
  copy.SetActive(true);
  EXPECT_TRUE(copy.RequireComponent<AudioSource>().IsPlaying());
  EXPECT_EQ(copy.RequireComponent<AudioSource>().Volume(), 0.5f);
}

TEST_F(AudioSourceTest, AOneShotClearsItselfAway) {
  AudioSource::PlayOnce(Resources::Load<AudioClip>("Sounds/boom_digital"));
  AudioSource::PlayOnce(nullptr);
  RunSeconds(1.9f);
  // The one source belongs to the boom; the null clip has created none.
  EXPECT_EQ(FindComponents<AudioSource>().size(), 1u);
  RunSeconds(0.2f);
  EXPECT_EQ(FindComponent<AudioSource>(), nullptr);
}

TEST_F(AudioSourceTest, MissingAndDamagedClipsAreLoggedAndSilent) {
  const std::string whole = ReadFile(Resources::Load<AudioClip>("Sounds/bump1")->File()).value();
  AddData("empty.ogg", "");
  AddData("text.ogg", "This is no sound.");
  AddData("cut.ogg", whole.substr(0, 200));
  // Byte 26 of an Ogg page is its number of segments. 0xff announces a table of 255 bytes, but
  // only 100 bytes follow.
  AddData("short.ogg", whole.substr(0, 26) + '\xff' + whole.substr(27, 100));
  for (const char* path : {"missing", "empty", "text", "cut", "short"}) {
    EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << path;
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(path)));
  }
}

TEST_F(AudioSourceTest, ASceneOpensWithoutItsMissingAndDamagedClips) {
  AddData("text.ogg", "This is no sound.");
  OpenScene(R"(
- components: [AudioSource: {clip: missing, playOnEnable: true}]
- components: [AudioSource: {clip: text, playOnEnable: true}]
- components: [AudioSource: {clip: Sounds/bump1, playOnEnable: true}]
)");
  std::vector<bool> playing;
  for (const AudioSource* source : FindComponents<AudioSource>()) playing.push_back(source->IsPlaying());
  EXPECT_THAT(playing, testing::ElementsAre(false, false, true));
  EXPECT_THAT(TakeErrors(),
              testing::IsSupersetOf({testing::HasSubstr("fixture.scene.yaml:2"), testing::HasSubstr("text.ogg")}));
}

}  // namespace
}  // namespace skyhook
