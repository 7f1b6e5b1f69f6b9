#pragma once

namespace skyhook {

void RegisterBindings();

}  // namespace skyhook
