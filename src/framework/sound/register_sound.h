#pragma once

namespace skyhook {

void RegisterSound();

}  // namespace skyhook
