#pragma once

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace skyhook {

/// What all singletons share: the parent, kept across scene loads, of those that had to be made.
class SingletonContainer : public Component {
 public:
  /// For the start of a run: singletons that the last one destroyed may be made again.
  static void BeginRun() { ++run_; }

 protected:
  static SceneObject& Container();
  static int CurrentRun() { return run_; }

 private:
  static inline int run_ = 1;
};

/// The base of a component `T` that exists once.
template <class T>
class SceneSingleton : public SingletonContainer {
 public:
  /// The one that a scene has placed, or else a new one that outlives scene loads. Once it has been destroyed, as it is
  /// at quit, there is none for the rest of the run.
  static Ref<T> Instance() {
    if (destroyedInRun_ == CurrentRun()) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
          TypeName(typeid(T)));
      return nullptr;
    }
    if (!instance_) instance_ = FindOrCreate();
    return instance_;
  }

 private:
  static T& FindOrCreate() {
    const std::vector<T*> placed = FindComponents<T>();
    if (placed.empty()) return Container().CreateChild("(singleton) " + TypeName(typeid(T))).template AddComponent<T>();
    if (placed.size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
          "might fix it.");
    } else {
      Log::Info("[Singleton] Using instance already created: {}", placed.front()->Object().Name());
    }
    return *placed.front();
  }

  void OnDestroy() final { destroyedInRun_ = CurrentRun(); }

  static inline Ref<T> instance_;
  static inline int destroyedInRun_ = 0;
};

}  // namespace skyhook
