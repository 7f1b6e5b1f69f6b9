#include "engine/graphics/display.h"

#include <algorithm>

#include "engine/graphics/gl/gl_painter.h"
#include "engine/graphics/rehearsal.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace skyhook {
namespace {

/// Every OpenGL ES 3 driver can do this many.
constexpr int kSamples = 4;

Display* openDisplay = nullptr;

std::string DriverText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

bool DrawsInSoftware() {
  const std::string renderer = DriverText(GL_RENDERER);
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* name) { return renderer.find(name) != std::string::npos; });
}

/// Draws with several samples to a pixel and then averages them.
class Smoother {
 public:
  const GlTarget& Paint(GlPainter& painter, const Picture& picture) {
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    if (!averaged_ || averaged_->Size() != size) {
      averaged_.reset();
      sampled_.emplace(size, kSamples);
      averaged_.emplace(size, 0);
    }
    painter.Paint(picture, sampled_->Framebuffer());
    sampled_->CopyTo(averaged_->Framebuffer());
    return *averaged_;
  }

 private:
  std::optional<GlTarget> sampled_;
  /// The window's pixel format may differ, and GL does not average and convert in one copy.
  std::optional<GlTarget> averaged_;
};

Texture ReadBack(const GlTarget& target) {
  const glm::ivec2 size = target.Size();
  std::vector<Pixel> pixels(static_cast<size_t>(size.x) * size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (Pixel& pixel : pixels) pixel.a = std::numeric_limits<std::uint8_t>::max();
  Texture texture(size.x, size.y);
  texture.SetPixels(0, 0, size.x, pixels);
  return texture;
}

}  // namespace

struct Display::Workings {
  GlPainter painter;
  Smoother smoother;
  Rehearsal rehearsal;
  /// Smoothing would halve a software renderer's frame rate.
  bool smoothInPlay = !DrawsInSoftware();
  /// The driver's first frame costs it several times a later one, so the blank frames of the launch are not drawn.
  bool shownSomething = false;
};

Display::Display() : workings_(std::make_unique<Workings>()) { openDisplay = this; }

Display::~Display() { openDisplay = nullptr; }

Device::GraphicsFacts Display::GraphicsCard() {
  Device::GraphicsFacts facts;
  facts.name = DriverText(GL_RENDERER);
  facts.type = "OpenGLES3";
  facts.vendor = DriverText(GL_VENDOR);
  return facts;
}

bool Display::Draw(Picture picture) {
  constexpr GLuint kWindow = 0;
  if (!workings_->shownSomething && picture.IsBlank()) return false;
  workings_->shownSomething = true;
  workings_->rehearsal.AddTo(picture);
  if (workings_->smoothInPlay) {
    workings_->smoother.Paint(workings_->painter, picture).CopyTo(kWindow);
  } else {
    workings_->painter.Paint(picture, kWindow);
  }
  return true;
}

void Display::Finish() const { glFinish(); }

Texture Display::Screenshot() {
  if (openDisplay) {
    Workings& workings = *openDisplay->workings_;
    return ReadBack(workings.smoother.Paint(workings.painter, Picture::Compose()));
  }
  const OffscreenContext context;
  const Display display;
  return Screenshot();
}

}  // namespace skyhook
