/*
 * Animates textures by rewriting a material's offset, scale or colour every frame. The components
 * keep a reference to a renderer and skip the frame while it is empty. Apart from TextureSwirler's
 * scroll, the motion is computed from the clock's time instead of being accumulated, so it does
 * not depend on the frame rate.
 */
#include "framework/animators/texture_animators.h"

#include "engine/base/clock.h"
#include "engine/graphics/mesh_renderer.h"

namespace skyhook {
namespace {

// Added once per frame, not per second: at 60 frames a second the texture scrolls 3 units a second
// along x.
constexpr Vec2 kSwirlPerFrame{0.05f, 0.1f};
/// The units of the wall that one unit of its texture coordinates covers.
constexpr float kPlasmaTile = 10;

/// Swings between 0 and 1.
float Wave(float radians) { return (std::cos(radians) + 1) / 2; }

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

void TextureSwirler::OnFrame() {
  if (!renderer_) return;
  const float t = Clock::Time();
  Material& material = renderer_->OwnMaterial();
  material.color = {Wave(3 * t), Wave(4 * t), Wave(5 * t), 1};
  material.textureOffset += kSwirlPerFrame;
  // Adding 2 keeps both scales between 1 and 3, so the texture never shrinks to nothing or flips.
  material.textureScale = {std::sin(7 * t) + 2, std::sin(11 * t) + 2};
}

void PlasmaSwirling1::OnStart() {
  auto& wall = RequireComponent<MeshRenderer>();
  wall.SetSharedMaterial(Resources::Load<Material>("Textures/plasmas/Materials/plasma_translucent")->Copy());
  Mesh& mesh = wall.EditMesh();
  // A wall scaled to 30 by 20 gets its coordinates multiplied by 3 and 2, so the plasma looks
  // equally coarse on walls of different sizes.
  for (Vec2& uv : mesh.uvs) uv *= Vec2(Object().LocalScale()) / kPlasmaTile;
  mesh.RecalculateNormals();
  renderer_ = wall;
}

void PlasmaSwirling1::OnFrame() {
  if (!renderer_) return;
  const float t = Clock::Time();
  Material& material = renderer_->OwnMaterial();
  material.textureOffset = OnCircle(t);
  // Both scales stay between 0.1 and 0.3. The sine inside the angle makes the point on the circle
  // speed up, slow down and at times run backwards.
  material.textureScale = 0.1f * OnCircle(1.4f * t + 2 * std::sin(2.4f * t)) + 0.2f;
}

void blinkingborder::OnFrame() {
  // At 1 second the step is 3 and the offset 0.75; at 1.5 seconds step 4 wraps to 0.
  if (renderer_) renderer_->OwnMaterial().textureOffset = {Repeat(std::floor(3 * Clock::Time()), 4) / 4, 0};
}

void xmastree::OnFrame() {
  if (r) r->OwnMaterial(1).textureOffset = {std::floor(5 * Clock::Time()) / 5, 0};
}

}  // namespace skyhook
