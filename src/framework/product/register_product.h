#pragma once

namespace skyhook {

void RegisterProduct();

}  // namespace skyhook
