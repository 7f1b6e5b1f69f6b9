#pragma once

#include <functional>
#include <string>

#include "frontend/online/online_client.h"

namespace skyhook {

/// Sends events to the analytics service. An event that does not get through is lost.
class AppEventLogger : public OnlineClient {
 public:
  static void SendAppEvent(std::string eventName, std::string gameID);
  static void SendAppEventGeneric(std::string eventName, std::string gameID) {
    SendAppEvent(std::move(eventName), std::move(gameID));
  }
  /// Makes the event with `compose` and sends it once the window has told the graphics card, which may take the
  /// launch's first few frames.
  static void SendAppEventOnceGraphicsKnown(std::function<std::string()> compose, std::string gameID);

 private:
  static Routine AwaitGraphics(std::function<std::string()> compose, std::string gameID);
};

}  // namespace skyhook
