#pragma once

namespace skyhook {

void RegisterOnline();

}  // namespace skyhook
