#pragma once

namespace skyhook {

void RegisterCMLightning();

}  // namespace skyhook
