#pragma once

#include "engine/graphics/line_renderer.h"
#include "engine/scene/component.h"

namespace skyhook {

/// While enabled, shows a crackling bolt between its object's first two children, which have to exist by its first
/// frame. The bolt is only a picture: a deadly collider beside it does the harm.
class LightningPostGenerator : public Component {
 public:
  static void Describe(Fields<LightningPostGenerator>& fields);

  float width = 1;

  /// The distance between the bolt's corners, and how far each strays from the straight line. It must be above 0.
  float span = 1;
  Asset<Material> material = Resources::Load<Material>("Materials/lightning_type_1");

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override { Crackle(); }
  void OnDrawEditor() override;
  void OnDisable() override;

  void Crackle();

  Ref<LineRenderer> lr_;
  Ref<SceneObject> t1_;
  Ref<SceneObject> t2_;
};

}  // namespace skyhook
