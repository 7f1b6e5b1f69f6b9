#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Builds the valley of a rescue mission: a chain of blocks that falls steeply, passes landing sites with mountains
/// between them, and climbs again, all inside walls of plasma.
namespace skyhook::LevelMakerSpaceTaxi {

/// No valley has a ceiling, whatever this says.
inline float DesiredCeilingHeight = 0;

/// The last valley's floor, from left to right: the points at which its blocks meet, and its two ends.
inline std::vector<Vec2> FloorPoints;

/// A new random valley for the chosen difficulty. Its children are "Fixed", with all that stands still, and "Starts".
/// It registers its employees, and tells `STATE` where home is.
SceneObject& Create();

}  // namespace skyhook::LevelMakerSpaceTaxi
