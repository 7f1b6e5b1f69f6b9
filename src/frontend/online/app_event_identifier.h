#pragma once

#include <string>

namespace skyhook::AppEventIdentifier {

/// The id by which the online services know this install. It is random, and is stored when it is first asked for.
std::string MyGUID();

}  // namespace skyhook::AppEventIdentifier
