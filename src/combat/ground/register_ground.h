#pragma once

namespace skyhook {

void RegisterGround();

}  // namespace skyhook
