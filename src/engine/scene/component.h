#pragma once

#include "engine/base/ref.h"
#include "engine/resources/fields.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace skyhook {

class Collider;
class Collider2D;
struct Contact;
struct Contact2D;

/// A piece of behaviour on a `SceneObject`. A subclass overrides the hooks that it needs, privately, and lists the
/// fields that data files set and copies keep in `static void Describe(Fields<Subclass>&)`.
///
/// An exception out of a hook or a routine is logged, and play goes on.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Not yet valid in the constructor.
  SceneObject& Object() const { return *object_; }

  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }
  template <class T>
  T& RequireComponent() const {
    return object_->RequireComponent<T>();
  }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Whether the component gets its hooks: enabled, on an active object, and not marked for destruction.
  bool IsRunning() const { return live_ && !IsDestroyed(); }

  /// Whether `Destroy` has marked the component or its object.
  bool IsDestroyed() const { return marked_ || object_->IsDestroyed(); }

  /// Runs `routine` at once up to its first wait. It ends with the component or when the object is deactivated;
  /// disabling the component does not stop it.
  void Run(Routine routine);
  void StopRoutines();

  // What physics reports, through `SceneObject::Notify`.
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnContactBegin2D(const Contact2D&) {}
  virtual void OnContactStay2D(const Contact2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}

 protected:
  Component() = default;

 private:
  friend class Lifecycle;
  friend class SceneObject;

  /// For a component that a data file places, before its fields are read.
  virtual void OnPlaced() {}

  /// Once, as soon as the object is active. For a component added in code that is before its fields are filled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  /// Once, before the first step or frame in which the component is running.
  virtual void OnStart() {}

  // A component that leaves one of these four alone is dropped from its list at the first call, and then costs nothing.
  virtual void OnPhysicsStep() { hookUnused_ = true; }
  virtual void OnFrame() { hookUnused_ = true; }
  virtual void OnLateFrame() { hookUnused_ = true; }
  virtual void OnGui() { hookUnused_ = true; }

  /// Every frame under --editor, for the editor drawings.
  virtual void OnDrawEditor() {}

  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuit() {}

  /// The position, rotation or scale of the object or of an ancestor has been set. It must only take note. Called only
  /// where `HearsMoves`, so that a move need not go through the many components that would ignore it.
  virtual void OnMoved() {}
  virtual bool HearsMoves() const { return false; }

  /// The object or an ancestor has another parent. It must only take note.
  virtual void OnReparented() {}

  virtual void OnDisable() {}

  /// Only for a component that got `OnCreate`.
  virtual void OnDestroy() {}

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  ///< between `OnEnable` and `OnDisable`
  bool started_ = false;
  bool marked_ = false;
  bool hookUnused_ = false;
};

/// Removes the component at the end of the frame. Until then it gets no hook but `OnDisable` and `OnDestroy`.
void Destroy(Component& component);

/// Destroys the object or component, if there still is one.
template <class T>
void Destroy(const Ref<T>& target) {
  if (target) Destroy(*target);
}

}  // namespace skyhook
