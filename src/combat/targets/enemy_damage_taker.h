#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace skyhook {

/// The life of a target. A projectile looks for it on the object that it hits and above.
class EnemyDamageTaker : public Component {
 public:
  using Action = std::function<void()>;

  /// Both actions have to be given. `destroyed` runs for every hit that leaves no life, not only for the first.
  static EnemyDamageTaker& Attach(SceneObject& object, float life, Action damaged, Action destroyed);

  void TakeDamage(float amount);

  float life = 0;

 private:
  Action damaged_;
  Action destroyed_;
};

/// Shows the meshes at and below its object in plain white for one frame when asked.
class ReactToDamageByBlinkingWhite : public Component {
 public:
  static ReactToDamageByBlinkingWhite& Attach(SceneObject& object) {
    return object.AddComponent<ReactToDamageByBlinkingWhite>();
  }

  void Flash() { doFlash_ = true; }

 private:
  void OnStart() override { Run(Blink()); }
  Routine Blink();

  bool doFlash_ = false;
};

/// What its object is worth.
class AwardScore : public Component {
 public:
  /// Adds the points of every one on `object` itself to the score.
  static void TriggerAll(const SceneObject& object);

  static void Describe(Fields<AwardScore>& fields) { fields.Add("points", &AwardScore::points); }

  int points = 0;

 private:
  void OnPlaced() override { points = 100; }
};

}  // namespace skyhook
