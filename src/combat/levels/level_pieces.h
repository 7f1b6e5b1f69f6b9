#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// Brings in a platform at its object's place. A platform's own sensor passes landings up to one on this object, which
/// can therefore name the level's targets among its conditions.
class GroundCrustPlatform : public Component {
 public:
  static void Describe(Fields<GroundCrustPlatform>& fields);

  Ref<SceneObject> Template;

  // Of the editor drawing.
  float Width = 6;
  float Height = 10;

 private:
  void OnPlaced() override;
  void OnStart() override;
  void OnDrawEditor() override;
};

/// Moves its object sideways at the start, by up to half of `Width` either way.
class GroundCrustLateralRandomShift : public Component {
 public:
  static void Describe(Fields<GroundCrustLateralRandomShift>& fields) {
    fields.Add("Width", &GroundCrustLateralRandomShift::Width);
  }

  float Width = 5;

 private:
  void OnStart() override;
};

/// Blinks its object's only child twice a second.
class GroundCrustProperties : public Component {
 private:
  void OnFrame() override;
};

}  // namespace skyhook
