#pragma once

namespace skyhook {

void RegisterGraphics();

}  // namespace skyhook
