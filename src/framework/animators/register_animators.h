#pragma once

namespace skyhook {

void RegisterAnimators();

}  // namespace skyhook
