#pragma once

namespace skyhook {

void RegisterInput();

}  // namespace skyhook
