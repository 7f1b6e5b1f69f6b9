#pragma once

namespace skyhook {

void RegisterRescue();

}  // namespace skyhook
