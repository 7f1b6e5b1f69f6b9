#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

/// Deactivates its object as soon as it is created.
class DisableOnCreation : public Component {
 private:
  void OnCreate() override { Object().SetActive(false); }
};

/// Switches objects on and off when something enters its trigger volume. It never switches them back.
class TriggerSensor : public Component {
 public:
  static void Describe(Fields<TriggerSensor>& fields);

  void OnTriggerEnter(Collider&) override { Switch(true); }

  std::vector<Ref<SceneObject>> EnableThese;
  std::vector<Ref<SceneObject>> DisableThese;
  /// Starts the objects the other way round.
  bool SetInactiveOnCreation = true;

 private:
  void OnCreate() override;

  void Switch(bool triggered) const;
};

/// Frames to live: destroys its object in its frame number `frameLimit`, counting from 0.
class FTL : public Component {
 public:
  static FTL& Attach(SceneObject& object, int frameLimit);
  static void Describe(Fields<FTL>& fields) { fields.Add("frameLimit", &FTL::frameLimit); }

  int frameLimit = 2;

 private:
  void OnFrame() override;

  int frameNo_ = 0;
};

}  // namespace skyhook
