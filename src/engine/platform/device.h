#pragma once

#include <future>
#include <optional>
#include <string>

/// What kind of machine the game runs on. A fact that cannot be found out is empty. Nothing here reads a serial number
/// or any other identifier of the hardware.
namespace skyhook::Device {

using Fact = std::optional<std::string>;

Fact Model();
Fact OperatingSystem();
Fact Name();

/// "Handheld" on the phone platforms, else "Desktop".
std::string Type();

/// Without a window none of these is known.
struct GraphicsFacts {
  Fact id;  ///< the number of the chip's model
  Fact name;
  Fact type;
  Fact vendor;
  Fact memoryMegabytes;
};

/// Waits for the facts while the window that will tell them is opening.
const GraphicsFacts& Graphics();
/// False while the window that will tell the facts is opening.
bool GraphicsKnown();

/// For the window, which tells them once it has opened; if it fails to, none are known.
void SetGraphics(std::shared_future<GraphicsFacts> coming);

/// A new GUID in its 36-character form. It owes nothing to the game's random seed.
std::string RandomGuid();

}  // namespace skyhook::Device
