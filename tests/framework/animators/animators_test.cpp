/*
 * Checks components that turn, move or retexture their objects by themselves. Motions that follow
 * the clock are compared with values worked out from game time, often with the time scale at 0 for
 * some frames to show what stands still. Random ones are judged by many copies of one template,
 * whose results together must fill the expected range. Where components change a texture, the
 * material they started from is checked as well, since other objects share it.
 */
#include <set>

#include "engine/base/clock.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

class AnimatorsTest : public GameTest {
 protected:
  static const Material& MaterialOf(std::string_view name, int slot = 0) {
    return *FindObject(name)->RequireComponent<Renderer>().SharedMaterial(slot);
  }

  /// Many started copies of a template.
  std::vector<SceneObject*> CopiesOf(const std::string& name, std::string_view yaml) {
    AddData(name + ".object.yaml", yaml);
    // With 60 copies, the chance that one of four equally likely outcomes never turns up is about
    // one in eight million.
    std::vector<SceneObject*> copies(60);
    for (SceneObject*& copy : copies) copy = &Instantiate(name);
    RunFrames();
    return copies;
  }
};

TEST_F(AnimatorsTest, SpinnersTurnWithGameTimeAboutTheirOwnPivots) {
  OpenScene(R"(
- {name: Top, components: [{SpinMe: {RateOfSpin: 0}}]}
- position: [5, 0, 0]
  components: [{airport1_radar_spinner: {RadarBaseRoot: ./Dish}}]
  children: [{name: Dish, position: [0, 2, 0], rotation: [30, 0, 0]}]
- rotation: [-90, 0, 0]
  components: [{cylinder4_radar_spinner: {RadarBaseRoot: ./Vane}}]
  children: [{name: Vane, position: [0, 0, 3], rotation: [10, 20, 30]}]
)");
  RunSeconds(0.7f);
  // Taken before the pause, so the ten frames that follow must not add to the angles worked out
  // from it.
  const float t = Clock::Time();
  Clock::SetTimeScale(0);
  RunFrames(10);

  // A rate of 0 still gives 50 degrees a second.
  EXPECT_THAT(FindObject("Top")->EulerAngles(), IsNear({0, 50 * t, 0}, 0.01f));
  EXPECT_THAT(FindObject("Dish")->Position(), IsNear({5, 2, 0}));
  // The dish keeps its tilt of 30 degrees while it turns, and its position stays where it was.
  EXPECT_THAT(FindObject("Dish")->Forward(), IsNear(Euler(30, 300 * t, 0) * kForward));
  EXPECT_THAT(FindObject("Vane")->Position(), IsNear({0, 3, 0}));
  // The vane's own rotation from the file leaves no trace: what remains is its parent's -90
  // degrees and the turn about z.
  EXPECT_THAT(FindObject("Vane")->Right(), IsNear(Euler(-90, 0, -360 * t) * kRight));
}

TEST_F(AnimatorsTest, APingpongGoesOutAndBackAtAnEvenSpeed) {
  OpenScene("[{name: Lift, components: [{PingpongAlongAxes: {Distance: 3, Period: 4, Axes: [2, 1, 0]}}]}]");
  // The frame that OpenScene runs and these 59 make one second. Going 3 out and back in 4 seconds
  // means 1.5 a second, so the turning point comes after two seconds.
  RunFrames(59);
  for (const float distance : {1.5f, 3.0f, 1.5f, 0.0f, 1.5f}) {
    // The axes are not brought to unit length: at a distance of 3 the lift stands at (6, 3, 0).
    EXPECT_THAT(FindObject("Lift")->Position(), IsNear(Vec3(2, 1, 0) * distance, 0.001f));
    RunFrames(60);
  }
}

TEST_F(AnimatorsTest, QuarterTurnsAreAboutTheWorldsZAxis) {
  for (const auto& [name, component] :
       {std::pair{"spun", "SpinRandomly90DegreesOnZAxis"},
        {"perturbed", "{PerturbRandomly: {PerturbOnCreation: true, RotateRandom90Degrees: true}}"}}) {
    std::set<std::pair<long, long>> headings;
    for (const SceneObject* copy :
         CopiesOf(name, fmt::format("{{rotation: [0, 90, 0], components: [{}]}}", component))) {
      // The copies start facing along x, so a turn about the world's z axis swings their heading
      // through four directions, while one about their own z axis would leave it alone. Rounding
      // to hundredths makes equal headings compare equal.
      headings.emplace(std::lround(100 * copy->Forward().x), std::lround(100 * copy->Forward().y));
    }
    EXPECT_EQ(headings, (std::set<std::pair<long, long>>{{100, 0}, {0, 100}, {-100, 0}, {0, -100}})) << name;
  }
}

