#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

// Components that act later. They count game time, and a scene load ends them along with their objects.
namespace skyhook {

/// Calls an action once, after a delay and never in the same frame, and then destroys its object.
class CallAfterDelay : public Component {
 public:
  static CallAfterDelay& Create(float delaySeconds, std::function<void()> action);

 private:
  void OnStart() override { Run(WaitAndCall()); }
  Routine WaitAndCall();

  float delaySeconds_ = 0;
  std::function<void()> action_;
};

/// Calls an action in every frame, even while the game is paused, until it returns true. Then it calls `finish`, if
/// there is one, and destroys its object.
class CallUntilTrue : public Component {
 public:
  static CallUntilTrue& Create(std::function<bool()> action, std::function<void()> finish = {});

 private:
  void OnFrame() override;

  std::function<bool()> action_;
  std::function<void()> finish_;
};

/// Destroys its object after `ageLimit` seconds.
class TTL : public Component {
 public:
  static TTL& Attach(SceneObject& object, float seconds);
  static void Describe(Fields<TTL>& fields) { fields.Add("ageLimit", &TTL::ageLimit); }

  float ageLimit = 2;

 private:
  void OnStart() override { Run(Expire()); }
  Routine Expire();
};

/// Switches one group of objects on and another off after an interval, and then deactivates its own object.
/// Activating that again starts a new interval.
class SimpleTimer : public Component {
 public:
  static void Describe(Fields<SimpleTimer>& fields);

  float IntervalToWait = 0;
  std::vector<Ref<SceneObject>> ToEnable;
  std::vector<Ref<SceneObject>> ToDisable;

  /// Whether the groups are switched the other way round when the interval starts.
  bool TriggerFalseWhenEnabled = false;

 private:
  void OnPlaced() override { IntervalToWait = 2; }
  void OnEnable() override;
  void OnFrame() override;

  void Switch(bool triggered);

  float age_ = 0;
};

}  // namespace skyhook
