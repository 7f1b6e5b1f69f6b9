/*
 * Stores collider settings and works out from them, with the object's scale, the geometry for the
 * physics world. Enabling adds a collider to the current world and disabling removes it. In
 * between, the setters here store their value first and then call NoteChange, which passes on the
 * collider itself and not the new value.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/body_rules.h"
#include "engine/physics/bullet/world.h"
#include "engine/physics/rigidbody.h"

namespace skyhook {

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("center", &Collider::center_);
  fields.Add("trigger", &Collider::trigger_);
  fields.Add("material", &Collider::material_);
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  NoteChange();
}

const PhysicsMaterial& Collider::GetMaterial() const {
  static const PhysicsMaterial standard;
  return material_ ? *material_ : standard;
}

Rigidbody* Collider::AttachedBody() const { return NearestBody<Rigidbody>(Object()); }

void Collider::NoteChange() { bullet::World::Current().Colliders().NoteChange(*this); }
void Collider::OnEnable() { bullet::World::Current().Colliders().Add(*this); }
void Collider::OnDisable() { bullet::World::Current().Colliders().Remove(*this); }

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Include<Collider>();
  fields.Add("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  NoteChange();
}

// A mirrored object has a negative scale, which must not give a negative size: (1, 2, 1) at scale
// (-2, 1, 1) gives (2, 2, 1).
Geometry BoxCollider::WorldGeometry() const { return BoxGeometry{glm::abs(size_ * Object().WorldScale())}; }

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Include<Collider>();
  fields.Add("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  NoteChange();
}

Geometry SphereCollider::WorldGeometry() const {
  // Radius 0.5 at scale (1, -3, 2) gives 0.5, 1.5 and 1, so the sphere gets 1.5.
  const Vec3 radii = glm::abs(radius_ * Object().WorldScale());
  return SphereGeometry{std::max({radii.x, radii.y, radii.z})};
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
  fields.Include<Collider>();
  fields.Add("convex", &MeshCollider::convex_);
}

Geometry MeshCollider::WorldGeometry() const {
  const MeshRenderer* renderer = GetComponent<MeshRenderer>();
  // Without a renderer the mesh is null. The scale keeps its sign here, and a kinematic body calls
  // for the hull as well.
  return MeshGeometry{renderer ? renderer->SharedMesh() : nullptr, Object().WorldScale(),
                      convex_ || IsTrigger() || AttachedBody()};
}

}  // namespace skyhook
