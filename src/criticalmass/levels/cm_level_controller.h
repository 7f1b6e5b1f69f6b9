#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace skyhook {

class CMGoalController;
class CMPayloadController;

/// Builds the chosen level, and then, on its root object, knows where its starts, payloads and goals are.
///
/// Templates and scenes mark those by objects named "start", "payload" and "goal". Objects named "spg" take the three
/// roles in turn, beginning with a random one, and the children of an object named "geometry" become bouncy.
class CMLevelController : public Component {
 public:
  /// Builds `CMGlobals::LevelChoice` into `CMGlobals::cmlc`, which is empty if that fails.
  static void CreateNextLevel();

  /// The one level that is made in code, "sin".
  static CMLevelController& CreateCreatedLevel(std::string_view name);

  /// Only the template's direct children count for their names. Null when there is no such template.
  static CMLevelController* LoadTemplateLevel(std::string_view name);

  /// The level is ready in a later frame, when the scenes are in. Null when one of them does not exist.
  static CMLevelController* LoadSceneLevel(const std::vector<std::string>& scenes);

  /// An empty level on a new object of that name, for a builder to fill.
  static CMLevelController& CreateRoot(std::string objectName);

  void AddPayload(Vec3 position);
  void AddGoal(Vec3 position);
  void ScanForMeaningfulNames(const std::vector<SceneObject*>& objects);

  /// Draws a captured payload towards every goal nearby, and calms it. It is meant to be called once a frame.
  void ApplyGoalAttractors(CMPayloadController& payload) const;

  bool IsReady() const { return Ready; }

  // How far the first payload has come on its way to the first goal.
  bool IsPayloadCaptured() const;
  bool IsPayloadDelivered() const;

  // Only the first of each decides the attempt.
  std::vector<Vec3> starts;
  std::vector<Ref<CMPayloadController>> payloads;
  std::vector<Ref<CMGoalController>> goals;

  /// The bouncy surface of the level's walls.
  Asset<PhysicsMaterial> pm;
  bool Ready = true;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void MakeChildrenBouncy(const SceneObject& parent) const;
};

}  // namespace skyhook
