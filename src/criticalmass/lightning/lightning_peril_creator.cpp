/*
 * Casts a ray each way along an axis and, where both hit, puts anchors and posts at the two
 * points. SpanGap tries the horizontal first, and the vertical only if that fails.
 */
#include "criticalmass/lightning/lightning_peril_creator.h"

#include "cubby/cbm.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/physics.h"

namespace skyhook {

void LightningPerilCreator::MakeLightning(Vec3 first, Vec3 second) {
  // Created before the posts, as LightningPostGenerator takes its object's first two children.
  Object().CreateChild("1").SetPosition(first);
  Object().CreateChild("2").SetPosition(second);
  for (const Vec3 end : {first, second}) {
    SceneObject& post = CreatePrimitive(Primitive::Sphere);
    post.SetPosition(end);
    post.SetParent(Object());
  }
}

Routine LightningPerilCreator::SpanGap() {
  co_await NextFrame();  // The level's walls may not all stand yet.
  if (!TrySpan(kRight)) TrySpan(kUp);
}

bool LightningPerilCreator::TrySpan(Vec3 direction) {
  const float reach = CBM::CM::CurrentCMBMDimension().fValue();
  const auto ahead = Physics::Raycast(Object().Position(), direction, reach);
  const auto behind = Physics::Raycast(Object().Position(), -direction, reach);
  if (!ahead || !behind) return false;
  MakeLightning(ahead->point, behind->point);
  return true;
}

}  // namespace skyhook
