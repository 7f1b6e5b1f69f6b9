#pragma once

namespace skyhook {

void RegisterPlayfield();

}  // namespace skyhook
