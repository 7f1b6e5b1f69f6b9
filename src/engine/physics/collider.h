#pragma once

#include <variant>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace skyhook {

class Mesh;
class Rigidbody;

struct BoxGeometry {
  Vec3 size;
  bool operator==(const BoxGeometry&) const = default;
};

struct SphereGeometry {
  float radius;
  bool operator==(const SphereGeometry&) const = default;
};

struct MeshGeometry {
  std::shared_ptr<const Mesh> mesh;
  Vec3 scale;
  bool convex;
  bool operator==(const MeshGeometry&) const = default;
};

/// The form of a collider about its centre, in world units.
using Geometry = std::variant<BoxGeometry, SphereGeometry, MeshGeometry>;

/// A form that bodies run into and queries find. It follows its object's pose, scale and active flag, and it is part of
/// the nearest body at or above its object. With no body it is static: it can be moved, but nothing pushes it.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  /// In the object's own space, as are the sizes of the subclasses.
  Vec3 Center() const { return center_; }

  /// A trigger stops nothing. `OnTriggerEnter` tells it and the collider that enters it, if either has a body.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  const PhysicsMaterial& GetMaterial() const;
  void SetMaterial(Asset<PhysicsMaterial> material) { material_ = std::move(material); }

  /// Null for a static collider.
  Rigidbody* AttachedBody() const;

  virtual Geometry WorldGeometry() const = 0;

 protected:
  void NoteChange();

 private:
  void OnEnable() override;
  void OnMoved() override { NoteChange(); }
  bool HearsMoves() const override { return true; }
  void OnReparented() override { NoteChange(); }
  void OnDisable() override;

  Vec3 center_ = kZero;
  bool trigger_ = false;
  Asset<PhysicsMaterial> material_;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

  Geometry WorldGeometry() const override;

 private:
  Vec3 size_ = kOne;
};

/// Stays round on a stretched object: the largest scale counts.
class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  Geometry WorldGeometry() const override;

 private:
  float radius_ = 0.5f;
};

/// Takes its form from the mesh of its object's `MeshRenderer`: the bare triangles, or the solid hull around them when
/// it is `convex`, a trigger or part of a body.
class MeshCollider : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);

  Geometry WorldGeometry() const override;

 private:
  bool convex_ = false;
};

}  // namespace skyhook
