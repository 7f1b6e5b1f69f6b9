#pragma once

namespace skyhook {

void RegisterOverlays();

}  // namespace skyhook
