#pragma once

namespace skyhook {

void RegisterMission();

}  // namespace skyhook
