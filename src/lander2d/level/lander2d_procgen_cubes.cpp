/*
 * Lays out a random level in one pass from left to right, then counts its bases down as they are
 * captured. OnStart moves a cursor from column to column, puts the spawn point on the first and a
 * pad on each of the others, and keeps the lowest and highest tops, from which the walls and the
 * kill plane are placed at the end. Each pad carries a callback that recolours it, adds a
 * checkpoint and lowers the count that was raised while building; at zero a delayed signal reports
 * the level as completed.
 */
#include "lander2d/level/lander2d_procgen_cubes.h"

#include <algorithm>

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/templates.h"
#include "framework/timers/timers.h"
#include "lander2d/entry/lander2d.h"
#include "lander2d/fate/checkpoints.h"
#include "lander2d/level/lander2d_simple_base.h"

namespace skyhook {
namespace {

struct Range {
  float Draw() const { return Random::Float(low, high); }
  float Middle() const { return (low + high) / 2; }

  float low;
  float high;
};

constexpr Range kColumnWidth{6, 10};
constexpr Range kGap{6, 10};
constexpr Range kStep{2, 5};
constexpr float kColumnHeight = 4;
constexpr float kDepth = 5;

constexpr Vec3 kPadSize{4, 0.4f, 2.5f};
constexpr Vec3 kFlagOffset{-kPadSize.x / 2, 0, kPadSize.z / 2};
constexpr int kContactWeight = 2;  // both feet
constexpr float kCaptureSeconds = 1;
constexpr float kCompletionDelaySeconds = 1;

constexpr Vec3 kCheckpointOffset{0, 3, 0};
constexpr Vec2 kCheckpointSize{5, 2};

constexpr float kWallDistance = 12;
constexpr float kShortestWall = 50;
constexpr float kKillPlaneDepth = 16;  // below the lowest top

/// A cube that is solid in the 2D world only.
SceneObject& BuildBox(SceneObject& parent, Vec3 center, Vec3 size, const Asset<Material>& material = nullptr) {
  SceneObject& box = parent.CreateChild(NameOf(Primitive::Cube));
  box.SetPosition(center);
  // The unit cube gets its size from its local scale, so the parent must be unscaled for the size
  // to hold.
  box.SetLocalScale(size);
  auto& renderer = box.AddComponent<MeshRenderer>();
  renderer.SetSharedMesh(PrimitiveMesh(Primitive::Cube));
  if (material) renderer.SetSharedMaterial(material);
  box.AddComponent<BoxCollider2D>();
  return box;
}

/// Null without a template.
SceneObject* Place(const Ref<SceneObject>& original, SceneObject& parent, Vec3 position, Vec3 scale = kOne) {
  if (!original) return nullptr;
  SceneObject& copy = Instantiate(*original, &parent);
  copy.SetPosition(position);
  // Multiplies the template's own scale, so a template that is not at scale 1 keeps its
  // proportions.
  copy.SetLocalScale(copy.LocalScale() * scale);
  return &copy;
}

/// The way on from one column to the next, beyond the width of the first.
Vec3 DrawStride() {
  const float gap = kGap.Draw();
  const float step = kStep.Draw();
  // The step is at least 2 either way, so neighbouring tops are never level.
  return {gap, Random::Int(0, 2) == 1 ? step : -step, 0};
}

}  // namespace

void Lander2DProcgen_Cubes::Describe(Fields<Lander2DProcgen_Cubes>& fields) {
  fields.Add("mtlGround", &Lander2DProcgen_Cubes::mtlGround);
  fields.Add("mtlBaseCaptured", &Lander2DProcgen_Cubes::mtlBaseCaptured);
  fields.Add("mtlBaseUncaptured", &Lander2DProcgen_Cubes::mtlBaseUncaptured);
  fields.Add("SimpleFlagCaptureProgressIndicatorTemplate",
             &Lander2DProcgen_Cubes::SimpleFlagCaptureProgressIndicatorTemplate);
  fields.Add("columnTrim", &Lander2DProcgen_Cubes::columnTrim);
  fields.Add("wallTrim", &Lander2DProcgen_Cubes::wallTrim);
  fields.Add("spawnTrim", &Lander2DProcgen_Cubes::spawnTrim);
  fields.Add("killPlane", &Lander2DProcgen_Cubes::killPlane);
}

void Lander2DProcgen_Cubes::OnStart() {
  const int columnCount = CBM::Lander2D::ProcGen::BaseCount().iValue() + 1;
  Vec3 cursor = kZero;
  float lowestTop = 0;
  float highestTop = 0;
  for (int i = 0; i < columnCount; ++i) {
    lowestTop = std::min(lowestTop, cursor.y);
    highestTop = std::max(highestTop, cursor.y);

    const float width = kColumnWidth.Draw();
    SceneObject& column = BuildColumn(Format("Base {0} of {1}", i + 1, columnCount), cursor, width);
    if (i == 0) {
      BuildSpawnPoint(cursor);
    } else {
      BuildBase(column, width);
    }

    // The cursor is the middle of a top, so the clear space is the gap plus half the difference of
    // the widths: widths of 6 and 10 with a gap of 6 leave 6 + (6 - 10) / 2 = 4.
    cursor.x += width;
    const Vec3 stride = DrawStride();
    // After the last column only its width is added, so the right wall stands 12 beyond a point
    // one width past that column's middle.
    if (i < columnCount - 1) cursor += stride;
  }
  BuildWall(-kWallDistance, lowestTop, highestTop);
  BuildWall(cursor.x + kWallDistance, lowestTop, highestTop);
  if (killPlane) killPlane->SetPosition({cursor.x / 2, lowestTop - kKillPlaneDepth, 0});
}

SceneObject& Lander2DProcgen_Cubes::BuildColumn(const std::string& name, Vec3 top, float width) {
  SceneObject& column = Object().CreateChild(name);
  column.SetPosition(top);
  BuildBox(column, top + kDown * kColumnHeight / 2.0f, {width, kColumnHeight, kDepth}, mtlGround);
  // The middle width is 8, so widths of 6 and 10 stretch the trim by 0.75 and 1.25.
  Place(columnTrim, column, top, {width / kColumnWidth.Middle(), 1, 1});
  return column;
}

void Lander2DProcgen_Cubes::BuildSpawnPoint(Vec3 top) {
  Object().CreateChild(Lander2D::s_Lander2DSpawnPointName).SetPosition(top);
  Place(spawnTrim, Object(), top);
  CreateCheckpointAbove(top);
}

void Lander2DProcgen_Cubes::BuildBase(SceneObject& column, float width) {
  // All bases are counted within OnStart, before a capture can lower the count, so it cannot reach
  // zero early.
  ++basesToCapture_;
  const Vec3 top = column.Position();
  const float slack = width - kPadSize.x;
  // Keeps the pad on its column: a width of 10 leaves a slack of 6, so the pad's middle moves by
  // up to 3 and its edge by up to 5, the column's own edge.
  const Vec3 center = top + kRight * Random::Float(-slack, slack) / 2.0f;
  SceneObject& pad = BuildBox(column, center, kPadSize, mtlBaseUncaptured);
  // The flag hangs from the column and not from the pad, whose scale would distort it.
  const SceneObject* flag = Place(SimpleFlagCaptureProgressIndicatorTemplate, column, center + kFlagOffset);

  // `top` is captured by value, because the callback runs long after this function has returned.
  const auto onCapture = [this, top](SceneObject& captured) {
    captured.RequireComponent<MeshRenderer>().SetSharedMaterial(mtlBaseCaptured);
    CreateCheckpointAbove(top);
    DecrementBaseCountToCapture();
  };
  Lander2DSimpleBase::Attach(pad, kContactWeight, kCaptureSeconds, onCapture,
                             flag ? flag->GetComponent<ILander2DCaptureProgressIndicator>() : nullptr);
}

void Lander2DProcgen_Cubes::BuildWall(float x, float lowestTop, float highestTop) {
  const Vec3 center(x, (lowestTop + highestTop) / 2, 0);
  // Tops from -3 to 7 give a height of 60 around y = 2, so the wall reaches 25 beyond both, and
  // its trim is stretched by 1.2.
  const float height = highestTop - lowestTop + kShortestWall;
  BuildBox(Object(), center, {1, height, kDepth});
  Place(wallTrim, Object(), center, {1, height / kShortestWall, 1});
}

void Lander2DProcgen_Cubes::CreateCheckpointAbove(Vec3 top) {
  SceneObject& marker = Lander2DCheckpointMarker::Create(top + kCheckpointOffset).Object();
  marker.SetParent(Object());
  auto& trigger = marker.AddComponent<BoxCollider2D>();
  trigger.SetTrigger(true);
  trigger.SetSize(kCheckpointSize);
}

void Lander2DProcgen_Cubes::DecrementBaseCountToCapture() {
  // A base runs its callback only once, so the count falls by one for each base and reaches zero
  // with the last.
  if (--basesToCapture_ > 0) return;
  Log::Info("Lander2DProcgen_Cubes:Level completed!");
  CallAfterDelay::Create(kCompletionDelaySeconds, [] { CBM::Lander2D::SignalLevelCompleted().Poke(); });
}

}  // namespace skyhook
