/*
 * Draws a jagged line between two children and gives it new random corners each frame. OnStart
 * finds the ends and makes the line renderer; until then, or if its checks fail, lr_ is empty and
 * the methods that use it do nothing. OnDrawEditor works from the children alone and draws a fixed
 * zigzag.
 */
#include "criticalmass/lightning/lightning_post_generator.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/editor_drawing.h"

namespace skyhook {
namespace {

/// The length and the swing of each stroke of the editor's zigzag.
constexpr float kPreviewStroke = 0.5f;

}  // namespace

void LightningPostGenerator::Describe(Fields<LightningPostGenerator>& fields) {
  fields.Add("width", &LightningPostGenerator::width);
  fields.Add("span", &LightningPostGenerator::span);
  fields.Add("material", &LightningPostGenerator::material);
}

void LightningPostGenerator::OnEnable() {
  if (lr_) lr_->SetEnabled(true);
}

void LightningPostGenerator::OnStart() {
  if (Object().ChildCount() < 2 || span <= 0) {
    return Log::Error("LightningPostGenerator: \"{}\" needs two children and a span above 0", Object().Name());
  }
  t1_ = Object().Child(0);
  t2_ = Object().Child(1);
  // Made only after the two ends are taken, so that this new child is not counted as one.
  lr_ = Object().CreateChild("LightningPostGenerator").AddComponent<LineRenderer>();
  lr_->SetSharedMaterial(material);
  lr_->startWidth = lr_->endWidth = width;
}

void LightningPostGenerator::OnDrawEditor() {
  if (Object().ChildCount() < 2) return;
  const Vec3 from = Object().Child(0).Position();
  const Vec3 to = Object().Child(1).Position();
  const Vec3 swing = Cross(kForward, Normalized(to - from)) * kPreviewStroke;
  // A distance of 2 gives 2 / 0.5 + 1 = 5 strokes, and so 4 corners.
  const int strokes = static_cast<int>(Distance(from, to) / kPreviewStroke + 1);

  Vec3 last = from;
  for (int i = 1; i < strokes; ++i) {
    const Vec3 corner = Lerp(from, to, static_cast<float>(i) / strokes) + (i % 2 == 1 ? swing : -swing);
    EditorDrawing::Line(std::exchange(last, corner), corner, kYellow);
  }
  EditorDrawing::Line(last, to, kYellow);
}

void LightningPostGenerator::OnDisable() {
  if (lr_) lr_->SetEnabled(false);
}

void LightningPostGenerator::Crackle() {
  if (!lr_) return;
  const Vec3 from = t1_->Position();
  const Vec3 to = t2_->Position();
  // Ends 3.5 apart with a span of 1 get 3 corners, at a quarter, half and three quarters of the
  // way. Ends closer than one span get a straight line.
  const int corners = static_cast<int>(Distance(from, to) / span);

  lr_->points = {from};
  for (int i = 1; i <= corners; ++i) {
    lr_->points.push_back(Lerp(from, to, static_cast<float>(i) / (corners + 1)) + Random::InsideUnitSphere() * span);
  }
  lr_->points.push_back(to);
}

}  // namespace skyhook
