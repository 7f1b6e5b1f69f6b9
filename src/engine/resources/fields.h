#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/keyed.h"
#include "engine/base/rect.h"
#include "engine/base/ref.h"
#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace skyhook {

/// A value in a data file, and the object from which its references are looked up.
struct FieldSource {
  const DataNode& node;
  SceneObject* object = nullptr;
  SceneObject* fileRoot = nullptr;

  FieldSource At(const DataNode& inner) const { return {inner, object, fileRoot}; }
};

/// From the objects and components of a tree to their copies.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// The fields of one particular component, asset or struct.
class FieldList {
 public:
  template <class Value>
  void Add(std::string_view name, Value& value);

  /// Reads a map of field names to values. A key that is neither a field nor `otherKey` is an error.
  void Read(const FieldSource& source, std::string_view otherKey = "") const;

  /// `original` has to list the fields of the same class.
  void CopyFrom(const FieldList& original, const CopyMap& copies) const;

 private:
  struct Field {
    std::string_view name;
    void* value;
    void (*read)(const FieldSource&, void*);
    void (*copy)(const void*, void*, const CopyMap&);
  };

  std::vector<Field> fields_;
};

/// What a class's `Describe` lists its fields in.
///
/// A field may be a bool, number, string, vector, rotation, colour, rectangle, curve, layer, named enumeration,
/// `Asset`, `Ref`, struct with its own `Describe`, or a `std::vector`, `std::optional` or `std::map` from names of
/// those. Any other type needs an overload of `ReadField` beside it.
template <class T>
class Fields {
 public:
  Fields(T& owner, FieldList& list) : owner_(owner), list_(list) {}

  template <class Value, class Owner>
  void Add(std::string_view name, Value Owner::*member) {
    list_.Add(name, owner_.*member);
  }

  /// Adds the fields of a base class, or of a struct member as if they were the owner's own.
  template <class Base>
  void Include() {
    Collect(&Base::Describe, owner_);
  }
  template <class Part, class Owner>
  void Include(Part Owner::*member) {
    Collect(&Part::Describe, owner_.*member);
  }

 private:
  template <class Described>
  void Collect(void (*describe)(Fields<Described>&), std::type_identity_t<Described>& described) {
    Fields<Described> fields(described, list_);
    describe(fields);
  }

  T& owner_;
  FieldList& list_;
};

template <class T>
concept Described = requires {
  &T::Describe;
};

template <class T>
FieldList FieldsOf(T& owner) {
  FieldList list;
  if constexpr (Described<T>) Fields<T>(owner, list).template Include<T>();
  return list;
}

void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, std::string& value);
void ReadField(const FieldSource& source, Vec2& value);  ///< [x, y], or one number for both
void ReadField(const FieldSource& source, Vec3& value);  ///< [x, y, z], or one number for all
void ReadField(const FieldSource& source, Vec4& value);
void ReadField(const FieldSource& source, Quat& value);  ///< the angles [x, y, z] of `Euler`
void ReadField(const FieldSource& source, Color& value);
void ReadField(const FieldSource& source, Rect& value);
void ReadField(const FieldSource& source, Layer& value);
void ReadField(const FieldSource& source, LayerMask& value);

int ReadEnumValue(const DataNode& node, const EnumNames& names);

/// The object that a reference names: "/Top/Child" from the top of the file (in a template, from its root), ".",
/// "./Child" and "../Sibling" from the component's own object, and anything else is the path of a template.
SceneObject& ReadReferredObject(const FieldSource& source);

[[noreturn]] void FailMissing(const DataNode& node, const std::type_info& wanted);

template <NamedEnum Enum>
void ReadField(const FieldSource& source, Enum& value) {
  value = static_cast<Enum>(ReadEnumValue(source.node, NamesOf(value)));
}

template <Described Struct>
void ReadField(const FieldSource& source, Struct& value) {
  FieldsOf(value).Read(source);
}

template <class Item>
void ReadField(const FieldSource& source, std::vector<Item>& items) {
  items.clear();
  for (const DataNode& node : source.node.Items()) ReadField(source.At(node), items.emplace_back());
}

