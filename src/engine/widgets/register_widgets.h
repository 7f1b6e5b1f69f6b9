#pragma once

namespace skyhook {

void RegisterWidgets();

}  // namespace skyhook
