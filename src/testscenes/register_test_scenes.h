#pragma once

namespace skyhook {

void RegisterTestScenes();

}  // namespace skyhook
