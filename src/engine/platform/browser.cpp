/*
 * Checks and logs an address, then hands it to the launcher, if one is set.
 */
#include "engine/platform/browser.h"

#include "engine/base/log.h"
#include "engine/platform/http.h"

namespace skyhook::Browser {
namespace {

Launcher currentLauncher;

}  // namespace

void OpenUrl(const std::string& url) {
  if (!Http::IsWebAddress(url)) return Log::Warning("Not opening \"{}\": it is no http or https address", url);
  Log::Info("Opening {}", url);
  // Calling an empty std::function would throw std::bad_function_call.
  if (currentLauncher) currentLauncher(url);
}

void SetLauncher(Launcher launcher) { currentLauncher = std::move(launcher); }

}  // namespace skyhook::Browser
