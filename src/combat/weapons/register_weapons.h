#pragma once

namespace skyhook {

void RegisterWeapons();

}  // namespace skyhook
