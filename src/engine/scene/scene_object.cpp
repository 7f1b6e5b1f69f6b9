/*
 * Keeps a tree of named objects with poses and components. Children and components are owned by
 * the object that holds them, and a tree hangs from a hidden root that Parent, Subtree and
 * FindChild keep out of their results. Pose setters write local values, then mark world poses
 * stale down the tree and tell components of the move; World works them out again when asked.
 * Changes of activity, parent or components go to Lifecycle, which runs the hooks and deletes what
 * Destroy marked.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"

namespace skyhook {
namespace {

/// A parent that is flat along an axis leaves that axis of the child's scale as it is.
Vec3 ScaleWithin(Vec3 worldScale, Vec3 parentScale) {
  // A zero is replaced by one before dividing: a world scale of (4, 3, 2) within (2, 0, 1) gives
  // (2, 3, 2).
  return worldScale / glm::mix(parentScale, kOne, glm::equal(parentScale, kZero));
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) { StepSmoothing::StartAfresh(*this); }

// Defined here since the header only declares Component, and deleting components needs the whole
// type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) { return Scenes::ActiveRoot().CreateChild(std::move(name)); }

SceneObject& SceneObject::CreateChild(std::string name) {
  SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name)));
  child.parent_ = this;
  child.active_ = active_;
  child.doomed_ = doomed_;
  return child;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Lifecycle::Update(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (!parent) {
    // Null means the top level, so this climbs to the hidden root of the present tree.
    for (parent = parent_; parent->parent_;) parent = parent->parent_;
  }
  if (parent == parent_) return;
  if (parent->IsWithin(*this)) throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", name_));

  StepSmoothing::StartAfresh(*this);
  if (keep == Keep::WorldPose) {
    // Read while parent_ is still the old one. The fields are written directly, because the
    // setters would announce a move in the middle of the change.
    const WorldPose pose = World();
    localPosition_ = parent->ToLocal(pose.matrix[3]);
    localRotation_ = glm::inverse(parent->Rotation()) * pose.rotation;
    localScale_ = ScaleWithin(pose.scale, parent->WorldScale());
  }
  // The two lists differ, as an unchanged parent has returned already, so push_back leaves place
  // valid.
  const auto place = parent_->children_.begin() + SiblingIndex();
  parent->children_.push_back(std::move(*place));
  parent_->children_.erase(place);
  parent_ = parent;

  ForgetWorldPose();
  for (SceneObject* object : Subtree(Search::IncludeInactive)) {
    for (const auto& component : object->components_) {
      if (component->created_) component->OnReparented();
    }
  }
  AnnounceMove();
  // Last, so that the hooks it calls find the object in its new place.
  Lifecycle::Update(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  for (const auto& child : children_) {
    if (!child->marked_) children.push_back(child.get());
  }
  return children;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

SceneObject* SceneObject::FindChild(std::string_view path) {
  SceneObject* object = this;
  for (const std::string& name : Split(path, '/')) {
    // From a top-level object ".." leads to the hidden root, so "../Sign" finds a sibling there; a
    // path that ends at the root gives null.
    if (name == "..") {
      object = object->parent_;
    } else if (name != "." && !name.empty()) {
      const std::vector<SceneObject*> children = object->Children();
      const auto found = std::ranges::find(children, name, &SceneObject::Name);
      object = found == children.end() ? nullptr : *found;
    }
    if (!object) return nullptr;
  }
  return object->parent_ ? object : nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
  std::vector<SceneObject*> objects;
  CollectSubtree(search, objects);
  return objects;
}

void SceneObject::CollectSubtree(Search search, std::vector<SceneObject*>& objects) {
  // Nothing below an inactive object can be active, so the whole branch is left out.
  if (search == Search::ActiveOnly && !active_) return;
  if (parent_) objects.push_back(this);
  for (const auto& child : children_) {
    if (!child->marked_) child->CollectSubtree(search, objects);
  }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_); }

void SceneObject::SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation); }

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
  const bool moves = position != localPosition_;
  const bool turns = rotation != localRotation_;
  if (!moves && !turns) return;
  if (moves) {
    // Told before the field changes, so the old position can still be read from the object.
    StepSmoothing::NotePosition(*this, position);
    localPosition_ = position;
  }
  if (turns) {
    rotation = glm::normalize(rotation);
    StepSmoothing::NoteRotation(*this, rotation);
    localRotation_ = rotation;
  }
  ForgetWorldPose();
  AnnounceMove();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  ForgetWorldPose();
  AnnounceMove();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(Parent() ? parent_->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  if (!Parent()) return SetLocalPose(position, rotation);
  SetLocalPose(parent_->ToLocal(position), glm::inverse(parent_->Rotation()) * rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // An object at (10, 0, 0) with scale 2 and no rotation takes (14, 0, 0) to (2, 0, 0). A scale of
  // zero has no inverse, and a result that is not finite becomes zero.
  const Vec3 local = glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
  return IsFinite(local) ? local : kZero;
}

const SceneObject::WorldPose& SceneObject::World() const {
  if (!worldIsStale_) return world_;
  Mat4 local = glm::mat4_cast(localRotation_);
  for (int axis = 0; axis < Vec3::length(); ++axis) local[axis] *= localScale_[axis];
  local[3] = Vec4(localPosition_, 1);
  world_ = {local, localRotation_, localScale_};
  if (Parent()) {
    // Refreshes the ancestors first, so a fresh pose has no stale one above it but the root's;
    // ForgetWorldPose relies on that to stop early.
    const WorldPose& above = parent_->World();
    world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
  }
  worldIsStale_ = false;
  return world_;
}

void SceneObject::ForgetWorldPose() {
  // Below a stale pose all poses are stale already.
  if (std::exchange(worldIsStale_, true)) return;
  for (const auto& child : children_) child->ForgetWorldPose();
}

void SceneObject::AnnounceMove() {
  if (movesHeard_ == kUncounted) {
    movesHeard_ =
        static_cast<int>(std::ranges::count_if(components_, [](const auto& each) { return each->HearsMoves(); }));
  }
  // One component that hears moves is enough for all created ones to be told.
  if (movesHeard_ > 0) {
    for (const auto& component : components_) {
      if (component->created_) component->OnMoved();
    }
  }
  for (const auto& child : children_) child->AnnounceMove();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  // A null remembered for this type would hide the new component from its own OnCreate.
  ForgetLookups();
  Lifecycle::Update(attached);
  return attached;
}

void* SceneObject::ComponentAs(size_t index, Cast cast) const {
  return components_[index]->marked_ ? nullptr : cast(components_[index].get());
}

void* SceneObject::FirstComponent(Cast cast) const {
  for (const Lookup& lookup : lookups_) {
    // CastTo has its own address for each type, so the function pointer serves as the key.
    if (lookup.cast == cast) return lookup.component;
  }
  return lookups_.emplace_back(cast, SearchComponents(cast)).component;
}

void* SceneObject::SearchComponents(Cast cast) const {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (void* component = ComponentAs(i, cast)) return component;
  }
  return nullptr;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("\"{}\" has no {}", name_, TypeName(type)));
}

void SceneObject::Notify(const std::function<void(Component&)>& hook) {
  // By index, since a hook may add components; those are not told.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    // The reference outlasts growth of the list, as the list holds pointers.
    Component& component = *components_[i];
    if (component.IsRunning()) Lifecycle::Guard(component, [&] { hook(component); });
  }
}

void Destroy(SceneObject& object) { Lifecycle::Mark(object); }

}  // namespace skyhook
