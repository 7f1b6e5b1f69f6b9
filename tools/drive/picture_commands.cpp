/*
 * Saves a screenshot as a PNG file. The name is all the rest of the line, so it may contain
 * spaces.
 */
#include "drive/commands.h"
#include "engine/graphics/display.h"

namespace skyhook {
namespace {

Json Shot(Driver&, Arguments& arguments) {
  const std::string file = arguments.Text();
  if (file.empty()) throw std::runtime_error("the file's name is missing");
  Display::Screenshot().WritePng(file);
  return true;
}

}  // namespace

Commands PictureCommands() { return {{"shot", Shot}}; }

}  // namespace skyhook
