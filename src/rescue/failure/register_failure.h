#pragma once

namespace skyhook {

void RegisterFailure();

}  // namespace skyhook
