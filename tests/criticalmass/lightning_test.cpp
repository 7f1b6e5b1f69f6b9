/*
 * Checks lightning from its layout to its effect: where a creator puts the ends of a bolt, how the
 * line between two ends is drawn, and how a timed gate switches the bolt and its collision
 * together. The gate tests share OpenGate(), whose toggler tells when the bolt is on; the last one
 * lets a rocket hover in it and reads the damage.
 */
#include "criticalmass/lightning/lightning_post_timed_toggler.h"
#include "criticalmass/rocket/cm_player_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "cubby/cbm.h"
#include "engine/base/clock.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

class LightningTest : public GameTest {
 protected:
  LightningTest() { CBM::CM::CurrentCMBMDimension().SetfValue(6); }

  /// Opens the game's own gate, whose bolt runs from x = -2 to x = 8.
  LightningPostTimedToggler& OpenGate() {
    OpenScene("- template: CM/Bitmap/Controls/Gate");
    return *FindComponent<LightningPostTimedToggler>();
  }
};

TEST_F(LightningTest, TheCreatorSpansTheGapAcrossOrElseUpright) {
  struct Case {
    std::vector<Vec3> walls;
    std::vector<Vec3> ends;
  };
  // The boxes reach half a unit from their centres. In the first case the gap across is 7 wide,
  // from -2.5 to 4.5, and is taken although the upright one is just 3; in the second it is 9, and
  // the upright gap of 5 is taken; in the third no direction has walls on both sides.
  for (const auto& [walls, ends] : std::vector<Case>{
           {{{-3, 0, 0}, {5, 0, 0}, {0, 2, 0}, {0, -2, 0}}, {{4.5, 0, 0}, {-2.5, 0, 0}}},
           {{{-3, 0, 0}, {7, 0, 0}, {0, 2, 0}, {0, -4, 0}}, {{0, 1.5, 0}, {0, -3.5, 0}}},
           {{{-3, 0, 0}, {0, 2, 0}}, {}},
       }) {
    OpenScene("- {name: Peril, components: [LightningPerilCreator]}");
    for (const Vec3 wall : walls) SceneObject::Create("Wall").AddComponent<BoxCollider>().Object().SetPosition(wall);
    RunFrames(2);

    const SceneObject& peril = *FindObject("Peril");
    // Two children stand at each end, and the second pair carries the sphere colliders.
    ASSERT_EQ(peril.ChildCount(), 2 * ends.size());
    for (int child = 0; child < peril.ChildCount(); ++child) {
      EXPECT_THAT(peril.Child(child).Position(), IsNear(ends[child % 2], 0.01f));
      EXPECT_EQ(peril.Child(child).GetComponent<SphereCollider>() != nullptr, child >= 2);
    }
  }
}

TEST_F(LightningTest, TheBoltCracklesBetweenItsEnds) {
  OpenScene(R"(
    - components: [LightningPostGenerator: {span: 2}]
      children: [{position: [1, 0, 0]}, {name: End, position: [10, 0, 0]}])");
  const LineRenderer& line = *FindComponent<LineRenderer>();
  const std::vector<Vec3> before = line.points;
  RunFrames();
  EXPECT_NE(line.points, before);
  ASSERT_EQ(line.points.size(), 6);
  // The way from 1 to 10 makes five steps of 1.8, within the span of 2. The inner points may
  // stray, the ends may not.
  for (int i = 0; i < 6; ++i) EXPECT_THAT(line.points[i], IsNear({1 + 1.8f * i, 0, 0}, i == 0 || i == 5 ? 1e-4f : 2));

  FindObject("End")->SetPosition({2.5, 0, 0});
  RunFrames();
  EXPECT_EQ(line.points.size(), 2);
}

TEST_F(LightningTest, AGateIsSolidExactlyWhileItsBoltShowsAndItsPostsAlways) {
  const LightningPostTimedToggler& gate = OpenGate();
  std::vector<float> switches{Clock::Time()};
  for (bool wasOn = false; switches.size() < 5; RunFrames()) {
    if (std::exchange(wasOn, gate.IsOn()) != gate.IsOn()) {
      switches.push_back(Clock::Time());
      RunFrames();  // A bolt is first drawn in the frame after its switch.
    }
    const auto* line = FindComponent<LineRenderer>();
    ASSERT_EQ(line && line->Enabled(), gate.IsOn());
    ASSERT_EQ(Physics::Raycast({3, 3, 0}, kDown).has_value(), gate.IsOn());
  }
  // The first entry is the opening of the scene, and the gate starts off, so the odd intervals are
  // off times.
  for (int i = 1; i < 5; ++i) {
    EXPECT_NEAR(switches[i] - switches[i - 1], i % 2 == 1 ? gate.TimeOff : gate.TimeOn, 2 * Clock::kFrameSeconds);
  }
  // After four switches the gate is off again, and child 2 must still be solid.
  EXPECT_TRUE(gate.Object().Child(2).RequireComponent<Collider>().Enabled());
}

TEST_F(LightningTest, ABoltKillsARocketThatHoversInItEvenInTheEasiestWorld) {
  const LightningPostTimedToggler& gate = OpenGate();
  CMGlobals::cmpc = CMPlayerController::Create({3, 0, 0});
  Physics::SetGravity(kZero);
  RunUntil([&] { return gate.IsOn(); });
  // There is no damage before the bolt, so what is measured two frames later is its doing.
  EXPECT_EQ(CMGlobals::PlayerDamage, 0);
  RunFrames(2);
  EXPECT_GE(CMGlobals::PlayerDamage, CMGlobals::CollisionImpactSeverityLimit);
}

}  // namespace
}  // namespace skyhook
