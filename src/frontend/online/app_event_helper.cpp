/*
 * Composes the text of the analytics events and hands it to AppEventLogger with the game's id. A
 * text is the event's name, followed by any details after slashes. LogEventSimple sends a finished
 * text at once, whereas the device report is handed over as a function that makes its text later.
 */
#include "frontend/online/app_event_helper.h"

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/platform/device.h"
#include "framework/product/configure.h"
#include "framework/settings/statistics.h"
#include "frontend/online/app_event_logger.h"

namespace skyhook::AppEventHelper {
namespace {

/// Television games are counted and ranked apart, as they are flown with other controls.
std::string ForFlavour(const std::string& id) { return configure::TV() ? id + "tv" : id; }

// A fact without a value is left out together with its key. If only a model X and 512 megabytes
// were known, the text would be "DeviceSpecifications/deviceModel:X/graphicsMemorySize:512".
std::string DeviceText() {
  const Device::GraphicsFacts& graphics = Device::Graphics();
  const std::pair<const char*, Device::Fact> facts[] = {
      {"deviceModel", Device::Model()},
      {"deviceOS", Device::OperatingSystem()},
      {"deviceName", Device::Name()},
      {"deviceType", Device::Type()},
      {"graphicsDeviceID", graphics.id},
      {"graphicsDeviceName", graphics.name},
      {"graphicsDeviceType", graphics.type},
      {"graphicsDeviceVendor", graphics.vendor},
      {"graphicsMemorySize", graphics.memoryMegabytes},
  };
  std::string text = "DeviceSpecifications";
  for (const auto& [key, value] : facts) {
    if (value) text += Format("/{0}:{1}", key, *value);
  }
  return text;
}

}  // namespace

// On a television this gives "skyhooktv", and the next one "game.skyhooktv".
std::string GetGameID() { return ForFlavour("skyhook"); }
std::string GetAppID() { return ForFlavour("game.skyhook"); }

void LogEventSimple(std::string text) { AppEventLogger::SendAppEvent(std::move(text), GetGameID()); }

// The counters fill the placeholders by position, so a new one has to enter the text and the
// arguments at the same place.
void ApplicationLaunched() {
  LogEventSimple(Format(
      "AppLaunched/launch:{0}/misspass:{1}/missfail:{2}/skyhook:{3}/critmass:{4}/combat:{5}/lander2d:{6}",
      CBM::Statistics::AppLaunchCounter().iValue(), Statistics::MissionsCompleted(), Statistics::MissionsFailed(),
      Statistics::GetSkyhookPlayCountAll(), Statistics::GetCriticalMassTotalPlayCount(),
      Statistics::GetCombatModeTotalPlayCount(), Statistics::GetLander2DModeTotalPlayCount()));
  ReportDeviceSpecifications();
}

// DeviceText is passed uncalled, so that it reads the graphics facts once they are known and not
// at launch.
void ReportDeviceSpecifications() { AppEventLogger::SendAppEventOnceGraphicsKnown(DeviceText, GetGameID()); }

void MainMenuToWebsiteViaCornerClick() { LogEventSimple("MainMenuToWebsiteViaCornerClick"); }
void MainMenuToFacebook() { LogEventSimple("MainMenuToFacebook"); }
void MainMenuToTwitter() { LogEventSimple("MainMenuToTwitter"); }

void CriticalMassStartedLevel(std::string_view levelName) {
  LogEventSimple(Format("CriticalMassStartedLevel/level:{0}", levelName));
}

void PauseLostFocus(std::string_view details) { LogEventSimple(Format("PauseLostFocus/{0}", details)); }

}  // namespace skyhook::AppEventHelper
