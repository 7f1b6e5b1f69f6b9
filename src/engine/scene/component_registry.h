#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace skyhook {

/// What the engine needs to place a component from a data file and to copy it.
struct ComponentType {
  const std::type_info* type;
  std::unique_ptr<Component> (*make)();
  FieldList (*fields)(Component&);

  static void Register(const ComponentType& type);

  /// Null for a class that has not been registered.
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);
};

/// Makes the classes known by their names. Every component that is placed in a file or copied has to be.
template <class... Components>
void RegisterComponents() {
  (ComponentType::Register({&typeid(Components),
                            []() -> std::unique_ptr<Component> { return std::make_unique<Components>(); },
                            [](Component& component) { return FieldsOf(static_cast<Components&>(component)); }}),
   ...);
}

}  // namespace skyhook
