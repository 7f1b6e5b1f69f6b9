#pragma once

#include <functional>
#include <string>

/// The system's web browser.
namespace skyhook::Browser {

/// Shows a web page. Any address but an http or https one is refused with a warning.
void OpenUrl(const std::string& url);

/// The game's window sets what starts the browser. Without a launcher the address is only logged.
using Launcher = std::function<void(const std::string& url)>;
void SetLauncher(Launcher launcher);

}  // namespace skyhook::Browser
