#pragma once

namespace skyhook {

void RegisterRescueScenes();

}  // namespace skyhook
