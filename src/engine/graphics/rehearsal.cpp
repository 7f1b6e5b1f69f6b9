/*
 * Builds ten batches up front, which mix shading, texture, wrap and lamp, and hands out one at
 * each call, from the last built to the first, in a pass of its own that spans the screen.
 */
#include "engine/graphics/rehearsal.h"

#include "engine/base/clock.h"

namespace skyhook {
namespace {

/// These belong to getting the first picture out.
constexpr int kStartUpFrames = 3;

RenderBatch UnseenQuad(Shading shading, Asset<Texture> texture, TextureWrap wrap = TextureWrap::Repeat) {
  RenderBatch batch(std::make_shared<Material>());
  batch.material->shading = shading;
  batch.material->texture = std::move(texture);
  batch.material->wrap = wrap;
  // With zero for its place and both its sides, the quad is submitted like any other but has no
  // area.
  batch.AddSprite(kZero, kZero, kZero, kWhite);
  return batch;
}

}  // namespace

Rehearsal::Rehearsal() {
  const auto sample = std::make_shared<Texture>(2, 2);
  for (const Asset<Texture>& texture : {Asset<Texture>(), sample}) {
    for (const Shading shading : {Shading::Lit, Shading::Blended, Shading::Additive}) {
      batches_.push_back(UnseenQuad(shading, texture));
    }
    batches_.emplace_back(UnseenQuad(Shading::Lit, texture)).lamps.push_back({kZero, 1, kWhite});
  }
  for (const Shading shading : {Shading::Blended, Shading::Additive}) {
    batches_.push_back(UnseenQuad(shading, sample, TextureWrap::Clamp));
  }
}

void Rehearsal::AddTo(Picture& picture) {
  // A call in frame 3 or before uses up no batch, so none is lost by calling early.
  if (batches_.empty() || Clock::FrameCount() <= kStartUpFrames) return;
  RenderPass& pass = picture.passes.emplace_back();
  pass.viewport = picture.screen;
  pass.batches.push_back(std::move(batches_.back()));
  batches_.pop_back();
}

}  // namespace skyhook
