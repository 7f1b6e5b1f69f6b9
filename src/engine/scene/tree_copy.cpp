/*
 * Copies trees of objects in two passes. `CopyObject` walks each tree, makes the objects and
 * components and notes every copy under its original in `copies_`; `FillFields` then copies the
 * fields with that map at hand. `CopyTrees` sends all its trees through one copier before any
 * field is filled, so references between the trees are covered too.
 */
#include "engine/scene/tree_copy.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/component_registry.h"

namespace skyhook {
namespace {

/// Makes all objects and components first and fills the fields last, when every reference has a copy to point at.
class TreeCopier {
 public:
  void CopyObject(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = parent.CreateChild(original.Name());
    copies_[&original] = &copy;
    copy.SetTag(original.Tag());
    copy.SetLayer(original.GetLayer());
    copy.SetActive(original.ActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (Component* component : original.GetComponents<Component>()) CopyComponent(*component, copy);
    for (const SceneObject* child : original.Children()) CopyObject(*child, copy);
  }

  void FillFields() const {
    for (const auto& [type, original, copy] : components_)
      type->fields(*copy).CopyFrom(type->fields(*original), copies_);
  }

 private:
  struct CopiedComponent {
    const ComponentType* type;
    Component* original;
    Component* copy;
  };

  void CopyComponent(Component& original, SceneObject& owner) {
    const ComponentType* type = ComponentType::Of(original);
    // A component of an unregistered type is logged and left out, and the rest of the tree is
    // still copied. It gets no entry in `copies_`.
    if (!type) {
      Log::Error("{} on \"{}\" cannot be copied: it is not registered", TypeName(typeid(original)), owner.Name());
      return;
    }
    Component& copy = owner.Attach(type->make());
    copy.SetEnabled(original.Enabled());
    copies_[&original] = &copy;
    components_.push_back({type, &original, &copy});
  }

  CopyMap copies_;
  std::vector<CopiedComponent> components_;
};

}  // namespace

void CopyTrees(const std::vector<const SceneObject*>& originals, SceneObject& parent) {
  TreeCopier copier;
  for (const SceneObject* original : originals) copier.CopyObject(*original, parent);
  copier.FillFields();
}

SceneObject& CopyTree(const SceneObject& original, SceneObject& parent) {
  CopyTrees({&original}, parent);
  // A new child goes to the end: under a parent that had two children the copy is `Child(2)`.
  return parent.Child(parent.ChildCount() - 1);
}

}  // namespace skyhook
