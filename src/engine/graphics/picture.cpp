/*
 * Composes a frame as a list of passes, in the order in which they cover one another: the cameras
 * by rising depth, the editor drawings, then the overlay. For a camera, `AddRenderer` culls each
 * renderer, lets it add its batches and gives the lit ones their nearby lamps and blobs;
 * `SortForDrawing` then orders them. The editor and overlay passes have no depth test and stay in
 * the order they were filled. Sun and ambient light are picked once for the whole picture.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/base/clock.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_view.h"
#include "engine/graphics/editor_drawing.h"
#include "engine/graphics/light.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

// Only one directional light counts, the strongest, and the first of equals. With none above 0 the
// picture keeps its black sunlight.
void AddDaylight(Picture& picture) {
  picture.ambient = AmbientLight::Current();
  float strongest = 0;
  for (const Light* light : Light::All()) {
    if (light->type != LightType::Directional || light->intensity <= strongest) continue;
    strongest = light->intensity;
    picture.towardsSun = -light->Object().Forward();
    picture.sunlight = light->color * light->intensity;
  }
}

// Takes the first lamps in reach, up to the limit, and not the nearest or brightest. Reach is
// measured to the nearest point of the bounds, so a large thing can be lit at one end.
void AddLamps(RenderBatch& batch, const Bounds& bounds) {
  for (const Light* light : Light::All()) {
    if (light->type != LightType::Point || light->intensity <= 0) continue;
    const Vec3 position = light->Object().Position();
    if (Distance(position, bounds.Nearest(position)) >= light->range) continue;
    batch.lamps.push_back({position, light->range, light->color * light->intensity});
    if (batch.lamps.size() == RenderBatch::kMaxNearby) return;
  }
}

void AddBlobs(RenderBatch& batch, const Bounds& bounds, const SceneObject& receiver) {
  for (const BlobShadow* shadow : BlobShadow::All()) {
    const SceneObject& projector = shadow->Object();
    const Vec3 top = projector.Position();
    const float radius = shadow->orthographicSize;
    // The shadow falls straight down from the projector: at a height of 5 with a range of 3 it can
    // touch what lies between 2 and 5, and nothing above.
    const Bounds column{top - Vec3(radius, shadow->range, radius), top + Vec3(radius, 0, radius)};
    if (radius <= 0 || !column.Intersects(bounds) || !shadow->layers.Contains(receiver.GetLayer())) continue;
    // Keeps a shadow off its own caster, which is taken to be everything under the projector's
    // parent, or the projector itself if it has none.
    if (receiver.IsWithin(projector.Parent() ? *projector.Parent() : projector)) continue;
    batch.blobs.push_back({top, radius, shadow->range, shadow->strength});
    if (batch.blobs.size() == RenderBatch::kMaxNearby) return;
  }
}

bool IsSeeThrough(const RenderBatch& batch) { return batch.material->IsSeeThrough(); }

/// Moves each batch up to the first that has its texture and its shader, for it is changing those that takes time.
void GroupByLook(std::span<RenderBatch> batches) {
  const auto look = [](const RenderBatch& batch) {
    // Whether a batch has any lamps or blobs stands for its shader here.
    return std::pair(batch.material->texture.get(), batch.lamps.empty() && batch.blobs.empty());
  };
  // Each round gathers the batches that look like the first one left and goes on behind them:
  // looks A B A C B become A A B B C. Within a look they stay near to far.
  for (auto rest = batches.begin(); rest != batches.end();) {
    // `first` is a copy, since the partition moves the batch it was read from.
    rest = std::stable_partition(rest, batches.end(),
                                 [&, first = look(*rest)](const RenderBatch& batch) { return look(batch) == first; });
  }
}

/// Solid things from near to far, so that hidden pixels are not shaded; then see-through things from far to near.
void SortForDrawing(std::vector<RenderBatch>& batches) {
  // Solid batches have `false` as their first key and so come first. See-through ones go by the
  // material's `order`, then by falling depth: at the same order, depth 9 is drawn before depth 3.
  std::ranges::stable_sort(batches, {}, [](const RenderBatch& batch) {
    const bool seeThrough = IsSeeThrough(batch);
    return std::tuple(seeThrough, seeThrough ? batch.material->order : 0, seeThrough ? -batch.depth : batch.depth);
  });
  // Only the solid stretch may be regrouped, as the depth test sorts out what it hides. Blending
  // depends on the order, so the see-through batches stay as they are.
  GroupByLook({batches.begin(), std::ranges::find_if(batches, IsSeeThrough)});
}

/// Adds what `renderer` and those it holds show to `camera`.
void AddRenderer(RenderPass& pass, const Camera& camera, const CameraView& view, const Renderer& renderer) {
  if (!renderer.IsRunning() || !camera.cullingMask.Contains(renderer.Object().GetLayer())) return;
  const Bounds bounds = renderer.WorldBounds();
  if (!view.Sees(bounds)) return;
  renderer.NoteShown();
  // An index, since `AddBatches` may make the vector grow and move its contents. For the same
  // reason the held renderers, which add to it too, wait until the loop over the span is done.
  const size_t first = pass.batches.size();
  renderer.AddBatches(view, pass.batches);
  for (RenderBatch& batch : std::span(pass.batches).subspan(first)) {
    batch.depth = view.Depth(bounds.Center());
    if (batch.material->shading != Shading::Lit) continue;
    AddLamps(batch, bounds);
    AddBlobs(batch, bounds, renderer.Object());
  }
  // Held renderers are reached only when their holder is seen, and are then culled and lit by
  // their own bounds.
  for (const Ref<const Renderer>& held : renderer.Held(view)) {
    if (held) AddRenderer(pass, camera, view, *held);
  }
}

RenderPass CameraPass(const Camera& camera) {
  const CameraView view(camera);
  RenderPass pass;
  pass.viewport = camera.PixelRect();
  pass.viewProjection = view.Matrix();
  if (camera.clearMode == ClearMode::Background) pass.background = camera.backgroundColor;
  for (const Renderer* renderer : Renderer::All()) AddRenderer(pass, camera, view, *renderer);
  SortForDrawing(pass.batches);
  return pass;
}

RenderPass FlatPass(Rect viewport, const Mat4& viewProjection) {
  RenderPass pass;
  pass.viewport = viewport;
  pass.viewProjection = viewProjection;
  pass.depthTest = false;
  return pass;
}

RenderPass EditorPass(const Camera& camera) {
  RenderPass pass = FlatPass(camera.PixelRect(), camera.ViewProjection());
  pass.batches.push_back(EditorDrawing::MakeBatch(CameraView(camera)));
  return pass;
}

Asset<Material> OverlayMaterial(const Texture* texture) {
  Asset<Material> material = Material::Blended();
  // Quads have only a plain pointer; the asset lets the picture keep the texture alive after the
  // overlay has swapped its lists.
  if (texture) material->texture = Overlay::Holder(*texture);
  material->wrap = TextureWrap::Clamp;
  return material;
}

/// A batch for each stretch of quads that show one texture, sized for its corners before they are added.
RenderPass OverlayPass() {
  // Bottom and top are exchanged because GUI pixels count downwards: (0, 0) lands in the top left
  // corner.
  RenderPass pass = FlatPass(Screen::Bounds(), glm::ortho(0.0f, Screen::Size().x, Screen::Size().y, 0.0f));
  const auto quads = Overlay::Quads();
  // Only neighbours share a batch: textures A A B A make three. Joining the last A to the first
  // two would put it beneath B.
  for (auto quad = quads.begin(); quad != quads.end();) {
    const Texture* texture = quad->texture;
    const auto end =
        std::ranges::find_if(quad, quads.end(), [&](const OverlayQuad& next) { return next.texture != texture; });
    RenderBatch& batch = pass.batches.emplace_back(OverlayMaterial(texture));
    batch.quads.reserve(4 * static_cast<size_t>(std::ranges::distance(quad, end)));
    for (; quad != end; ++quad) {
      const std::array<Vec2, 4> corners = quad->Corners();
      const std::array<Vec2, 4> uvs = quad->Uvs();
      for (size_t i = 0; i < corners.size(); ++i) batch.quads.push_back({Vec3(corners[i], 0), uvs[i], quad->color});
    }
  }
  return pass;
}

int64_t composedInFrame = -1;

bool HasArea(const Camera& camera) { return camera.PixelRect().width > 0 && camera.PixelRect().height > 0; }

}  // namespace

int64_t Picture::LastFrame() { return composedInFrame; }

void RenderBatch::AddSprite(Vec3 center, Vec3 halfWidth, Vec3 halfHeight, Color color) {
  // The corners run bottom left, top left, top right, bottom right. `2 * uv - 1` turns 0 and 1
  // into -1 and 1, a half side either way from the centre.
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quads.push_back({center + halfWidth * (2 * uv.x - 1) + halfHeight * (2 * uv.y - 1), uv, color});
  }
}

// Looks into the batches, because the overlay's pass is there even when empty, and a batch may
// have nothing to draw.
bool Picture::IsBlank() const {
  return std::ranges::none_of(
      passes, [](const RenderPass& pass) { return std::ranges::any_of(pass.batches, &RenderBatch::ShowsSomething); });
}

Picture Picture::Compose() {
  composedInFrame = Clock::FrameCount();
  Picture picture;
  picture.screen = Screen::Bounds();
  picture.scenesReplaced = Scenes::Replacements();
  AddDaylight(picture);

  // A copy, so that sorting leaves the cameras' own list alone. Cameras of equal depth keep their
  // order from it.
  std::vector<const Camera*> cameras(Camera::All().begin(), Camera::All().end());
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  for (const Camera* camera : cameras) {
    if (HasArea(*camera)) picture.passes.push_back(CameraPass(*camera));
  }
  // Comes after all cameras, so the editor drawings lie over each of them, even if the main one
  // was drawn early.
  if (const Camera* main = Camera::Main(); main && HasArea(*main)) picture.passes.push_back(EditorPass(*main));
  picture.passes.push_back(OverlayPass());
  return picture;
}

}  // namespace skyhook
