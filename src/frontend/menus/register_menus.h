#pragma once

namespace skyhook {

void RegisterMenus();

}  // namespace skyhook
