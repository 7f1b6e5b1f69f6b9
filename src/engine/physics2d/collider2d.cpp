/*
 * Keeps the current Box2D world informed about colliders: enabling one adds it, disabling it
 * removes it, and each setter, move or change of parent reports through NoteChange. The subclasses
 * turn their sizes from the object's own space into outlines of world size.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>

#include "engine/physics2d/box2d/world.h"

namespace skyhook {

void Collider2D::Describe(Fields<Collider2D>& fields) {
  fields.Add("offset", &Collider2D::offset_);
  fields.Add("trigger", &Collider2D::trigger_);
  fields.Add("friction", &Collider2D::friction_);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  NoteChange();
}

void Collider2D::SetTrigger(bool trigger) {
  trigger_ = trigger;
  NoteChange();
}

Rigidbody2D* Collider2D::AttachedBody() const { return NearestBody<Rigidbody2D>(Object()); }

void Collider2D::NoteChange() { box2d::World::Current().NoteChange(*this); }
void Collider2D::OnEnable() { box2d::World::Current().Add(*this); }
void Collider2D::OnDisable() { box2d::World::Current().Remove(*this); }

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
  fields.Include<Collider2D>();
  fields.Add("size", &BoxCollider2D::size_);
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  NoteChange();
}

Outline BoxCollider2D::WorldOutline() const {
  // A mirrored object has a negative scale, but an extent must not be: size (1, 2) at scale (-3,
  // 1) gives (3, 2).
  return {Outline::Kind::Box, glm::abs(size_ * Vec2(Object().WorldScale()))};
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
  fields.Include<Collider2D>();
  fields.Add("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  NoteChange();
}

Outline CircleCollider2D::WorldOutline() const {
  const Vec2 radii = glm::abs(radius_ * Vec2(Object().WorldScale()));
  // The outline holds full extents, hence the doubling: radius 0.5 at scale (2, 3) gives radii (1,
  // 1.5) and a size of (3, 3).
  return {Outline::Kind::Circle, Vec2(2 * std::max(radii.x, radii.y))};
}

}  // namespace skyhook
