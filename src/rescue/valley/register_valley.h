#pragma once

namespace skyhook {

void RegisterValley();

}  // namespace skyhook
