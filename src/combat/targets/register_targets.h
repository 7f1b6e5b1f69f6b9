#pragma once

namespace skyhook {

void RegisterTargets();

}  // namespace skyhook
