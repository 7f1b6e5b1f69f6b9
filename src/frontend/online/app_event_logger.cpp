#include "frontend/online/app_event_logger.h"

#include "frontend/online/online_settings.h"

namespace skyhook {

void AppEventLogger::SendAppEvent(std::string eventName, std::string gameID) {
  Live<AppEventLogger>().PostReport(OnlineSettings::Current().events + "logevent", std::move(gameID),
                                    std::move(eventName));
}

}  // namespace skyhook
