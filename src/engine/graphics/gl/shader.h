#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/graphics/picture.h"

namespace skyhook {

/// A mesh's vertex as it lies on the card, where meshes take most of the room: its colour in half floats and its
/// normal in ten bits to a component make it 36 bytes to a `Vertex`'s 52.
struct PackedVertex {
  explicit PackedVertex(const Vertex& vertex);

  Vec3 position;
  Vec2 uv;
  std::uint64_t color;
  std::uint32_t normal;
  float glow;
};

/// One build of the only shader there is. A software renderer pays for every instruction on every pixel, so the texture
/// and the lamps and blobs are left out of the builds for batches that have none.
class Shader {
 public:
  /// Throws when the driver refuses it.
  Shader(bool textured, bool nearbyLights);
  ~Shader() { glDeleteProgram(program_); }
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Tells GL where the fields of the `Vertex` records, or of the `PackedVertex` records, in the bound buffer lie.
  static void DescribeVertices();
  static void DescribePackedVertices();

  /// Sets the uniforms for the batch, but for those that the last batch drawn with this build in the same pass and with
  /// the same material already set: every call into the driver costs the game's thread.
  void SetUniforms(const Picture& picture, const RenderPass& pass, const RenderBatch& batch) const;
  void Use() const { glUseProgram(program_); }
  /// Sends everything again from the next batch on, as at the start of a picture.
  void Forget() const {
    pass_ = nullptr;
    material_ = nullptr;
  }

 private:
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void SetNearby(const RenderBatch& batch) const;

  GLuint program_;
  GLint viewProjection_ = Uniform("viewProjection");
  GLint toWorld_ = Uniform("toWorld");
  GLint normalToWorld_ = Uniform("normalToWorld");
  GLint towardsSun_ = Uniform("towardsSun");
  GLint sunlight_ = Uniform("sunlight");
  GLint ambient_ = Uniform("ambient");
  GLint tint_ = Uniform("tint");
  GLint uvTransform_ = Uniform("uvTransform");
  GLint worldTile_ = Uniform("worldTile");
  GLint materialGlow_ = Uniform("materialGlow");
  GLint vertexColors_ = Uniform("vertexColors");
  GLint lampCount_ = Uniform("lampCount");
  GLint lampPlaces_ = Uniform("lampPlaces");
  GLint lampLights_ = Uniform("lampLights");
  GLint blobCount_ = Uniform("blobCount");
  GLint blobPlaces_ = Uniform("blobPlaces");
  GLint blobFades_ = Uniform("blobFades");

  mutable const RenderPass* pass_ = nullptr;
  mutable const Material* material_ = nullptr;
};

}  // namespace skyhook
