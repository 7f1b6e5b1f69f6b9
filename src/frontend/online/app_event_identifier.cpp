#include "frontend/online/app_event_identifier.h"

#include "engine/platform/device.h"
#include "engine/preferences/preferences.h"

namespace skyhook::AppEventIdentifier {
namespace {

constexpr std::string_view kKey = "AppEventIdentifier2";

/// Anything shorter is too likely to be another install's as well.
constexpr size_t kShortestId = 16;

}  // namespace

std::string MyGUID() {
  const std::string fallback = Device::RandomGuid();
  if (!Preferences::HasKey(kKey)) Preferences::SetString(kKey, fallback);
  const std::string stored = Preferences::GetString(kKey, fallback);
  return stored.size() < kShortestId ? fallback : stored;
}

}  // namespace skyhook::AppEventIdentifier
