#pragma once

#include <memory>

#include "engine/resources/data_node.h"
#include "engine/scene/scene_object.h"

namespace skyhook {

// Build the objects that a file describes under an inactive hidden root, which they give. docs/content.md has the
// format.
std::unique_ptr<SceneObject> ReadSceneTree(const DataNode& objects);
std::unique_ptr<SceneObject> ReadTemplateTree(const DataNode& object, const std::string& defaultName);

}  // namespace skyhook
