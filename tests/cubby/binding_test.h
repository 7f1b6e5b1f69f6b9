#pragma once

#include "cubby/cbm.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {

/// A game with three more cells, "A", "B" and "C", for a scene to bind.
class BindingTest : public GameTest {
 protected:
  /// Active or not.
  static SceneObject& Named(std::string_view name) {
    for (SceneObject* object : Scenes::AllObjects(Search::IncludeInactive)) {
      if (object->Name() == name) return *object;
    }
    throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
  }

  template <class T>
  static T& On(std::string_view name) {
    return Named(name).RequireComponent<T>();
  }

  /// Collects the text of `cubby` at each notification from now on.
  static const std::vector<std::string>& Watch(Cubby& cubby) {
    auto notified = std::make_shared<std::vector<std::string>>();
    cubby.OnChanged.Connect([notified](Cubby& changed) { notified->push_back(changed.Value()); });
    return *notified;
  }

  Cubby& a = *CBM::I().Get("A", true);
  Cubby& b = *CBM::I().Get("B", true);
  Cubby& c = *CBM::I().Get("C", true);
};

}  // namespace skyhook
