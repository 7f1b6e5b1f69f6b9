#pragma once

#include <string>
#include <string_view>

/// The catalogue of analytics events.
namespace skyhook::AppEventHelper {

/// The game's name at the analytics service.
std::string GetGameID();

/// The installed application's identifier, with which the high-score service's game ids begin.
std::string GetAppID();

/// Sends the text as it is.
void LogEventSimple(std::string text);

/// Sends the play counters, and then the device's specifications.
void ApplicationLaunched();
void ReportDeviceSpecifications();

void MainMenuToWebsiteViaCornerClick();
void MainMenuToFacebook();
void MainMenuToTwitter();
void CriticalMassStartedLevel(std::string_view levelName);
void PauseLostFocus(std::string_view details);

// Moments that the modes mark, and for which nothing is sent.
inline void ReportAudioLevels() {}
inline void EmployeeRescueBeginSingleEngine() {}
inline void EmployeeRescueBeginDoubleEngine() {}
inline void EmployeeRescueMissionCompleted(int /*engines*/, int /*points*/, float /*time*/, int /*rescueeCount*/) {}
inline void MissionFailed(std::string_view /*missionDescription*/, int /*engines*/, int /*soulsOnBoard*/,
                          float /*time*/, std::string_view /*details*/) {}
inline void CombatMissionCompleted(int /*engines*/, int /*points*/, float /*time*/) {}
inline void CriticalMassFailedLevel(int /*worldno*/, std::string_view /*levelName*/,
                                    std::string_view /*failedReason*/) {}

}  // namespace skyhook::AppEventHelper
