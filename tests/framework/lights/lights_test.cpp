/*
 * Checks the small components that look after lights: a backup light that gives way, a dimmer, a
 * red flash, shadow layers and blinking lamps. Each test opens a scene, runs a chosen number of
 * frames or seconds and looks at what is left or how bright it is. The timing matters throughout,
 * as some effects go on while the clock is paused and others wait.
 */
#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/lights/crash_lighting.h"
#include "framework/lights/light_marks.h"
#include "framework/scenes/state.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using LightsTest = GameTest;

TEST_F(LightsTest, ABackupLightStepsAsideOnlyInItsFirstFiveFrames) {
  for (const int frameOfSun : {2, 5, 6}) {
    OpenScene("[{name: Backup, components: [Light, MarkLightAsBackupLightOnly]}]");
    // For frame 5 this runs three frames, then the sun appears and one more frame follows.
    RunFrames(frameOfSun - 2);
    SceneObject::Create("Sun").AddComponent<Light>();
    RunFrames();
    EXPECT_EQ(FindObject("Backup") != nullptr, frameOfSun > 5) << frameOfSun;
    // The marker is gone in every case, either along with its object or by itself once the watch
    // is over.
    EXPECT_EQ(FindComponent<MarkLightAsBackupLightOnly>(), nullptr);
  }
}

TEST_F(LightsTest, LightHelpersGiveUpWithoutALight) {
  OpenScene("[{name: Dark, components: [MarkLightAsBackupLightOnly, LightDimmer]}, {components: [Light]}]");
  RunFrames(10);
  // Only the backup marker warns; the dimmer removes itself without a word. The object stays, and
  // the light on the other object is no substitute.
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::StartsWith("MarkLightAsBackupLightOnly")));
  EXPECT_NE(FindObject("Dark"), nullptr);
  EXPECT_EQ(FindComponent<LightDimmer>(), nullptr);
}

TEST_F(LightsTest, WhilePausedACrashDimsTheOfficialLightButHoldsTheFlash) {
  OpenScene("[{components: [Camera]}, {components: [{Light: {intensity: 1.2}}, MarkThisLightAsOfficial]}]");
  const Light& sun = *FindComponent<Light>();
  const Color& background = Camera::Main()->backgroundColor;
  STATE::goDirectionalLight->AddComponent<LightDimmer>();
  const Ref<CameraFlashRed> flash = CameraFlashRed::Create();

  Clock::SetTimeScale(0);
  // 450 frames are 7.5 seconds. The light loses a fifteenth per second even while paused: 1.2 -
  // 7.5 / 15 = 0.7.
  RunFrames(450);
  EXPECT_NEAR(sun.intensity, 0.7f, 0.001f);
  EXPECT_EQ(background, kRed);

  Clock::SetTimeScale(1);
  // The fade starts only now: about half the red is left after 16 frames, and after 31 the flash
  // has removed itself.
  RunFrames(16);
  EXPECT_NEAR(background.r, 0.5f, 0.001f);
  RunFrames(15);
  EXPECT_EQ(background, kBlack);
  EXPECT_FALSE(flash);

  RunSeconds(10);
  // More than 15 seconds have passed in all, so the light rests at its lower limit of 0.2.
  EXPECT_FLOAT_EQ(sun.intensity, 0.2f);
}

TEST_F(LightsTest, ActiveRenderersTakeShadowsAndAProjectorStaysLevel) {
  OpenScene(R"(
- name: Level
  rotation: [0, 0, 40]
  components: [MarkShadowable]
  children:
    - {name: Floor, components: [MeshRenderer]}
    - {name: Hidden, active: false, components: [MeshRenderer]}
    - {name: Projector, components: [LocalRotationZero]}
)");
  // Inactive objects are included so that Hidden is visited too; it must not have the layer, and
  // neither may the objects without a renderer.
  for (const SceneObject* part : FindObject("Level")->Subtree(Search::IncludeInactive)) {
    EXPECT_EQ(part->GetLayer() == Layer::Named("Shadowable"), part->Name() == "Floor") << part->Name();
  }
  EXPECT_THAT(FindObject("Projector")->Up(), IsNear(kUp));
}

TEST_F(LightsTest, NavigationLightsBlinkEvenWhenOneIsMissing) {
  OpenScene("[{components: [NavigationLights], children: [{children: [{name: GREEN, components: [Glow]}]}]}]");
  const Renderer& lamp = *FindComponent<Renderer>();
  // The lamp changes every half second. Looking at 0.4, 0.9, 1.4 and 1.9 seconds keeps each check
  // away from the moment of change.
  RunSeconds(0.4f);
  for (const bool lit : {false, true, false, true}) {
    EXPECT_EQ(lamp.Enabled(), lit);
    RunSeconds(0.5f);
  }
}

}  // namespace
}  // namespace skyhook
