#pragma once

#include <string>

#include "engine/resources/fields.h"

namespace skyhook {

/// Every address outside the game. One that is empty is never contacted.
class OnlineSettings : public DataAsset {
 public:
  /// The resource "OnlineSettings".
  static const OnlineSettings& Current();

  /// Points all three services at one server for this run.
  static void UseServer(std::string address);

  static void Describe(Fields<OnlineSettings>& fields);

  // The services; each address ends in "/".
  std::string scores;
  std::string events;
  std::string messages;

  // The pages that the social panel opens.
  std::string androidStore;
  std::string iosStore;
  std::string website;
  std::string facebook;
  std::string twitter;
};

}  // namespace skyhook
