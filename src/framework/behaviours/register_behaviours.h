#pragma once

namespace skyhook {

void RegisterBehaviours();

}  // namespace skyhook
