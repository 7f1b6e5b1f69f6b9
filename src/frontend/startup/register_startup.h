#pragma once

namespace skyhook {

void RegisterStartup();

}  // namespace skyhook
