#pragma once

namespace skyhook {

void RegisterDamage();

}  // namespace skyhook
