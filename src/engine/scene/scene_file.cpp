/*
 * Reads a scene file into a tree kept as a template, finds scenes by bare name, and copies the
 * template under an inactive root.
 */
#include "engine/scene/scene_file.h"

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_copy.h"
#include "engine/scene/tree_reader.h"

namespace skyhook {

Asset<SceneFile> SceneFile::FromFile(const ResourceFile& file) {
  auto scene = std::make_shared<SceneFile>();
  scene->holder_ = ReadSceneTree(file.ReadYaml());
  return scene;
}

std::string SceneFile::PathOf(std::string_view name) {
  // With the leading slash, "Cave" does not match "Scenes/IceCave.scene.yaml"; the path returned
  // for "Scenes/Cave.scene.yaml" is "Scenes/Cave".
  const std::string fileName = fmt::format("/{}{}", name, kEnding);
  for (const std::string& file : Resources::Files("Scenes")) {
    if (file.ends_with(fileName)) return file.substr(0, file.size() - kEnding.size());
  }
  return "";
}

std::unique_ptr<SceneObject> SceneFile::MakeCopy() const {
  std::unique_ptr<SceneObject> root = Lifecycle::MakeRoot(Name());
  const std::vector<SceneObject*> objects = holder_->Children();
  CopyTrees({objects.begin(), objects.end()}, *root);
  return root;
}

}  // namespace skyhook
