/*
 * Builds objects from parsed data in two passes. `ReadObject` makes an object, empty or as a copy
 * of a template, and lays the node's properties, components and children over it, calling itself
 * for new children. The components' fields wait in `unread_` until `ReadFields`, which has to come
 * after the last `ReadObject`. The tree hangs under a holder that owns it, so a failure midway
 * takes the half-built objects with it.
 */
#include "engine/scene/tree_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/component_registry.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/templates.h"
#include "engine/scene/tree_copy.h"

namespace skyhook {
namespace {

/// Removes and gives the first of `items` that `matches`, or null.
template <class Item, class Predicate>
Item* TakeFirst(std::vector<Item*>& items, Predicate matches) {
  const auto found = std::ranges::find_if(items, matches);
  if (found == items.end()) return nullptr;
  Item* item = *found;
  // Taking the item out keeps it from matching twice; the others stay in order.
  items.erase(found);
  return item;
}

/// Makes all objects and components first and reads the fields last, so that a reference may point anywhere.
class TreeReader {
 public:
  SceneObject& ReadObject(const DataNode& node, SceneObject& parent) {
    SceneObject& object = MakeObject(node, parent);
    Apply(node, object);
    return object;
  }

  void ReadFields(SceneObject& fileRoot) const {
    for (const auto& [type, component, fields] : unread_) {
      // `enabled` is a setting of the component itself, not one of its type's fields, so it is
      // named to `Read` and applied on the next line.
      type->fields(*component).Read({*fields, &component->Object(), &fileRoot}, "enabled");
      if (const DataNode* enabled = fields->Find("enabled")) component->SetEnabled(ReadValue<bool>(*enabled));
    }
  }

 private:
  struct UnreadFields {
    const ComponentType* type;
    Component* component;
    // Points into the parsed data, which therefore has to outlive `ReadFields`.
    const DataNode* fields;
  };

  static SceneObject& MakeObject(const DataNode& node, SceneObject& parent) {
    if (const DataNode* path = node.Find("template")) {
      const Asset<Template> original = Resources::Find<Template>(path->Text());
      // `Fail` must not return, since the next line uses `original`.
      if (!original) path->Fail(fmt::format("the template \"{}\" is missing, broken or contains itself", path->Text()));
      return CopyTree(original->Root(), parent);
    }
    SceneObject& object = parent.CreateChild("");
    // Set before the node's own properties, so that a `layer` in the file wins. A copy of a
    // template keeps the template's layer instead.
    object.SetLayer(parent.GetLayer());
    return object;
  }

  void Apply(const DataNode& node, SceneObject& object) {
    // The properties come first whatever their order in the file, because new children take over
    // the layer of this object.
    for (const DataNode& entry : node.Entries()) ApplyProperty(entry, object);
    if (const DataNode* components = node.Find("components")) ApplyComponents(*components, object);
    if (const DataNode* children = node.Find("children")) ApplyChildren(*children, object);
  }

  static void ApplyProperty(const DataNode& entry, SceneObject& object) {
    const std::string& key = entry.Key();
    if (key == "name") return object.SetName(entry.Text());
    if (key == "tag") return object.SetTag(entry.Text());
    if (key == "layer") return object.SetLayer(ReadValue<Layer>(entry));
    if (key == "active") return object.SetActive(ReadValue<bool>(entry));
    if (key == "position") return object.SetLocalPosition(ReadValue<Vec3>(entry));
    if (key == "rotation") return object.SetLocalRotation(ReadValue<Quat>(entry));
    if (key == "scale") return object.SetLocalScale(ReadValue<Vec3>(entry));
    // These three keys are handled elsewhere. Any other, such as a misspelt one, is an error and
    // is not passed over.
    if (key != "template" && key != "components" && key != "children") {
      entry.Fail(fmt::format("an object has no property \"{}\"", key));
    }
  }

  /// A component that the object already has from its template is changed, not added again.
  void ApplyComponents(const DataNode& list, SceneObject& object) {
    // Holds just what was there before the list is read. If the template brings one component of a
    // type and the list names that type twice, the first item changes the inherited one and the
    // second adds another.
    std::vector<Component*> inherited = object.GetComponents<Component>();
    for (const DataNode& item : list.Items()) {
      if (!item.IsScalar() && item.Entries().size() != 1) item.Fail("expected a component: Name, or Name: {fields}");
      const DataNode* fields = item.IsScalar() ? nullptr : &item.Entries().front();
      const std::string& name = fields ? fields->Key() : item.Text();
      const ComponentType* type = ComponentType::Named(name);
      if (!type) item.Fail(fmt::format("there is no component \"{}\"", name));

      // The type has to be exactly the same, so a derived component is not taken for its base.
      Component* component = TakeFirst(inherited, [type](Component* each) { return typeid(*each) == *type->type; });
      if (!component) {
        component = &object.Attach(type->make());
        Lifecycle::Place(*component);
      }
      // A bare name has no fields to read, so an inherited component stays as the template made
      // it.
      if (fields) unread_.push_back({type, component, fields});
    }
  }

  /// Likewise a child that has the name of one from the template.
  void ApplyChildren(const DataNode& list, SceneObject& object) {
    std::vector<SceneObject*> inherited = object.Children();
    for (const DataNode& item : list.Items()) {
      // An item with a `template` of its own makes a new child even if its name matches an
      // inherited one, and so does an item without a name.
      const DataNode* name = item.Find("template") ? nullptr : item.Find("name");
      if (auto* child =
              TakeFirst(inherited, [name](SceneObject* each) { return name && each->Name() == name->Text(); })) {
        // Applies to the child in place, so a file can change what lies at any depth of its
        // template.
        Apply(item, *child);
      } else {
        ReadObject(item, object);
      }
    }
  }

  std::vector<UnreadFields> unread_;
};

}  // namespace

std::unique_ptr<SceneObject> ReadSceneTree(const DataNode& objects) {
  std::unique_ptr<SceneObject> holder = Lifecycle::MakeRoot("");
  TreeReader reader;
  for (const DataNode& object : objects.Items()) reader.ReadObject(object, *holder);
  reader.ReadFields(*holder);
  return holder;
}

std::unique_ptr<SceneObject> ReadTemplateTree(const DataNode& object, const std::string& defaultName) {
  std::unique_ptr<SceneObject> holder = Lifecycle::MakeRoot("");
  TreeReader reader;
  SceneObject& root = reader.ReadObject(object, *holder);
  // Looks at the file, not at the object: a template built on another has that one's name by now,
  // and takes its own default name instead.
  if (!object.Find("name")) root.SetName(defaultName);
  reader.ReadFields(root);
  return holder;
}

}  // namespace skyhook
