#pragma once

#include <map>
#include <memory>

#include "engine/graphics/gl/gl_objects.h"
#include "engine/graphics/gl/shader.h"

namespace skyhook {

/// Turns a `Picture` into GL calls, and keeps the meshes and textures on the card while they are of use.
class GlPainter {
 public:
  /// Covers the whole framebuffer; 0 is the window's.
  void Paint(const Picture& picture, GLuint framebuffer);

 private:
  template <class Source, class Copy>
  using Uploads = std::map<std::weak_ptr<Source>, Copy, std::owner_less<>>;

  /// Sends all state again from the next batch on.
  void ForgetState();
  /// Of the meshes and textures that the picture does not show, keeps those seen last, up to a limit.
  void DropUnseen(const Picture& picture);
  template <class Source, class Copy>
  void KeepLatestUnseen(Uploads<Source, Copy>& uploads, long room) const;
  void PaintPass(const Picture& picture, const RenderPass& pass);
  void PaintBatch(const Picture& picture, const RenderPass& pass, const RenderBatch& batch);

  // Each build of the shader holds a megabyte of the driver's, however little it draws. Lamps and blobs light few
  // batches, so their build always samples a texture, a white one where the material has none.
  Shader plain_{false, false};
  Shader textured_{true, false};
  Shader nearbyLights_{true, true};
  Texture white_{1, 1, Pixel::From(kWhite)};
  GlTexture whiteOnCard_;
  GlGeometry looseQuads_;
  Uploads<Mesh, GlGeometry> meshes_;
  Uploads<Texture, GlTexture> textures_;
  long picturesPainted_ = 0;
  int scenesReplaced_ = 0;

  // What the last batch of the picture set, so that the next sets only what differs.
  const Shader* shaderInUse_ = nullptr;
  const Material* lookInUse_ = nullptr;
  std::optional<int> levelInUse_ = 0;
  GLenum frontFace_ = GL_CW;
};

}  // namespace skyhook
