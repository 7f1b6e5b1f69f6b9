#pragma once

#include "engine/scene/component.h"

namespace skyhook {

class Rigidbody2D;

/// The form of a 2D collider about its centre, in world units.
struct Outline {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vec2 size{0};

  bool operator==(const Outline&) const = default;
};

/// A form in the x-y plane that 2D bodies run into. It follows its object's pose, scale and active flag, and it is part
/// of the nearest 2D body at or above its object, or else static.
class Collider2D : public Component {
 public:
  static void Describe(Fields<Collider2D>& fields);

  /// In the object's own space, as are the sizes of the subclasses.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// A trigger stops nothing. `OnTriggerEnter2D` tells it and the collider that enters it, if either has a body.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  /// Two colliders that touch use the geometric mean of theirs.
  float Friction() const { return friction_; }

  /// Null for a static collider.
  Rigidbody2D* AttachedBody() const;

  virtual Outline WorldOutline() const = 0;

 protected:
  void NoteChange();

 private:
  void OnEnable() override;
  void OnMoved() override { NoteChange(); }
  bool HearsMoves() const override { return true; }
  void OnReparented() override { NoteChange(); }
  void OnDisable() override;

  Vec2 offset_{0};
  bool trigger_ = false;
  float friction_ = 0.6f;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Fields<BoxCollider2D>& fields);

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  Outline WorldOutline() const override;

 private:
  Vec2 size_{1};
};

/// Stays round on a stretched object: the larger scale counts.
class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Fields<CircleCollider2D>& fields);

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  Outline WorldOutline() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace skyhook
