/*
 * Keeps two maps of registered component types, one by class name for data files and one by type
 * index for copying, and answers lookups with pointers into them.
 */
#include "engine/scene/component_registry.h"

#include <map>
#include <string>
#include <typeindex>

#include "engine/base/strings.h"

namespace skyhook {
namespace {

std::map<std::string, ComponentType, std::less<>> typesByName;
std::map<std::type_index, ComponentType> typesByClass;

template <class Map, class Key>
const ComponentType* Lookup(const Map& types, const Key& key) {
  const auto found = types.find(key);
  return found == types.end() ? nullptr : &found->second;
}

}  // namespace

void ComponentType::Register(const ComponentType& type) {
  // A class registered twice keeps its first entry, since emplace never overwrites.
  typesByName.emplace(TypeName(*type.type), type);
  typesByClass.emplace(*type.type, type);
}

const ComponentType* ComponentType::Named(std::string_view name) { return Lookup(typesByName, name); }

const ComponentType* ComponentType::Of(const Component& component) {
  return Lookup(typesByClass, std::type_index(typeid(component)));
}

}  // namespace skyhook
