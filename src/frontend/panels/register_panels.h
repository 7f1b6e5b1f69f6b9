#pragma once

namespace skyhook {

void RegisterPanels();

}  // namespace skyhook
