/*
 * Draws a textured line between two objects. `Create` sets up the line and hands it to the beam,
 * which moves the ends and scrolls the texture in each late frame.
 */
#include "criticalmass/payload/cm_payload_force_beam.h"

#include "engine/base/clock.h"
#include "engine/graphics/line_renderer.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

constexpr float kWidth = 0.5f;

// In repeats of the texture.
constexpr float kRepeatsPerUnit = 2;
constexpr float kScrollPerSecond = 8;

}  // namespace

CMPayloadForceBeam& CMPayloadForceBeam::Create(SceneObject& from, SceneObject& to) {
  SceneObject& object = SceneObject::Create("CMPayloadForceBeam");
  auto& line = object.AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = kWidth;
  line.points = {from.Position(), to.Position()};
  line.SetSharedMaterial(Resources::Load<Material>("Textures/ForceBeams/ForceBeam1_mtl"));
  // The tiling is set once, from the distance at creation: 3 units give 6 repeats.
  line.OwnMaterial().textureScale = {kRepeatsPerUnit * Distance(from.Position(), to.Position()), 1};

  auto& beam = object.AddComponent<CMPayloadForceBeam>();
  beam.from_ = from;
  beam.to_ = to;
  beam.line_ = line;
  return beam;
}

void CMPayloadForceBeam::DestroyAll() {
  for (CMPayloadForceBeam* beam : FindComponents<CMPayloadForceBeam>()) Destroy(beam->Object());
}

void CMPayloadForceBeam::OnLateFrame() {
  float& offset = line_->OwnMaterial().textureOffset.x;
  // The offset wraps after one repeat, where the texture looks the same: 0.95 plus 0.16 for a
  // frame of 0.02 seconds becomes 0.11.
  offset = Repeat(offset + kScrollPerSecond * Clock::DeltaTime(), 1);
  line_->points = {from_->Position(), to_->Position()};
}

}  // namespace skyhook
