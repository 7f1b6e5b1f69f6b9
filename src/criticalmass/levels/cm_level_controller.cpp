/*
 * Turns the chosen level into a controller with starts, payloads and goals, and answers how far a
 * payload has come. CreateNextLevel picks a builder by the level's type; those here make a root
 * through CreateRoot and fill it from code, from a template's children or from loaded scenes, the
 * last two by way of ScanForMeaningfulNames. A scene level is handed back before it is scanned, so
 * its lists are empty until Ready turns true. OnFrame and the queries look at the front payload
 * and goal, while the attractors use every goal.
 */
#include "criticalmass/levels/cm_level_controller.h"

#include <algorithm>
#include <array>

#include "criticalmass/levels/sine_valley.h"
#include "criticalmass/outlines/outline_builder.h"
#include "criticalmass/payload/cm_goal_controller.h"
#include "criticalmass/payload/cm_payload_controller.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/timers/timers.h"

namespace skyhook {
namespace {

/// A goal pulls with `kAttraction / (distance + kAttractionSoftening)` on a payload within `kAttractorReach`.
constexpr float kAttractorReach = 5;
constexpr float kAttraction = 100;
// Keeps the pull finite at the goal: 100 / 0.5 = 200 at distance 0, against 50 at 1.5 and about 18
// near the edge of the reach.
constexpr float kAttractionSoftening = 0.5f;

constexpr float kDeliveryDistance = 0.25f;

CMLevelController* Build(const CMLevelChoice& choice) {
  switch (choice.levelType) {
    case CMLevelType::CREATE: return &CMLevelController::CreateCreatedLevel(choice.assetName());
    case CMLevelType::TEMPLATE: return CMLevelController::LoadTemplateLevel(choice.assetName());
    case CMLevelType::SHEDIT: return OutlineBuilder::LoadSheditLevel(choice.assetName());
    case CMLevelType::SCENE: return CMLevelController::LoadSceneLevel(choice.assetNames);
    // Types without a builder, such as USER, leave cmlc null.
    default: return nullptr;
  }
}

void DealRoles(const std::vector<SceneObject*>& objects) {
  constexpr std::array kRoles{"start", "payload", "goal"};
  size_t turn = Random::Int(0, kRoles.size());
  for (SceneObject* object : objects) {
    // The index is raised before use and wraps: a turn of 0 names the first three "spg" objects
    // payload, goal and start. The modulo also keeps a turn equal to the size in range.
    if (object->Name() == "spg") object->SetName(kRoles[++turn % kRoles.size()]);
  }
}

}  // namespace

void CMLevelController::CreateNextLevel() {
  // Emptied first, so that preCall and the builders do not find the previous level here.
  CMGlobals::cmlc = nullptr;
  const CMLevelChoice& choice = CMGlobals::LevelChoice.value();
  if (choice.preCall) choice.preCall();
  CMGlobals::cmlc = Build(choice);
}

CMLevelController& CMLevelController::CreateCreatedLevel(std::string_view name) {
  // An unknown name is logged, and the valley is built all the same.
  if (name != "sin")
    Log::Error("CMLevelController.CreateCreatedLevel({}): don't know that argument! doing 'sin'", name);
  CMLevelController& level = CreateRoot(fmt::format("CMLevelController.CreateCreatedLevel({});", name));
  BuildSineValley(level);
  return level;
}

CMLevelController* CMLevelController::LoadTemplateLevel(std::string_view name) {
  // Held only while it is copied, so that a level that is no longer played can be let go of with its scenes.
  const Asset<Template> original = Resources::Load<Template>(fmt::format("{}{}", CMLevelChoice::kTemplateFolder, name));
  if (!original) return nullptr;
  CMLevelController& level = CreateRoot(fmt::format("CMLevelController.LoadTemplateLevel({});", name));
  level.ScanForMeaningfulNames(Instantiate(original->Root(), &level.Object()).Children());
  return &level;
}

CMLevelController* CMLevelController::LoadSceneLevel(const std::vector<std::string>& scenes) {
  // All names are checked before the first load, so a missing scene does not leave half a level
  // loaded.
  if (const auto missing = std::ranges::find_if_not(scenes, Scenes::Exists); missing != scenes.end()) {
    Log::Error("there is no level scene \"{}\"", *missing);
    return nullptr;
  }
  for (const std::string& scene : scenes) Scenes::LoadAdditive(scene);
  CMLevelController& level = CreateRoot("CMLevelController");
  level.Ready = false;
  CallAfterDelay::Create(0, [level = Ref(level)] {
    level->ScanForMeaningfulNames(Scenes::AllObjects());
    level->Ready = true;
  });
  return &level;
}

CMLevelController& CMLevelController::CreateRoot(std::string objectName) {
  return SceneObject::Create(std::move(objectName)).AddComponent<CMLevelController>();
}

void CMLevelController::AddPayload(Vec3 position) { payloads.emplace_back(CMPayloadController::Create(position)); }

void CMLevelController::AddGoal(Vec3 position) { goals.emplace_back(CMGoalController::Create(position)); }

void CMLevelController::ScanForMeaningfulNames(const std::vector<SceneObject*>& objects) {
  // Must come first, since the names dealt here are what the loop below looks for.
  DealRoles(objects);
  for (const SceneObject* object : objects) {
    const std::string& name = object->Name();
    if (name == "start") starts.push_back(object->Position());
    if (name == "payload") AddPayload(object->Position());
    if (name == "goal") AddGoal(object->Position());
    if (name == "geometry") MakeChildrenBouncy(*object);
  }
}

void CMLevelController::MakeChildrenBouncy(const SceneObject& parent) const {
  for (const SceneObject* child : parent.Children()) {
    for (Collider* collider : child->GetComponents<Collider>()) collider->SetMaterial(pm);
  }
}

void CMLevelController::ApplyGoalAttractors(CMPayloadController& payload) const {
  Rigidbody& body = payload.RequireComponent<Rigidbody>();
  for (const Ref<CMGoalController>& goal : goals) {
    const Vec3 toGoal = goal->Object().Position() - payload.Object().Position();
    const float distance = Length(toGoal);
    if (distance >= kAttractorReach) continue;
    const float pull = kAttraction / (distance + kAttractionSoftening) * CMGlobals::WorldGoalAttractor();
    // The velocity is taken off as a drag, once for each goal in reach. With a world factor of 1,
    // a payload 1.5 away that moves towards the goal at 2 gets 50 - 2 = 48.
    body.AddForce(Normalized(toGoal) * pull - body.Velocity());
  }
}

bool CMLevelController::IsPayloadCaptured() const { return !payloads.empty() && payloads.front()->IlluminateGoal(); }

bool CMLevelController::IsPayloadDelivered() const {
  // The empty checks come first, as front() on an empty vector is undefined.
  return !payloads.empty() && !goals.empty() &&
         Distance(payloads.front()->Object().Position(), goals.front()->Object().Position()) < kDeliveryDistance;
}

// Loaded at creation, because builders hand pm to colliders right after CreateRoot.
void CMLevelController::OnCreate() { pm = Resources::Load<PhysicsMaterial>("CM/Physic Materials/BouncyHalf"); }

void CMLevelController::OnFrame() {
  if (CMGlobals::IsLevelReadyToPlay() && !goals.empty()) goals.front()->EnableRadarBlip = IsPayloadCaptured();
}

}  // namespace skyhook
