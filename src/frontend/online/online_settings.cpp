/*
 * Supplies the outside addresses from a data asset. `Describe` ties the asset's keys to the
 * fields, and `Current` looks the asset up on each call, so it finds the replacement that
 * `UseServer` puts under the same path.
 */
#include "frontend/online/online_settings.h"

#include <stdexcept>

namespace skyhook {
namespace {

constexpr std::string_view kPath = "OnlineSettings";

}  // namespace

const OnlineSettings& OnlineSettings::Current() {
  const Asset<OnlineSettings> settings = Resources::Find<OnlineSettings>(kPath);
  if (!settings) throw std::runtime_error("data/OnlineSettings.asset.yaml is missing or broken");
  return *settings;
}

void OnlineSettings::UseServer(std::string address) {
  // File names are appended directly to an address, so it has to end in a slash.
  if (!address.ends_with('/')) address += '/';
  // Changes a copy, which keeps the store and social pages as they were loaded.
  const auto settings = std::make_shared<OnlineSettings>(Current());
  settings->scores = settings->events = settings->messages = address;
  Resources::Provide(kPath, settings);
}

void OnlineSettings::Describe(Fields<OnlineSettings>& fields) {
  fields.Add("scores", &OnlineSettings::scores);
  fields.Add("events", &OnlineSettings::events);
  fields.Add("messages", &OnlineSettings::messages);
  fields.Add("androidStore", &OnlineSettings::androidStore);
  fields.Add("iosStore", &OnlineSettings::iosStore);
  fields.Add("website", &OnlineSettings::website);
  fields.Add("facebook", &OnlineSettings::facebook);
  fields.Add("twitter", &OnlineSettings::twitter);
}

}  // namespace skyhook
