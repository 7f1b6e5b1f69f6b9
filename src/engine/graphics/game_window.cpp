#include "engine/graphics/game_window.h"

#include <malloc.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/base/futures.h"
#include "engine/platform/screen.h"

namespace skyhook {
namespace {

/// The driver loads on the opening thread, and what it lets go of from there, the shader compiler's tables among
/// them, stays in a heap of that thread's that the game's never draws on: some 6 MB. Handing it back to the system
/// takes a few milliseconds, which the first pictures need not wait for.
constexpr int kPicturesBeforeHandingBack = 10;

/// The C library grows a thread's own heap a page at a time, and each step takes the lock that every page fault of the
/// process waits for. Loading the driver grows that heap by some 10 MB, so the room is claimed in one go beforehand.
/// Let go of at once, it costs no memory, but the heap keeps the room.
constexpr size_t kDriverHeap = 16 << 20;
/// Below the size for which the heap would map a block apart.
constexpr size_t kHeapBlock = 64 << 10;

void MakeRoomForTheDriver() {
  std::vector<void*> blocks(kDriverHeap / kHeapBlock);
  for (void*& block : blocks) block = std::malloc(kHeapBlock);
  for (void* block : blocks) std::free(block);
}

}  // namespace

GameWindow::GameWindow(int width, int height, bool fullscreen) {
  WindowSurface surface(width, height, fullscreen);
  std::promise<Device::GraphicsFacts> graphics;
  Device::SetGraphics(graphics.get_future().share());
  // Until it is taken over, nothing but this thread uses SDL's video or GL.
  opening_ = std::async(std::launch::async, [surface = std::move(surface), promise = std::move(graphics)]() mutable {
    // Should the opening fail, the promise is broken as this returns, and no one waits for the facts in vain.
    std::promise<Device::GraphicsFacts> graphics = std::move(promise);
    MakeRoomForTheDriver();
    surface.Open();
    graphics.set_value(Display::GraphicsCard());
    auto display = std::make_unique<Display>();
    surface.Release();
    return Opened{std::move(surface), std::move(display)};
  });
}

// The members go in the right order only once the window is taken over.
GameWindow::~GameWindow() {
  if (!opening_.valid()) return;
  try {
    TakeOver();
  } catch (const std::exception&) {
    // It never opened, so there is nothing to close.
  }
}

void GameWindow::TakeOver() {
  Opened opened = opening_.get();
  window_ = std::make_unique<Window>(std::move(opened.surface));
  display_ = std::move(opened.display);
}

void GameWindow::PumpEvents() {
  if (opening_.valid() && IsReady(opening_)) TakeOver();
  if (window_) window_->PumpEvents();
}

bool GameWindow::Present() {
  std::optional<Picture> firstPicture;
  if (opening_.valid()) {
    firstPicture = Picture::Compose();
    if (firstPicture->IsBlank()) return false;
    TakeOver();
    // A window may open at another size than it was asked for, as a full screen does: the next frame is laid out for
    // the size it has.
    if (firstPicture->screen != Screen::Bounds()) return false;
  }
  // A minimised window is not drawn into, so neither is its picture composed.
  const bool drawn =
      window_->IsVisible() && display_->Draw(firstPicture ? std::move(*firstPicture) : Picture::Compose());
  if (drawn) window_->Present();
  // Opening the sound device can take a sound server tens of milliseconds, which the first picture need not wait for.
  if (!sound_) sound_ = std::make_unique<SoundDevice>();
  // Counted only until then, so that no number of frames can make the count run over.
  if (drawn && picturesShown_ < kPicturesBeforeHandingBack && ++picturesShown_ == kPicturesBeforeHandingBack) {
    malloc_trim(0);
  }
  return drawn;
}

void GameWindow::Finish() const {
  if (display_) display_->Finish();
}

}  // namespace skyhook
