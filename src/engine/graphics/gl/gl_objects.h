#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <optional>
#include <span>

#include "engine/graphics/gl/shader.h"
#include "engine/graphics/picture.h"

namespace skyhook {

/// The base of the owners of things on the graphics card. They must go before their context does.
class GlObject {
 public:
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

 protected:
  GlObject() = default;
  ~GlObject() = default;
};

/// Vertices, and the triangles between them.
class GlGeometry : GlObject {
 public:
  /// For loose quads.
  GlGeometry() : GlGeometry(Shader::DescribeVertices) {}
  explicit GlGeometry(const Mesh& mesh);
  ~GlGeometry();

  void DrawTriangles(int firstIndex, int indexCount) const;
  /// Replaces the contents by `corners`, four to a quad, and draws them.
  void DrawQuads(std::span<const Vertex> corners);

  /// The number of the last picture that showed it.
  long lastSeen = 0;

 private:
  explicit GlGeometry(void (*describeVertices)());

  void SetVertices(std::span<const std::byte> vertices, GLenum usage);
  void SetIndices(std::span<const int> indices);

  GLuint array_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  int indexedCorners_ = 0;
  bool shortIndices_ = false;
};

class GlTexture : GlObject {
 public:
  GlTexture() { glGenTextures(1, &texture_); }
  ~GlTexture() { glDeleteTextures(1, &texture_); }

  /// Uploads the pixels first if they have changed. Samples only the given `level` of the texture's smaller copies
  /// where there is one, and blends between them all where there is none (see `SingleTextureLevel`).
  void Bind(const Texture& texture, TextureWrap wrap, TextureFilter filter, std::optional<int> level);

  /// The number of the last picture that showed it.
  long lastSeen = 0;

 private:
  /// Sends the texture's copies but for the `leaveOut` finest, or the texture alone without `smallerCopies`, the first
  /// time into new room on the card.
  void Upload(const Texture& texture, int leaveOut, bool smallerCopies);
  void UploadBlock(const Texture& texture, const PixelBlock& block);
  /// Gives up the room on the card, to take the texture anew.
  void Forget();

  /// How the texture is sampled. A texture is mostly bound as it was the time before, and each call into the driver
  /// costs the game's thread.
  struct Sampling {
    GLint edge;
    GLint enlarged;
    GLint baseLevel;
    GLint maxLevel;
    GLint reduced;
    bool operator==(const Sampling&) const = default;
  };
  void SetSampling(const Sampling& sampling);

  GLuint texture_ = 0;
  std::optional<unsigned> revision_;
  /// As GL was last told.
  std::optional<Sampling> sampling_;
  /// The copies on the card: the texture itself and, with `smallerCopies_`, its smaller ones, but for the `leftOut_`
  /// finest.
  bool smallerCopies_ = false;
  int levels_ = 1;
  int leftOut_ = 0;
};

/// A colour and a depth buffer to draw into.
class GlTarget : GlObject {
 public:
  /// No `samples` means no smoothing of edges. Throws when the card cannot make it.
  GlTarget(glm::ivec2 size, int samples);
  ~GlTarget();

  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_; }
  void CopyTo(GLuint framebuffer) const;

 private:
  glm::ivec2 size_;
  GLuint framebuffer_ = 0;
  std::array<GLuint, 2> buffers_{};
};

}  // namespace skyhook
