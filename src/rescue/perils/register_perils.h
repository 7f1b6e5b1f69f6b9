#pragma once

namespace skyhook {

void RegisterPerils();

}  // namespace skyhook
