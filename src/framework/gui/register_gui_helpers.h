#pragma once

namespace skyhook {

void RegisterGuiHelpers();

}  // namespace skyhook
