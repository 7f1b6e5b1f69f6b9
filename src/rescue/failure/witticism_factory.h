#pragma once

#include <string>

/// Deals the remarks, overheard around the office, that sometimes follow a crash.
namespace skyhook::WitticismFactory {

/// The next remark, in quotation marks. None comes twice before all have come.
std::string NowYouFunnyToo();
void ShuffleWitticisms();

}  // namespace skyhook::WitticismFactory
