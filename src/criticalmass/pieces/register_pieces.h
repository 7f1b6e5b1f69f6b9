#pragma once

namespace skyhook {

void RegisterCMPieces();

}  // namespace skyhook
