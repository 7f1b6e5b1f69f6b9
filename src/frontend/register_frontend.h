#pragma once

namespace skyhook {

void RegisterFrontend();

}  // namespace skyhook
