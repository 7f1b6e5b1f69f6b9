#include "criticalmass/outlines/outline_builder.h"

#include <algorithm>

#include "criticalmass/levels/cm_level_controller.h"
#include "criticalmass/outlines/outline_walls.h"
#include "criticalmass/tour/cm_camera_controller.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"

namespace skyhook::OutlineBuilder {
namespace {

using enum CMSpotFlag;

constexpr float kMirrorChance = 0.5f;

/// From the middle of a level to the point from which the tour shows all of it, for each unit of its height.
constexpr Vec3 kPullbackPerHeight{0, 0.36f, -2.4f};

Vec3 ApplyFlipX(Vec3 point, bool flip) { return {flip ? -point.x : point.x, point.y, point.z}; }

int CountOffering(const std::vector<CMSpot>& spots, CMSpotFlag role) {
  return static_cast<int>(std::ranges::count_if(spots, [role](const CMSpot& spot) { return spot.Offers(role); }));
}

/// Gives the role to the first spot that offers it, which is then used up.
void MakeNextCMSpotFromList(CMLevelController& level, std::vector<CMSpot>& spots, CMSpotFlag role) {
  const auto spot = std::ranges::find_if(spots, [role](const CMSpot& each) { return each.Offers(role); });
  if (spot == spots.end()) return Log::Error("MakeNextCMSpotFromList... FAIL!");

  Log::Warning("Found MakeNextCMSpotFromList:{}", NameOf(role));
  if (role == START) level.starts.push_back(spot->pos);
  if (role == PAYLOAD) level.AddPayload(spot->pos);
  if (role == GOAL) level.AddGoal(spot->pos);
  spots.erase(spot);
}

/// A role with only one spot left goes first, so that no other role takes that spot away.
void AssignRoles(CMLevelController& level, std::vector<CMSpot> spots) {
  Random::Shuffle(spots);
  Log::Warning("first_count: starts:{}  payloads:{}  goals:{}", CountOffering(spots, START),
               CountOffering(spots, PAYLOAD), CountOffering(spots, GOAL));

  std::vector<CMSpotFlag> open{START, PAYLOAD, GOAL};
  while (!open.empty()) {
    const auto scarce = std::ranges::find_if(open, [&](CMSpotFlag role) { return CountOffering(spots, role) == 1; });
    const CMSpotFlag role = scarce != open.end() ? *scarce : Random::Pick(open);
    MakeNextCMSpotFromList(level, spots, role);
    std::erase(open, role);
  }
}

/// Hangs the sky behind the middle of the walls, and marks the tour's first viewpoint in front of it.
void AddSurroundings(const std::vector<SceneObject*>& pieces) {
  if (pieces.empty()) return;
  Vec3 low = pieces.front()->Position();
  Vec3 high = low;
  for (const SceneObject* piece : pieces) {
    low = glm::min(low, piece->Position());
    high = glm::max(high, piece->Position());
  }
  SceneObject& sky = Instantiate("CM/Scenery/OutlineSky");
  sky.SetPosition((low + high) / 2.0f);
  SceneObject& viewpoint = sky.CreateChild("Pullback");
  viewpoint.SetLocalPosition(kPullbackPerHeight * (high.y - low.y));
  viewpoint.AddComponent<CMCameraPullback>();
}

}  // namespace

CMLevelController* LoadSheditLevel(std::string_view name) {
  const CMSheditLevelDef* outline = CMSheditLevelDef::Find(name);
  if (!outline) {
    Log::Error("CMLevelController.LoadSheditLevel({}); unable to find that levelName", name);
    return nullptr;
  }
  return &LoadVectorLevel(name, outline->lineSegments, outline->spots);
}

CMLevelController& LoadVectorLevel(std::string_view name, std::span<const CMLineSegment> segments,
                                   std::span<const CMSpot> spots) {
  const bool flip = Random::Value() < kMirrorChance;
  const auto toWorld = [flip](Vec3 point) { return ApplyFlipX(point * kScale, flip); };
  CMLevelController& level = CMLevelController::CreateRoot(fmt::format("CMLevelController.LoadVectorLevel({});", name));

  OutlineWalls walls(level);
  for (CMLineSegment wall : segments) {
    wall.a = toWorld(wall.a);
    wall.b = toWorld(wall.b);
    walls.Build(wall);
  }
  AddSurroundings(level.Object().Children());

  std::vector<CMSpot> worldSpots;
  for (const CMSpot& spot : spots) worldSpots.push_back({toWorld(spot.pos), spot.flag});
  AssignRoles(level, std::move(worldSpots));
  return level;
}

}  // namespace skyhook::OutlineBuilder
