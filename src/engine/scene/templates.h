#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace skyhook {

/// A tree of objects from a file, there to be copied. It belongs to no scene, and none of its hooks ever runs, so
/// look into it with `Search::IncludeInactive`.
class Template : public Resource {
 public:
  static constexpr std::string_view kEnding = ".object.yaml";
  static constexpr bool kForgettable = true;
  static Asset<Template> FromFile(const ResourceFile& file);

  /// The root alone, with its properties and components: its children are not built, nor the templates that they
  /// use loaded, and where they end the file they are not even parsed.
  static Asset<Template> RootFromFile(const ResourceFile& file);

  SceneObject& Root() const { return holder_->Child(0); }

 private:
  std::unique_ptr<SceneObject> holder_;
};

/// A quick look at what a large template is: the template at `file`, a path with its ending, with its root alone,
/// read anew at each call and not kept. A broken one is logged, and it and a missing one give null.
Asset<Template> ReadTemplateRoot(std::string_view file);

/// The root of the template at `path`, which stays loaded for the run. A missing one is logged and gives null.
SceneObject* LoadTemplate(std::string_view path);

/// Copies a template or a live object, with all below it, into the active scene or under `parent`. The copy keeps the
/// name and the local pose, and references within the tree point at the copies.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

/// The copy has its world pose before its first hook runs.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation = kNoRotation);

/// Copy the template at `path`; they throw when there is none.
SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr);
SceneObject& Instantiate(std::string_view path, Vec3 position, Quat rotation = kNoRotation);

/// Copies the template at `path` into the active scene, as `Instantiate` does. The template is held only while it is
/// copied, so that it goes with the scenes once nothing else holds it. A missing one is logged and gives null.
SceneObject* InstantiateIfThere(std::string_view path, SceneObject* parent = nullptr);

}  // namespace skyhook
