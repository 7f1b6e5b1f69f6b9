#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class LineRenderer;

/// The scrolling beam by which the payload is seen to hang from the rocket. The hinge does the holding.
class CMPayloadForceBeam : public Component {
 public:
  static CMPayloadForceBeam& Create(SceneObject& from, SceneObject& to);
  static void DestroyAll();

 private:
  void OnLateFrame() override;

  Ref<SceneObject> from_;
  Ref<SceneObject> to_;
  Ref<LineRenderer> line_;
};

}  // namespace skyhook
