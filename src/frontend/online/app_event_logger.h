#pragma once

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
};

}  // namespace skyhook
