#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace skyhook {

/// Takes components through their hooks, from creation to destruction. Only the engine uses it.
class Lifecycle {
 public:
  /// An inactive hidden root, under which a tree can be built before any of its hooks runs.
  static std::unique_ptr<SceneObject> MakeRoot(std::string name);

  static void Place(Component& component) { component.OnPlaced(); }

  /// Gives `component` the hooks that a change of its own or its object's flags calls for.
  static void Update(Component& component);

  /// The same for a whole tree, after its top was activated, deactivated or reparented.
  static void Update(SceneObject& top);

  static void Mark(Component& component);
  static void Mark(SceneObject& object);

  // The phases of a frame.
  static void StartNewComponents();
  static void RunPhysicsStepHooks();
  static void RunFrameHooks();
  static void RunLateFrameHooks();
  static void RunGuiHooks(const std::function<void(Component&)>& beforeEach);
  static void RunEditorHooks();
  static void DestroyMarked();

  static void AnnounceFocus(bool focused);
  static void AnnounceQuit();

  /// Runs `action` on behalf of `component` and logs what it throws.
  template <class Action>
  static void Guard(Component& component, Action&& action) {
    try {
      action();
    } catch (const std::exception& failure) {
      ReportFailure(component, failure);
    }
  }

 private:
  using Hook = void (Component::*)();

  static void ReportFailure(const Component& component, const std::exception& failure);
  static void Call(Component& component, Hook hook);
  static void CallSubscribers(std::vector<Ref<Component>>& subscribers, Hook hook,
                              const std::function<void(Component&)>& beforeEach = {});
  static void Inherit(SceneObject& object);
  static void CollectComponents(SceneObject& top, std::vector<Component*>& components);
  static bool FinishMarkedComponents();
  static void DeleteMarked();
};

}  // namespace skyhook
