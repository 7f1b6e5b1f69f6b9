#pragma once

namespace skyhook {

void RegisterLander2DSettings();

}  // namespace skyhook
