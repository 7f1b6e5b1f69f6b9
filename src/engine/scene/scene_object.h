#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/layer.h"

namespace skyhook {

class Component;

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in a scene: a place in a tree of poses that carries components. The engine owns it; keep a
/// `Ref<SceneObject>`. Searches go depth first, start with the object itself and pass over what `Destroy` has marked.
class SceneObject : public Tracked {
 public:
  /// A new object at the origin of the active scene.
  static SceneObject& Create(std::string name);

  /// A new object at the origin of this one.
  SceneObject& CreateChild(std::string name);

  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }

  /// The object's own flag; `IsActive` also asks for those of its ancestors.
  bool ActiveSelf() const { return activeSelf_; }
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  /// Whether `Destroy` has marked the object or an ancestor.
  bool IsDestroyed() const { return doomed_; }

  // The tree.

  SceneObject* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

  /// With no parent the object becomes a top-level object of its scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  void SetParent(SceneObject& parent, Keep keep = Keep::WorldPose) { SetParent(&parent, keep); }

  /// A copy of the list, so the tree may change while it is walked.
  std::vector<SceneObject*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;

  /// The object at a path of names from here, such as "Legs/Left" or "../Sign", active or not.
  SceneObject* FindChild(std::string_view path);

  /// The object and all below it.
  std::vector<SceneObject*> Subtree(Search search = Search::ActiveOnly);

  /// Whether `ancestor` is this object or stands above it.
  bool IsWithin(const SceneObject& ancestor) const;

  // The pose. What is moved during a physics step is seen by the frame between its last two poses.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  /// Moves and turns it at once, and tells its components and children of it once.
  void SetLocalPose(Vec3 position, Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  /// As `SetLocalPose`, in the world.
  void SetPose(Vec3 position, Quat rotation);

  /// The product of the scales from the top down; exact unless a stretched object has turned children.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }

  /// The world rotation as angles in 0..360.
  Vec3 EulerAngles() const { return skyhook::EulerAngles(Rotation()); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Moves by an offset in world space.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }

  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // The components.

  /// On an active object the component gets `OnCreate` and `OnEnable` before this returns.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Component& Attach(std::unique_ptr<Component> component);

  /// The first component that is a `T`, or null. `T` may be a base class or an interface.
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FirstComponent(&CastTo<T>));
  }

  /// As `GetComponent`, but throws when there is none.
  template <class T>
  T& RequireComponent() const {
    T* component = GetComponent<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }

  template <class T>
  T* GetComponentInParents() const {
    T* component = GetComponent<T>();
    return component || !parent_ ? component : parent_->GetComponentInParents<T>();
  }

  template <class T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) {
    return FirstComponentOf<T>(Subtree(search));
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) {
    return ComponentsOf<T>(Subtree(search));
  }

  template <class T>
  static T* FirstComponentOf(const std::vector<SceneObject*>& objects) {
    for (const SceneObject* object : objects) {
      if (T* component = object->GetComponent<T>()) return component;
    }
    return nullptr;
  }

  template <class T>
  static std::vector<T*> ComponentsOf(const std::vector<SceneObject*>& objects) {
    std::vector<T*> found;
    for (const SceneObject* object : objects) object->AppendComponents(found);
    return found;
  }

  /// Calls `hook` with each running component of the object, logging what it throws.
  void Notify(const std::function<void(Component&)>& hook);

 private:
  friend class Lifecycle;
  friend class StepSmoothing;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  using Cast = void* (*)(Component*);
  template <class T>
  static void* CastTo(Component* component) {
    return dynamic_cast<T*>(component);
  }

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (size_t i = 0; i < components_.size(); ++i) {
      if (void* component = ComponentAs(i, &CastTo<T>)) found.push_back(static_cast<T*>(component));
    }
  }

  explicit SceneObject(std::string name);

  /// What `FirstComponent` found for a type, null included.
  struct Lookup {
    Cast cast;
    void* component;
  };

  void* ComponentAs(size_t index, Cast cast) const;
  void* FirstComponent(Cast cast) const;
  void* SearchComponents(Cast cast) const;
  void ForgetLookups() {
    lookups_.clear();
    movesHeard_ = kUncounted;
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  void CollectSubtree(Search search, std::vector<SceneObject*>& objects);
  const WorldPose& World() const;
  void ForgetWorldPose();
  void AnnounceMove();

  std::string name_;
  std::string tag_;
  Layer layer_;

  /// Every tree hangs from a hidden root without a parent: a scene, or an inactive holder of a template.
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  /// Asked for every frame by the same few callers, and each miss casts every component; dropped whenever a component
  /// is attached or marked, which is before it is deleted.
  mutable std::vector<Lookup> lookups_;

  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable WorldPose world_;
  mutable bool worldIsStale_ = true;

  int smoothingIndex_ = -1;
  int64_t settledSinceStep_ = 0;

  bool activeSelf_ = true;
  bool active_ = true;
  bool marked_ = false;
  bool doomed_ = false;

  /// How many of the components hear moves: counted as a move is announced, and forgotten with the lookups. Most
  /// objects have none, and the components of a moving figure or body are otherwise each fetched from memory in vain.
  static constexpr int kUncounted = -1;
  int movesHeard_ = kUncounted;
};

/// Removes the object and all below it at the end of the frame. References to them stay true until then.
void Destroy(SceneObject& object);

}  // namespace skyhook
