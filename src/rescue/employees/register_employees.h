#pragma once

namespace skyhook {

void RegisterEmployees();

}  // namespace skyhook
