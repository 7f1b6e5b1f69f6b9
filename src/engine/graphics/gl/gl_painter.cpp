#include "engine/graphics/gl/gl_painter.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/texel_scale.h"

namespace skyhook {
namespace {

/// Textures that are out of sight stay on the card up to this many pixels in all, and meshes up to this many vertices:
/// a megabyte or so of each. Once the open scenes are replaced, what the new ones do not show leaves at once: what the
/// old ones left would otherwise lie on the card while the new scene is built and first shown, the time when the game
/// needs the most room.
constexpr long kSparePixels = 256 * 1024;
constexpr long kSpareVertices = 20'000;

long RoomTaken(const Texture& texture) { return long{texture.Width()} * texture.Height(); }
long RoomTaken(const Mesh& mesh) { return std::ssize(mesh.positions); }

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Clear(std::optional<Color> background, bool depth) {
  if (background) glClearColor(background->r, background->g, background->b, 1);
  glDepthMask(GL_TRUE);
  glClear((background ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

bool WipesScreen(const RenderPass& pass, const Rect& screen) { return pass.background && pass.viewport == screen; }

void SetBlending(const Material& material) {
  Switch(GL_BLEND, material.IsSeeThrough());
  Switch(GL_CULL_FACE, !material.IsTwoSided());
  glDepthMask(!material.IsSeeThrough());
  glBlendFunc(GL_ONE, material.shading == Shading::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void GlPainter::Paint(const Picture& picture, GLuint framebuffer) {
  const auto gone = [](const auto& upload) { return upload.first.expired(); };
  std::erase_if(meshes_, gone);
  std::erase_if(textures_, gone);
  DropUnseen(picture);

  ForgetState();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glDepthFunc(GL_LEQUAL);
  if (!WipesScreen(picture.passes.front(), picture.screen)) Clear(Camera::kDefaultBackground, false);
  for (const RenderPass& pass : picture.passes) PaintPass(picture, pass);
  glDisable(GL_SCISSOR_TEST);
  // Every shader is built by now, and the compiler's tables take 6 MB. Letting go of them takes a millisecond that
  // the first picture need not wait for.
  if (picturesPainted_ == 1) glReleaseShaderCompiler();
}

void GlPainter::ForgetState() {
  for (const Shader* shader : {&plain_, &textured_, &nearbyLights_}) shader->Forget();
  shaderInUse_ = nullptr;
  lookInUse_ = nullptr;
  frontFace_ = GL_CW;
  glFrontFace(frontFace_);
}

void GlPainter::DropUnseen(const Picture& picture) {
  ++picturesPainted_;
  for (const RenderPass& pass : picture.passes) {
    for (const RenderBatch& batch : pass.batches) {
      if (batch.material->texture) textures_[batch.material->texture].lastSeen = picturesPainted_;
      if (batch.mesh) meshes_.try_emplace(batch.mesh, *batch.mesh).first->second.lastSeen = picturesPainted_;
    }
  }
  const bool newScenes = std::exchange(scenesReplaced_, picture.scenesReplaced) != picture.scenesReplaced;
  KeepLatestUnseen(textures_, newScenes ? 0 : kSparePixels);
  KeepLatestUnseen(meshes_, newScenes ? 0 : kSpareVertices);
}

template <class Source, class Copy>
void GlPainter::KeepLatestUnseen(Uploads<Source, Copy>& uploads, long room) const {
  std::multimap<long, Asset<Source>, std::greater<>> unseen;
  for (const auto& [source, upload] : uploads) {
    if (upload.lastSeen != picturesPainted_) unseen.emplace(upload.lastSeen, source.lock());
  }
  for (const auto& [lastSeen, source] : unseen) {
    if (const long taken = RoomTaken(*source); taken <= room) {
      room -= taken;
    } else {
      uploads.erase(source);
    }
  }
}

void GlPainter::PaintPass(const Picture& picture, const RenderPass& pass) {
  const glm::ivec2 corner = pass.viewport.Position();
  const glm::ivec2 size = pass.viewport.Size();
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  Switch(GL_SCISSOR_TEST, pass.viewport != picture.screen);
  Switch(GL_DEPTH_TEST, pass.depthTest);
  Clear(pass.background, pass.depthTest);
  lookInUse_ = nullptr;  // The clearing writes the depth mask.
  for (const RenderBatch& batch : pass.batches) PaintBatch(picture, pass, batch);
}

void GlPainter::PaintBatch(const Picture& picture, const RenderPass& pass, const RenderBatch& batch) {
  if (!batch.ShowsSomething()) return;
  const Material& material = *batch.material;
  const bool nearbyLights = !batch.lamps.empty() || !batch.blobs.empty();
  const Shader& shader = nearbyLights ? nearbyLights_ : material.texture ? textured_ : plain_;
  if (&shader != shaderInUse_) shader.Use();
  shaderInUse_ = &shader;
  shader.SetUniforms(picture, pass, batch);
  const std::optional<int> level =
      material.texture && material.texture->mipMapped ? SingleTextureLevel(pass, batch) : std::optional(0);
  if (&material != lookInUse_ || level != levelInUse_) {
    if (material.texture) textures_[material.texture].Bind(*material.texture, material.wrap, material.filter, level);
    SetBlending(material);
    lookInUse_ = &material;
    levelInUse_ = level;
  }
  if (nearbyLights && !material.texture) whiteOnCard_.Bind(white_, TextureWrap::Clamp, TextureFilter::Point, 0);
  // A mirrored object has its winding reversed.
  const GLenum frontFace = glm::determinant(batch.matrix) < 0 ? GL_CCW : GL_CW;
  if (frontFace != frontFace_) glFrontFace(frontFace);
  frontFace_ = frontFace;

  if (batch.mesh) {
    meshes_.try_emplace(batch.mesh, *batch.mesh).first->second.DrawTriangles(batch.firstIndex, batch.indexCount);
  } else {
    looseQuads_.DrawQuads(batch.quads);
  }
}

}  // namespace skyhook
