#pragma once

namespace skyhook {

void RegisterCMPayload();

}  // namespace skyhook