template <class Item, class Less>
void ReadField(const FieldSource& source, std::map<std::string, Item, Less>& items) {
  items.clear();
  for (const DataNode& node : source.node.Entries()) ReadField(source.At(node), items[node.Key()]);
}

template <class Value>
void ReadField(const FieldSource& source, std::optional<Value>& value) {
  value.reset();
  if (!source.node.IsNull()) ReadField(source, value.emplace());
}

template <class Value>
void ReadField(const FieldSource& source, Keyed<Value>& keyed) {
  keyed.keys.clear();
  for (const DataNode& node : source.node.Items()) {
    typename Keyed<Value>::Key key{};
    ReadField(source.At(node.Items(2)[0]), key.time);
    ReadField(source.At(node.Items(2)[1]), key.value);
    if (!keyed.keys.empty() && key.time < keyed.keys.back().time) node.Fail("keys must be in order of time");
    keyed.keys.push_back(key);
  }
}

/// A resource's path. A kind of resource that has `Describe` may also be written out in place.
template <class T>
void ReadField(const FieldSource& source, Asset<T>& asset) {
  asset = nullptr;
  if (source.node.IsNull()) return;
  if constexpr (Described<T>) {
    if (source.node.IsMap()) return ReadField(source, *(asset = std::make_shared<T>()));
  }
  asset = Resources::Find<T>(source.node.Text());
  if (!asset) FailMissing(source.node, typeid(T));
}

/// A reference to a component names the object that carries it.
template <class T>
void ReadField(const FieldSource& source, Ref<T>& ref) {
  if (source.node.IsNull()) {
    ref = nullptr;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    ref = ReadReferredObject(source);
  } else {
    ref = ReadReferredObject(source).GetComponent<T>();
    if (!ref) FailMissing(source.node, typeid(T));
  }
}

/// A value read on its own, outside any component, so that it may not refer to objects.
template <class Value>
Value ReadValue(const DataNode& node) {
  Value value{};
  ReadField(FieldSource{node}, value);
  return value;
}

/// Points the references inside a freshly copied value at the copies.
template <class Value>
void Remap(Value& value, const CopyMap& copies) {
  if constexpr (Described<Value>) {
    const FieldList fields = FieldsOf(value);
    fields.CopyFrom(fields, copies);
  }
}

template <class T>
void Remap(Ref<T>& ref, const CopyMap& copies) {
  if (const auto copy = copies.find(ref.Get()); copy != copies.end()) ref = static_cast<T*>(copy->second);
}

template <class Item>
void Remap(std::vector<Item>& items, const CopyMap& copies) {
  for (Item& item : items) Remap(item, copies);
}

template <class Item, class Less>
void Remap(std::map<std::string, Item, Less>& items, const CopyMap& copies) {
  for (auto& [name, item] : items) Remap(item, copies);
}

template <class Value>
void Remap(std::optional<Value>& value, const CopyMap& copies) {
  if (value) Remap(*value, copies);
}

template <class Value>
void FieldList::Add(std::string_view name, Value& value) {
  const auto read = [](const FieldSource& source, void* field) { ReadField(source, *static_cast<Value*>(field)); };
  const auto copy = [](const void* original, void* field, const CopyMap& copies) {
    *static_cast<Value*>(field) = *static_cast<const Value*>(original);
    Remap(*static_cast<Value*>(field), copies);
  };
  fields_.push_back({name, &value, read, copy});
}

/// For the `FromFile` of a kind whose YAML file simply sets its fields.
template <Described T>
Asset<T> ReadAsset(const ResourceFile& file) {
  Asset<T> asset = std::make_shared<T>();
  ReadField(FieldSource{file.ReadYaml()}, *asset);
  return asset;
}

void RegisterDataAsset(const std::type_info& type, Asset<DataAsset> (*read)(const DataNode&));

/// Makes classes derived from `DataAsset` known by their names.
template <class... Assets>
void RegisterDataAssets() {
  (RegisterDataAsset(typeid(Assets),
                     [](const DataNode& node) -> Asset<DataAsset> {
                       Asset<Assets> asset = std::make_shared<Assets>();
                       FieldsOf(*asset).Read({node}, "type");
                       return asset;
                     }),
   ...);
}

}  // namespace skyhook
