#pragma once

namespace skyhook {

void RegisterLanding();

}  // namespace skyhook