TEST_F(AnimatorsTest, RandomPosesFillTheirRangesAndNoMore) {
  const auto expectRanges = [&](const std::string& name, const char* yaml, Vec3 shift, float turn) {
    Vec3 largestShift = kZero;
    float largestTurn = 0;
    for (const SceneObject* copy : CopiesOf(name, yaml)) {
      EXPECT_THAT(copy->Forward(), IsNear(kForward)) << name;
      largestShift = glm::max(largestShift, glm::abs(copy->Position()));
      // DeltaAngle folds an angle such as 340 into -20, so turns both ways are measured alike.
      largestTurn = std::max(largestTurn, std::abs(DeltaAngle(0, copy->EulerAngles().z)));
    }
    // The largest of 60 random shifts should come close to the limit, so the margin catches both a
    // range that is too narrow and one that is too wide.
    EXPECT_THAT(largestShift, IsNear(shift, 0.15f)) << name;
    EXPECT_NEAR(largestTurn, turn, 3) << name;
  };
  expectRanges("idle", "components: [PerturbRandomly]", kZero, 0);
  // The 40 is the full width of the range, hence 20 to either side, whereas the limit of 30 in the
  // next case holds for each side.
  expectRanges("jittered", "components: [{PerturbRandomly: {PerturbOnCreation: true, SizeOfRotation: [0, 0, 40]}}]",
               {1, 1, 0}, 20);
  expectRanges("turned", R"(
components: [{RandomlyRotateAroundAxis: {RotateAroundXAxis: true, RotateAroundZAxis: true, RotationAmountLimit: 30}}]
)",
               kZero, 30);
}

TEST_F(AnimatorsTest, TexturesMoveOnCopiesAndOnlyTheSwirlerMovesWhilePaused) {
  AddData("shared.material.yaml", "{}");
  OpenScene(R"(
- {name: Swirl, components: [{MeshRenderer: {material: shared}}, TextureSwirler]}
- {name: Border, components: [{MeshRenderer: {material: shared}}, blinkingborder]}
- {name: Tree, components: [{MeshRenderer: {material: shared, moreMaterials: [shared]}}, {xmastree: {r: .}}]}
- {name: Wall, template: Prefabs/Cube, scale: [10, 70, 10], components: [PlasmaSwirling1]}
)");
  // Together with the frame of OpenScene this is 1.5 seconds of game time. The ten paused frames
  // after it count for the swirler alone.
  RunFrames(89);
  Clock::SetTimeScale(0);
  RunFrames(10);

  const auto expectTexture = [](const Material& material, Vec2 offset, Vec2 scale) {
    EXPECT_THAT(Vec3(material.textureOffset, 0), IsNear(Vec3(offset, 0), 0.001f));
    EXPECT_THAT(Vec3(material.textureScale, 0), IsNear(Vec3(scale, 0), 0.001f));
  };
  expectTexture(MaterialOf("Swirl"), {5, 10}, {1.1203f, 1.2882f});
  expectTexture(MaterialOf("Border"), {0, 0}, {1, 1});
  expectTexture(MaterialOf("Tree", 0), {0, 0}, {1, 1});
  expectTexture(MaterialOf("Tree", 1), {1.4f, 0}, {1, 1});
  expectTexture(MaterialOf("Wall"), {0.0707f, 0.9975f}, {0.2348f, 0.2937f});
  // The wall started from this material, which has to stay as it was loaded.
  expectTexture(*Resources::Load<Material>("Textures/plasmas/Materials/plasma_translucent"), {0, 0}, {1, 1});
  // A side of 10 by 70 units repeats its texture once for every 10 units, which gives the corner
  // (1, 7).
  EXPECT_THAT(FindObject("Wall")->RequireComponent<MeshRenderer>().SharedMesh()->uvs, testing::Contains(Vec2(1, 7)));

  Clock::SetTimeScale(1);
  RunSeconds(1);
  expectTexture(MaterialOf("Border"), {0.75f, 0}, {1, 1});
  // Three objects moved their textures, yet the material they were all given is unchanged.
  expectTexture(*Resources::Load<Material>("shared"), {0, 0}, {1, 1});
}

TEST_F(AnimatorsTest, NostrilsPuffBrieflyEveryFewSeconds) {
  OpenScene("[{components: [ParticleEmitter, {NostrilSmokeBurstController: {NostrilSmokeParticleSystems: [.]}}]}]");
  const ParticleEmitter& nostril = *FindComponent<ParticleEmitter>();
  float lastPuff = 0;
  for (int puff = 0; puff < 3; ++puff) {
    RunUntil([&] { return nostril.rate == 50; });
    // Measured from the start of one puff to the start of the next, and from time 0 for the first.
    // The 0.02 above a whole second leaves room for the frame in which the change is noticed.
    EXPECT_NEAR(Clock::Time() - lastPuff, 5, 1.02f);
    lastPuff = Clock::Time();
    RunUntil([&] { return nostril.rate == 0; });
    EXPECT_NEAR(Clock::Time() - lastPuff, 0.55f, 0.17f);
  }
}

}  // namespace
}  // namespace skyhook
