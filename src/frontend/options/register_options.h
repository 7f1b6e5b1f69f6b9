#pragma once

namespace skyhook {

void RegisterOptions();

}  // namespace skyhook
