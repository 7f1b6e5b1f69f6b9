#pragma once

namespace skyhook {

void RegisterCMPlaying();

}  // namespace skyhook
