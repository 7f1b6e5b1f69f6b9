#pragma once

namespace skyhook {

void RegisterTimers();

}  // namespace skyhook
