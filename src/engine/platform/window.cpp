#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/platform/screen.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_subsystem.h"

namespace skyhook {
namespace {

constexpr int kDepthBits = 24;

/// A slower display must not set the pace of the game. SDL reports 59.94 Hz as 59.
constexpr int kSlowestSyncedHertz = 59;

[[noreturn]] void Fail(std::string_view problem) { throw WindowError(fmt::format("{}: {}", problem, SDL_GetError())); }

/// With no display SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

/// Wayland's library prints a complaint of its own when it is tried where it cannot work.
void PassOverAbsentWayland() {
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
  }
}

/// SDL unloads the graphics driver with the last window. Kept, it is quick to open again for the next screenshot, and
/// a leak report can still tell that the memory it never frees is the driver's. Going through the libraries takes a
/// millisecond, which a closing window can better spare than an opening one.
void KeepLibrariesLoaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void LaunchBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open the browser: {}", SDL_GetError());
}

}  // namespace

/// An SDL window and its GL context: SDL's video starts as this is made, and `Open` makes the two.
class GlSurface {
 public:
  GlSurface(int width, int height, Uint32 flags) : width_(width), height_(height), flags_(flags | SDL_WINDOW_OPENGL) {
    if (!video_.Started()) Fail("Cannot open a window");
    if (!(flags & SDL_WINDOW_HIDDEN) && FellBackOnNoDisplay())
      throw WindowError("Cannot open a window: no display found");
  }

  ~GlSurface() { KeepLibrariesLoaded(); }

  void Open() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

    window_.reset(SDL_CreateWindow("Skyhook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags_));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("Cannot open a window with OpenGL ES 3");
  }

  void MakeCurrent(bool here) const { SDL_GL_MakeCurrent(window_.get(), here ? context_.get() : nullptr); }

  SDL_Window* Handle() const { return window_.get(); }

 private:
  int width_;
  int height_;
  Uint32 flags_;
  SdlSubsystem video_{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

WindowSurface::WindowSurface(int width, int height, bool fullscreen) {
  PassOverAbsentWayland();
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  surface_ = std::make_unique<GlSurface>(width, height, flags);
}

WindowSurface::WindowSurface(WindowSurface&&) noexcept = default;
WindowSurface::~WindowSurface() = default;

void WindowSurface::Open() {
  try {
    surface_->Open();
  } catch (const WindowError&) {
    SDL_TLSCleanup();
    throw;
  }
}

void WindowSurface::Release() {
  surface_->MakeCurrent(false);
  SDL_TLSCleanup();
}

OffscreenContext::OffscreenContext() {
  // Nobody pumps events here, so a signal that SDL caught would be lost.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  surface_ = std::make_unique<GlSurface>(1, 1, SDL_WINDOW_HIDDEN);
  surface_->Open();
}

OffscreenContext::~OffscreenContext() = default;

Window::Window(WindowSurface surface) : surface_(std::move(surface.surface_)) {
  surface_->MakeCurrent(true);
  input_ = std::make_unique<SdlInput>(surface_->Handle());
  MatchDisplay();
  MatchSize();
  Browser::SetLauncher(LaunchBrowser);
}

Window::~Window() { Browser::SetLauncher(nullptr); }

void Window::PumpEvents() {
  SDL_PumpEvents();
  MatchSize();

  // Polling would gather the events once more, which asks the system about every device again.
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    input_->Handle(event);
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type != SDL_WINDOWEVENT) continue;
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: Application::SetFocused(false); break;
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: MatchDisplay(); break;
      default: break;
    }
  }
}

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(surface_->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() { SDL_GL_SwapWindow(surface_->Handle()); }

void Window::MatchDisplay() {
  const int display = SDL_GetWindowDisplayIndex(surface_->Handle());

  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(display, &mode);
  SDL_GL_SetSwapInterval(mode.refresh_rate >= kSlowestSyncedHertz ? 1 : 0);

  float dpi = 0;
  if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
}

void Window::MatchSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(surface_->Handle(), &width, &height);
  Screen::SetSize(width, height);
}

}  // namespace skyhook
