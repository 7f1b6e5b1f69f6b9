/*
 * Takes the place of the sound device: sources are played as in the game, and the tests pull the
 * mixed samples out themselves and measure them. Time passes for the mixer only as samples are
 * drawn, so each Listen carries on where the last one ended. Peaks show volume and silence, steps
 * between neighbouring samples show clicks, and zero crossings show pitch. Some tests listen only
 * to let a voice run out before the next begins.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_decoder.h"
#include "engine/base/files.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using Samples = std::vector<float>;

// Begins with 0.16 s of a steady 880 Hz.
constexpr std::string_view kBeep = "Sounds/warning_beep1_20db_lower";
constexpr std::string_view kRumble = "Sounds/engine_rumble_2";

// The projection picks the sample with the largest magnitude but returns it with its sign, hence
// the outer abs. The samples must not be empty.
float Peak(const Samples& samples) { return std::abs(std::ranges::max(samples, {}, fabsf)); }

float LargestStep(std::span<const float> samples) {
  float largest = 0;
  for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

// Counts the upward zero crossings, one per cycle, and divides them by the duration.
float Frequency(const Samples& samples) {
  int cycles = 0;
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  return static_cast<float>(cycles) * Mixer::kSampleRate / samples.size();
}

class MixerTest : public GameTest {
 protected:
  // Sources reach the mixer through Audio, so it is disconnected again before the member is
  // destroyed.
  MixerTest() { Audio::ConnectMixer(&mixer); }
  ~MixerTest() override { Audio::ConnectMixer(nullptr); }

  AudioSource& Play(std::string_view clip, const Playback& playback = {}) {
    AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(Resources::Load<AudioClip>(clip));
    source.SetVolume(playback.volume);
    source.SetPitch(playback.pitch);
    source.SetLoop(playback.loop);
    source.Play();
    return source;
  }

  /// The next stretch of one channel.
  Samples Listen(float seconds, int channel = 0) {
    Samples heard(std::lround(seconds * Mixer::kSampleRate));
    Samples mixed(heard.size() * Mixer::kChannels);
    mixer.Mix(mixed);
    // The channels are interleaved, so a sample of one channel is kChannels apart from its next.
    for (size_t i = 0; i < heard.size(); ++i) heard[i] = mixed[i * Mixer::kChannels + channel];
    return heard;
  }

  Mixer mixer;
};

TEST_F(MixerTest, VolumesMultiplyAndVoicesAddUpOnBothSides) {
  Play(kBeep);
  const float full = Peak(Listen(1));
  ASSERT_GT(full, 0.05f);

  Audio::SetListenerVolume(0.5f);
  Play(kBeep, {.volume = 0.2f});
  Play(kBeep, {.volume = 0.3f});
  // Both beeps start together and their peaks coincide: 0.5 * (0.2 + 0.3) = 0.25 of the full peak.
  EXPECT_NEAR(Peak(Listen(1, 1)), full * 0.25f, 1e-6f);
  EXPECT_EQ(Peak(Listen(1)), 0);
}

TEST_F(MixerTest, ALoudMixStaysInRangeAndABadVolumeDoesNotSpoilIt) {
  // A NaN that entered the sum would spoil each sample it touched, the other voices included.
  for (const float volume : {1.0f, 1.0f, 1.0f, NAN}) Play(kRumble, {.volume = volume});
  const Samples heard = Listen(1);
  EXPECT_TRUE(std::ranges::all_of(heard, [](float sample) { return std::isfinite(sample); }));
  EXPECT_EQ(Peak(heard), 1);
}

TEST_F(MixerTest, PitchScalesTheFrequency) {
  for (const float pitch : {0.5f, 1.0f, 1.37f, 2.0f}) {
    AudioSource& source = Play(kBeep);
    Listen(0.02f);
    source.SetPitch(pitch);
    // This hears 0.12 s of the clip at any pitch, which with the 0.02 s before it stays within the
    // steady tone. Miscounting one cycle is an error of about 8.3 Hz times the pitch, inside the
    // tolerance of 10.
    EXPECT_NEAR(Frequency(Listen(0.12f / pitch)), 880 * pitch, 10 * pitch);
    Listen(2);
  }
}

TEST_F(MixerTest, LoopsRepeatExactlyAndHaveNoSeam) {
  for (const char* clip :
       {"Sounds/engine_rumble_2", "Sounds/lander2d_engine", "Sounds/damage_hiss",
        "Music/Get_Ready_Selector_Screen__30s_Loop", "Music/House_Mofo__Loop", "Music/Top_Hiscore__60s_Loop"}) {
    SCOPED_TRACE(clip);
    AudioSource& source = Play(clip, {.loop = true});
    const Samples first = Listen(source.Clip()->Length());
    const Samples again = Listen(1);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), first.begin()));
    // The step across the seam may be no larger than those the clip makes anyway in its last tenth
    // of a second.
    EXPECT_LE(std::abs(again.front() - first.back()), LargestStep(std::span(first).last(Mixer::kSampleRate / 10)));
    source.Stop();
    Listen(0.1f);
  }
}

TEST_F(MixerTest, ASourceThatGoesFadesOutWithoutAClick) {
  AudioSource& source = Play(kBeep);
  // 880 Hz for 0.0503 s is about 44.26 cycles, a quarter past a whole one and so near a crest,
  // where a sudden stop would make the largest step.
  Samples heard = Listen(0.0503f);
  const float steadyStep = LargestStep(heard);
  ASSERT_GT(std::abs(heard.back()), 2 * steadyStep) << "the cut has to fall on a crest";

  Destroy(source.Object());
  RunFrames();
  // Appended to the earlier samples, so that the step at the cut itself is measured too.
  std::ranges::copy(Listen(0.01f), std::back_inserter(heard));
  EXPECT_LE(LargestStep(heard), steadyStep * 1.1f);
  EXPECT_EQ(Peak(Listen(0.1f)), 0);
}

TEST_F(MixerTest, AClipThatOnlyLooksWholeOrWhoseFileHasGoneIsSilent) {
  const std::string whole = ReadFile(Resources::Load<AudioClip>(kBeep)->File()).value();
  // The start and the last page are kept and only the middle is junk, which is enough for the clip
  // to load.
  AddData("garbled.ogg", whole.substr(0, 100) + std::string(500, '?') + whole.substr(whole.rfind("OggS")));
  AddData("Sounds/copy.ogg", whole);
  ASSERT_TRUE(Resources::Load<AudioClip>("garbled"));
  std::filesystem::remove(Resources::Load<AudioClip>("Sounds/copy")->File());
  Play("garbled");
  Play("Sounds/copy");
  Play(kBeep, {.volume = 0});
  EXPECT_EQ(Peak(Listen(0.1f)), 0);
}

TEST_F(MixerTest, AShortClipIsDecodedWholeOnceAndSoundsAsItWouldDecodedAsItPlays) {
  const Asset<AudioClip> beep = Resources::Load<AudioClip>(kBeep);
  ASSERT_LT(beep->Length(), AudioClip::kHeldWholeBelowSeconds);
  // The beep's rate is the mixer's, so the mix is its frames as they are.
  OggDecoder stream(beep->File());
  ASSERT_EQ(stream.SampleRate(), Mixer::kSampleRate);
  Play(kBeep);
  const Samples first = Listen(beep->Length() / 2);
  // The decoder is advanced by one frame per mixed sample, so both stay in step; the tolerance is
  // one step of a 16-bit sample.
  for (const float heard : first) EXPECT_NEAR(heard, stream.Next()->x, 1.0f / 32768);
  Listen(beep->Length());

  // Played again once its file has gone, it sounds the same.
  const std::string bytes = ReadFile(beep->File()).value();
  AddData("Sounds/copy.ogg", bytes);
  Play("Sounds/copy");
  const Samples copy = Listen(beep->Length() / 2);
  Listen(beep->Length());
  std::filesystem::remove(Resources::Load<AudioClip>("Sounds/copy")->File());
  Play("Sounds/copy");
  // With the file gone, these samples can only come from what the first playing decoded.
  EXPECT_EQ(Listen(beep->Length() / 2), copy);
  EXPECT_EQ(copy, first);
}

TEST_F(MixerTest, SourcesMayChangeWhileTheDeviceMixes) {
  std::atomic<int> blocks = 0;
  std::jthread device([&](std::stop_token stop) {
    for (; !stop.stop_requested(); ++blocks) Listen(0.001f);
  });
  AudioSource& source = Play(kRumble, {.loop = true});
  // Goes on until the other thread has mixed at least 50 blocks as well, so that the two really
  // overlap. The pitches run through 0, 1 and 2.
  for (int round = 0; round < 50 || blocks < 50; ++round) {
    source.SetPitch(round % 3);
    source.Play();
  }
  // Assigning an empty jthread requests a stop and joins, so from here on only this thread calls
  // Listen.
  device = {};

  source.Stop();
  Listen(0.01f);
  EXPECT_EQ(Peak(Listen(0.1f)), 0);
}

}  // namespace
}  // namespace skyhook
