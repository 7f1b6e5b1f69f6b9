/*
 * Builds a level from a row of randomly picked chunks: a start, the middles and a goal. `OnCreate`
 * hides the three roots and turns their children into collections, which `OnStart` needs in order
 * to copy chunks and join each to the one before. An empty collection ends the build early, and
 * the maker's own object tree then stays active.
 */
#include "criticalmass/pieces/cw_maker1.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

constexpr int kMiddleCount = 3;

// Clears the caller's reference as it takes the root, so each root can be taken only once.
Asset<SceneObjectCollection> TakeChunks(Ref<SceneObject>& root) {
  root->SetActive(false);
  return SceneObjectCollection::CreateFromChildren(*std::exchange(root, nullptr));
}

Vec3 JoinPoint(SceneObject& chunk, std::string_view side) {
  const SceneObject* point = CWMaker1::FindChild(chunk, side);
  if (!point) throw std::runtime_error(fmt::format("the chunk \"{}\" has no \"{}\"", chunk.Name(), side));
  return point->Position();
}

void Join(SceneObject& before, SceneObject& chunk) {
  const Vec3 seam = JoinPoint(before, "RIGHT");
  // Shifts the chunk until its "LEFT" lies on the seam. With the seam at x = 10, the chunk at 0
  // and its "LEFT" at -4, the chunk moves to 14. The depth is set to 0, whatever the markers hold.
  chunk.SetPosition(Vec3(Vec2(seam + chunk.Position() - JoinPoint(chunk, "LEFT")), 0));
  Log::Info("CWMaker1: \"{}\" joins at ({:.1f}, {:.1f}, {:.1f})", chunk.Name(), seam.x, seam.y, seam.z);
}

SceneObject& TopOf(SceneObject& object) { return object.Parent() ? TopOf(*object.Parent()) : object; }

}  // namespace

void CWMaker1::Describe(Fields<CWMaker1>& fields) {
  fields.Add("StartsRoot", &CWMaker1::StartsRoot);
  fields.Add("MiddlesRoot", &CWMaker1::MiddlesRoot);
  fields.Add("GoalsRoot", &CWMaker1::GoalsRoot);
}

SceneObject* CWMaker1::MakeRandomly(SceneObjectCollection& chunks, SceneObject& parent) {
  const SceneObject* original = chunks.PickNextShuffled();
  if (!original) {
    Log::Error("PickRandomly: no children in GOC object named {}", chunks.Name());
    return nullptr;
  }
  SceneObject& chunk = Instantiate(*original, &parent);
  chunk.SetActive(true);
  return &chunk;
}

SceneObject* CWMaker1::FindChild(SceneObject& parent, std::string_view name) {
  for (SceneObject* object : parent.Subtree(Search::IncludeInactive)) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

void CWMaker1::OnCreate() {
  starts_ = TakeChunks(StartsRoot);
  middles_ = TakeChunks(MiddlesRoot);
  goals_ = TakeChunks(GoalsRoot);
}

void CWMaker1::OnStart() {
  SceneObject& level = SceneObject::Create("TheLevel");
  SceneObject* last = MakeRandomly(*starts_, level);
  if (!last) return;
  last->SetPosition(kZero);
  // The turns 0 to 2 add middles, and the extra turn 3 adds the goal.
  for (int i = 0; i <= kMiddleCount; ++i) {
    SceneObject* next = MakeRandomly(i < kMiddleCount ? *middles_ : *goals_, level);
    if (!next) return;
    Join(*last, *next);
    last = next;
  }
  TopOf(Object()).SetActive(false);
}

}  // namespace skyhook
