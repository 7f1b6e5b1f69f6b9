#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

/// Gives a table its other three legs, and holds gravity at about half of the usual.
class PhysicsMakeTable : public Component {
 public:
  static void Describe(Fields<PhysicsMakeTable>& fields) { fields.Add("leg1", &PhysicsMakeTable::leg1); }

  /// A child, at one corner.
  Ref<SceneObject> leg1;

 private:
  void OnStart() override;
  void OnFrame() override;

  /// A copy of the leg, mirrored across each axis whose sign is -1.
  void Create1(int xs, int zs);
};

/// Cancels the weight of some bodies a little off their centres, so that they hang and turn. A button lets them go.
class PhysicsTimingTests : public Component {
 public:
  static void Describe(Fields<PhysicsTimingTests>& fields) {
    fields.Add("keepAlofts", &PhysicsTimingTests::keepAlofts);
  }

  /// Those without a body are passed over.
  std::vector<Ref<SceneObject>> keepAlofts;
  bool supported = false;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnGui() override;
};

/// Logs each new contact of its object, with the time that the step covers.
class DamageConsumer : public Component {
 public:
  void OnContactBegin(const Contact&) override;
};

}  // namespace skyhook
