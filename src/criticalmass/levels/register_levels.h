#pragma once

namespace skyhook {

void RegisterCMLevels();

}  // namespace skyhook
