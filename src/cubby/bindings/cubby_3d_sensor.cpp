/*
 * Casts a ray from the camera through the pointer when it goes down, and tells the touchable
 * components on the object it hits. One manager serves all sensors through the file's `instance`,
 * which `OnCreate` fills in.
 */
#include "cubby/bindings/cubby_3d_sensor.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace skyhook {
namespace {

Ref<Cubby3DManager> instance;

// A manager that is already destroyed counts as none, so another can take its place.
bool HasInstance() { return instance && !instance->IsDestroyed(); }

}  // namespace

Cubby3DManager& Cubby3DManager::Instance() {
  return HasInstance() ? *instance : SceneObject::Create("Cubby3DManager.Create();").AddComponent<Cubby3DManager>();
}

void Cubby3DManager::OnCreate() {
  // A second manager removes itself and leaves the first one registered.
  if (HasInstance()) return Destroy(*this);
  instance = this;
}

void Cubby3DManager::OnFrame() {
  if (!Input::PointerDown()) return;
  // The main camera is looked up once and then kept in `cam`. While there is none, taps are
  // dropped and the search is repeated at the next one.
  if (!cam) cam = Camera::Main();
  if (!cam) return;
  const Camera::Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
  if (const auto hit = Physics::Raycast(ray.origin, ray.direction)) {
    // Only components on the collider's own object are told, not those on its parents.
    for (ICubbyTouchable* touchable : hit->collider.Object().GetComponents<ICubbyTouchable>()) touchable->Touched();
  }
}

}  // namespace skyhook
