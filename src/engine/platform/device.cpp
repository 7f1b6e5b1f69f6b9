/*
 * Gathers facts about the machine from the system and from the game's window. The graphics facts
 * come through a shared future: SetGraphics stores it, GraphicsKnown looks at it without waiting,
 * and the next call of Graphics moves its result into graphicsFacts.
 */
#include "engine/platform/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/base/futures.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"

namespace skyhook::Device {
namespace {

GraphicsFacts graphicsFacts;
std::shared_future<GraphicsFacts> comingGraphicsFacts;

std::optional<utsname> System() {
  utsname system;
  return uname(&system) == 0 ? std::optional(system) : std::nullopt;
}

}  // namespace

Fact Model() {
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::string line;
  return std::getline(file, line) ? Fact(Trim(line)) : std::nullopt;
}

Fact OperatingSystem() {
  const std::optional<utsname> system = System();
  return system ? Fact(fmt::format("{} {} {}", system->sysname, system->release, system->machine)) : std::nullopt;
}

Fact Name() {
  const std::optional<utsname> system = System();
  return system ? Fact(system->nodename) : std::nullopt;
}

std::string Type() { return Application::IsHandheld() ? "Handheld" : "Desktop"; }

const GraphicsFacts& Graphics() {
  if (comingGraphicsFacts.valid()) {
    try {
      // Blocks until the facts are there. A promise that is destroyed without a value makes this
      // throw std::future_error.
      graphicsFacts = comingGraphicsFacts.get();
    } catch (const std::future_error&) {
      graphicsFacts = {};  // The window did not open.
    }
    // An empty future is not valid, so later calls return the stored facts without waiting.
    comingGraphicsFacts = {};
  }
  return graphicsFacts;
}

bool GraphicsKnown() { return !comingGraphicsFacts.valid() || IsReady(comingGraphicsFacts); }

void SetGraphics(std::shared_future<GraphicsFacts> coming) { comingGraphicsFacts = std::move(coming); }

std::string RandomGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr std::string_view kVariantDigits = "89ab";

  std::random_device entropy;
  // The 4 marks a random GUID, and v stands for the variant digit, which has to be 8, 9, a or b.
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    // Both digit counts, 16 and 4, divide the range of the random numbers, so the remainder
    // favours no digit.
    if (c == 'x') c = kDigits[entropy() % kDigits.size()];
    if (c == 'v') c = kVariantDigits[entropy() % kVariantDigits.size()];
  }
  return guid;
}

}  // namespace skyhook::Device
