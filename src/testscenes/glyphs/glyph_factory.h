#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace skyhook {

/// Spells texts as flat meshes, from a font sheet of 12 by 12 cells that holds the codes 32 to 175.
namespace GlyphFactory {

/// A new object at the origin that faces -z. Its first character is centred there, and each next one a unit along x.
SceneObject& MakeText(std::string_view text);

}  // namespace GlyphFactory

}  // namespace skyhook
