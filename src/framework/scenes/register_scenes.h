#pragma once

namespace skyhook {

void RegisterScenes();

}  // namespace skyhook
