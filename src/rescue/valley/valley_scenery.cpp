/*
 * Adds bedrock with outcrops, ledges at the landing blocks and distant islands to a finished
 * level, as child objects that have a mesh but no collider. Every choice draws on one generator,
 * seeded from the floor, so the same valley gets the same scenery as long as the order of the
 * draws and the model lists stay the same.
 */
#include "rescue/valley/valley_scenery.h"

#include <bit>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "rescue/landing/ground_tags.h"
#include "rescue/state/flight_state.h"
#include "rescue/valley/bedrock.h"
#include "rescue/valley/level_maker_space_taxi.h"

namespace skyhook {
namespace {

using LevelMakerSpaceTaxi::FloorPoints;

constexpr float kOutcropShare = 0.13f;
constexpr float kOutcropTilt = 30;

// A floor of 19 points gets islands at points 0, 9 and 18.
constexpr size_t kBlocksPerIsland = 9;
constexpr Vec2 kIslandHeights{-25, 20};
constexpr Vec2 kIslandDepths{70, 150};

}  // namespace

void ValleyScenery::Describe(Fields<ValleyScenery>& fields) {
  fields.Add("ledges", &ValleyScenery::ledges);
  fields.Add("outcrops", &ValleyScenery::outcrops);
  fields.Add("islands", &ValleyScenery::islands);
}

void ValleyScenery::OnStart() {
  // `AddLedges` searches the level, and the seed needs a last floor point, so both must exist by
  // now.
  if (!STATE::goLevel) return;
  // Takes the float's bits, not its rounded value, so ends that differ by a fraction give
  // different seeds.
  random_ = RandomGenerator(std::bit_cast<uint32_t>(FloorPoints.back().x));
  AddBedrock();
  AddLedges();
  AddIslands();
}

void ValleyScenery::AddBedrock() {
  const Bedrock bedrock(FloorPoints, random_);
  Show(std::make_shared<Mesh>(bedrock.MakeMesh(random_)), kZero);
  for (const Vec3 foothold : bedrock.Footholds()) {
    if (random_.Float(0, 1) > kOutcropShare) continue;
    SceneObject& outcrop = ShowOneOf(outcrops, foothold);
    outcrop.SetRotation(Euler(0, 0, random_.Float(-kOutcropTilt, kOutcropTilt)));
  }
}

void ValleyScenery::AddLedges() {
  for (const BoxCollider* block : STATE::goLevel->GetComponentsInChildren<BoxCollider>()) {
    // The tag is read from the collider's own object, which is why the cube carries it as well as
    // its holder.
    if (block->Object().Tag() != kLandableTag) continue;
    const Bounds drawn = block->RequireComponent<MeshRenderer>().WorldBounds();
    SceneObject& ledge = ShowOneOf(ledges, {block->Object().Position().x, drawn.max.y, 0});
    // Every other block is drawn deeper than its collider: 26.4 / 24 stretches the ledge by 1.1,
    // and the rest keep 1.
    ledge.SetLocalScale({1, 1, (drawn.max.z - drawn.min.z) / block->Size().z});
  }
}

void ValleyScenery::AddIslands() {
  for (size_t i = 0; i < FloorPoints.size(); i += kBlocksPerIsland) {
    const Vec3 offset{0, random_.Float(kIslandHeights.x, kIslandHeights.y),
                      random_.Float(kIslandDepths.x, kIslandDepths.y)};
    SceneObject& island = ShowOneOf(islands, Vec3(FloorPoints[i], 0) + offset);
    island.SetRotation(Euler(0, random_.Float(0, 360), 0));
    island.SetLocalScale(kOne * random_.Float(0.4f, 0.9f));
  }
}

SceneObject& ValleyScenery::Show(Asset<Mesh> mesh, Vec3 position) {
  SceneObject& object = Object().CreateChild(mesh->Name());
  object.SetPosition(position);
  object.AddComponent<MeshRenderer>().SetSharedMesh(std::move(mesh));
  return object;
}

SceneObject& ValleyScenery::ShowOneOf(const Models& models, Vec3 position) {
  // Needs at least one model, as no index gets past `at` on an empty list.
  return Show(models.at(random_.Int(0, static_cast<int>(models.size()))), position);
}

}  // namespace skyhook
