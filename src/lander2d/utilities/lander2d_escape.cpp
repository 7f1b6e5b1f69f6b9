/*
 * The first frame adds an `Escape` that asks for no confirmation, and its callback destroys the
 * object that carries both components, so the handler goes with its own press.
 */
#include "lander2d/utilities/lander2d_escape.h"

#include "engine/scene/scenes.h"

namespace skyhook {

Lander2DEscape& Lander2DEscape::Create() {
  SceneObject& object = SceneObject::Create("Lander2DEscape.Create();");
  Scenes::KeepAcrossLoads(object);
  return object.AddComponent<Lander2DEscape>();
}

void Lander2DEscape::OnFrame() {
  if (escape_) return;
  escape_ = Object().AddComponent<Escape>();
  escape_->NeedConfirmation = false;
  escape_->OnEscape = [this] { return EscapeHere(); };
}

bool Lander2DEscape::EscapeHere() {
  Destroy(Object());
  return false;
}

}  // namespace skyhook
