#pragma once

namespace skyhook {

void RegisterCMMenus();

}  // namespace skyhook
