/*
 * Keeps the size and density of the picture for others to read.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace skyhook::Screen {
namespace {

int currentWidth = 1;
int currentHeight = 1;
float currentDpi = 96;

}  // namespace

int Width() { return currentWidth; }
int Height() { return currentHeight; }
float Dpi() { return currentDpi; }

void SetSize(int width, int height) {
  // A minimised window may report 0, and the size is used as a divisor elsewhere.
  currentWidth = std::max(1, width);
  currentHeight = std::max(1, height);
}

void SetDpi(float dpi) { currentDpi = dpi; }

}  // namespace skyhook::Screen
