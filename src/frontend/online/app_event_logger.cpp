/*
 * Posts an event at once, or first waits frame by frame until the graphics facts are known.
 */
#include "frontend/online/app_event_logger.h"

#include "engine/platform/device.h"
#include "frontend/online/online_settings.h"

namespace skyhook {

void AppEventLogger::SendAppEvent(std::string eventName, std::string gameID) {
  Live<AppEventLogger>().PostReport(OnlineSettings::Current().events + "logevent", std::move(gameID),
                                    std::move(eventName));
}

void AppEventLogger::SendAppEventOnceGraphicsKnown(std::function<std::string()> compose, std::string gameID) {
  if (Device::GraphicsKnown()) return SendAppEvent(compose(), std::move(gameID));
  Live<AppEventLogger>().Run(AwaitGraphics(std::move(compose), std::move(gameID)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle after the first wait.
Routine AppEventLogger::AwaitGraphics(std::function<std::string()> compose, std::string gameID) {
  do co_await NextFrame();
  while (!Device::GraphicsKnown());
  SendAppEvent(compose(), std::move(gameID));
}

}  // namespace skyhook
