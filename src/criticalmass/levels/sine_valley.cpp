/*
 * Builds the valley level from a row of blocks along a cosine curve, then adds scenery, a payload,
 * a goal, a start and the bounds of play. BuildSineValley is the entry and needs a level whose pm
 * is already loaded, since the blocks take it as their surface. Block heights and most positions
 * are partly random, so they differ from one build to the next.
 */
#include "criticalmass/levels/sine_valley.h"

#include <cmath>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "framework/lights/shadows.h"
#include "framework/playfield/xy_bounds_tester.h"

namespace skyhook {
namespace {

constexpr int kHalfWidth = 45;
constexpr float kHalfHeight = 10;
constexpr float kRoughness = 0.2f;

// Neighbours overlap, so they differ in depth, or their fronts would flicker.
constexpr Vec3 kOddBlockSize{1.3f, 2.5f, 22};
constexpr Vec3 kEvenBlockSize{1.3f, 2.5f, 21.5f};

constexpr Vec3 kPlayfieldSize{130, 130, 1};

void AddBlocks(CMLevelController& level) {
  // Material names count worlds from 1, the cursor from 0.
  const auto turf = Resources::Load<Material>(fmt::format("CM/Materials/Ground/World{}", CMGlobals::WorldCursor() + 1));
  for (int x = -kHalfWidth; x <= kHalfWidth; ++x) {
    // At x = 0 the cosine is 1 and the block sits near y = -10; at x = -45 or 45 it is -1 and the
    // block sits near 10.
    const float depth = kHalfHeight * std::cos(x * kPi / kHalfWidth) + Random::Float(-kRoughness, kRoughness);
    SceneObject& block = Instantiate("CM/Prefabs/ValleyBlock", &level.Object());
    block.SetLocalPosition({x, -depth, 0});
    // A negative odd x leaves -1 here, so the test is against 0 rather than 1.
    block.SetLocalScale(x % 2 != 0 ? kOddBlockSize : kEvenBlockSize);
    block.RequireComponent<MeshRenderer>().SetSharedMaterial(turf);
    block.RequireComponent<Collider>().SetMaterial(level.pm);
  }
}

void AddPlayfield() {
  SceneObject& bounds = SceneObject::Create("XYBoundsTester");
  SceneObject& box = CreatePrimitive(Primitive::Cube);
  box.SetParent(bounds);
  box.SetLocalScale(kPlayfieldSize);
  // Only now: the tester hides the boxes that it finds when it is created, and this one is solid.
  bounds.AddComponent<XYBoundsTester>();
}

}  // namespace

void BuildSineValley(CMLevelController& level) {
  AddBlocks(level);
  Instantiate("CM/Scenery/SineValley", &level.Object());
  level.Object().AddComponent<MarkShadowable>();
  level.AddPayload({Random::Float(-3, 3), Random::Float(10, 20), 0});
  level.AddGoal({-25, Random::Float(10, 20), 0});
  level.starts = {{25, Random::Float(12, 25), 0}};
  AddPlayfield();
}

}  // namespace skyhook
