#pragma once

namespace skyhook {

void RegisterCMRocket();

}  // namespace skyhook
