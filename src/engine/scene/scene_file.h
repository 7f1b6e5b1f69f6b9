#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"

namespace skyhook {

/// A scene as it stands in its file. Opening the scene copies it.
class SceneFile : public Resource {
 public:
  static constexpr std::string_view kEnding = ".scene.yaml";
  static constexpr bool kForgettable = true;
  static Asset<SceneFile> FromFile(const ResourceFile& file);

  /// The resource path of the scene with that bare name, or the empty text.
  static std::string PathOf(std::string_view name);

  /// The scene's objects under an inactive hidden root that has the scene's name.
  std::unique_ptr<SceneObject> MakeCopy() const;

 private:
  std::unique_ptr<SceneObject> holder_;
};

}  // namespace skyhook
