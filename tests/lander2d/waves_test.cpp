/*
 * Follows what has to survive or end at the border between waves: pending respawns, the
 * announcement, the flame, the camera and the level itself. Deaths and finished levels are poked
 * as signals, so the timing is set by the test and not by flying. The waits are chosen around a
 * respawn delay of about two seconds.
 */
#include "engine/graphics/camera.h"
#include "lander2d/lander2d_test.h"
#include "lander2d/utilities/lander2d_camera.h"
#include "lander2d/utilities/lander2d_shared_candle.h"

namespace skyhook {
namespace {

class WavesTest : public Lander2DTest {
 protected:
  // Ends the wave as a last capture would, then walks through the NEXT button to the next lander.
  void SkipToNextWave() {
    Cells::SignalLevelCompleted().Poke();
    Press("NEXT");
    StartWave();
  }
};

TEST_F(WavesTest, DeathsInQuickSuccessionBringOneLanderBack) {
  StartBasicMode();
  Cells::SignalDeathOfLander().Poke();
  RunFrames();
  // The second death comes one frame after the first, while a respawn is already pending. Five
  // seconds are enough for two respawns, so a second lander would show up in the count.
  Cells::SignalDeathOfLander().Poke();
  RunSeconds(5);
  EXPECT_EQ(Landers().size(), 1);
}

TEST_F(WavesTest, TheEndOfAWaveCancelsARespawnAndTheNextDeathIsServedAgain) {
  StartBasicMode();
  Cells::SignalDeathOfLander().Poke();
  // Half a second is shorter than the delay, so the wave ends with the respawn still waiting. If
  // it were not cancelled, it would add a lander during the three seconds in the next wave.
  RunSeconds(0.5f);
  SkipToNextWave();
  RunSeconds(3);
  EXPECT_EQ(Landers().size(), 1);

  Cells::SignalDeathOfLander().Poke();
  RunSeconds(1);
  EXPECT_TRUE(Landers().empty());
  RunSeconds(1.2f);
  EXPECT_EQ(Landers().size(), 1);
}

TEST_F(WavesTest, TheAnnouncementMakesWayForThePause) {
  OpenMenu();
  Press("CAPTURE THE BASES");
  Await("GET READY!");
  Drive("tap Escape");
  EXPECT_FALSE(Shows("GO!"));
  Press("RESUME GAME");
  StartWave();
}

TEST_F(WavesTest, TheFlameGoesOutWithTheWave) {
  StartBasicMode();
  Drive("down UpArrow");
  RunSeconds(0.5f);
  // The emitter is used again after the wave has ended, so it must belong to something that
  // outlives the lander. The thrust key is still held then, and the flame has to go out all the
  // same.
  const ParticleEmitter& flame = *Lander2DSharedCandle::Instance()->pses.at(0);
  ASSERT_GT(flame.ParticleCount(), 0);
  EXPECT_LT(Distance(flame.Object().Position(), Body().Object().Position()), 1);
  Cells::SignalLevelCompleted().Poke();
  RunSeconds(1);
  EXPECT_EQ(flame.ParticleCount(), 0);
}

TEST_F(WavesTest, TheCameraIsCloseInTheFirstWaveAndFurtherOffFromTheSecondAndInPractice) {
  const auto offset = [] { return Camera::Main()->Object().Position() - Body().Object().Position(); };
  StartBasicMode();
  RunSeconds(2);
  EXPECT_THAT(offset(), IsNear({0, 1, -10}, 0.01f));
  SkipToNextWave();
  RunSeconds(2);
  EXPECT_THAT(offset(), IsNear({0, 2, -20}, 0.01f));
  EXPECT_EQ(FindComponents<Lander2DCamera>().size(), 1);

  OpenMenu();
  Press("PRACTICE FIELD");
  RunSeconds(2);
  EXPECT_THAT(offset(), IsNear({0, 1.5f, -16}, 0.01f));
}

TEST_F(WavesTest, TheCameraIsAskedForOnceAndAgainWhenTheRequestWasDropped) {
  Lander2DCamera::UpdatePosition(kZero);
  // Opening a scene drops the camera just asked for. A request remembered as still pending would
  // block the later ones, while forgetting too much would give two cameras.
  OpenScene("- name: Empty");
  ASSERT_FALSE(Scenes::IsOpen("Lander2DCamera_"));
  Lander2DCamera::UpdatePosition(kZero);
  Lander2DCamera::UpdatePosition(kZero);
  RunFrames();
  EXPECT_EQ(FindComponents<Lander2DCamera>().size(), 1);
}

TEST_F(WavesTest, TheLevelsAreUsedInTurn) {
  AddData("Scenes/second.scene.yaml", "- {name: Lander2DSpawnPoint, position: [50, 10, 0]}");
  OpenScene(R"(
- components: [Camera, Lander2DPlaymode_Basic: {SpareCamera: ., ProcGenLevelNames: [Lander2D_AntColony1, second]}]
)");
  StartWave();
  SkipToNextWave();
  EXPECT_THAT(Body().Object().Position(), IsNear({50, 11, 0}, 0.1f));
  // Two level names serve three waves, so the third returns to the first name and the second level
  // must be closed. In the level before, the lander stood 1 above its spawn point at height 10.
  SkipToNextWave();
  EXPECT_EQ(Scenes::ActiveName(), "Lander2D_AntColony1");
  EXPECT_FALSE(Scenes::IsOpen("second"));
}

}  // namespace
}  // namespace skyhook
