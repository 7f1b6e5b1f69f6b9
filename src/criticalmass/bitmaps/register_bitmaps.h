#pragma once

namespace skyhook {

void RegisterCMBitmaps();

}  // namespace skyhook
