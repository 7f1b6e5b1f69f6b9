#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/renderer.h"

namespace skyhook {

/// Throws out sprites that fly, fade and die in game time. A pair of numbers is a range that each particle draws from.
/// Disabling it drops its particles, and it starts over when it is enabled again.
class ParticleEmitter : public Renderer {
 public:
  static void Describe(Fields<ParticleEmitter>& fields);

  ParticleEmitter() : Renderer(Material::SoftDot()) {}

  /// Throws out `count` particles at once from where the object is now, even while not `emitting`.
  void Emit(int count);
  int ParticleCount() const { return static_cast<int>(motions_.size() - first_); }

  Bounds WorldBounds() const override;
  void AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const override;

  /// Switched off, no more particles come by `rate` or `burst`; those under way fly on.
  bool emitting = true;
  /// Particles a second.
  float rate = 0;
  /// Particles thrown out at once at the start.
  int burst = 0;
  /// The seconds after which `rate` ends; 0 for never.
  float duration = 0;
  /// Starts as if it had been running for a while.
  bool prewarm = false;
  int maxParticles = 1000;

  /// Particles are born within a ball of `radius` around a point of this box.
  Vec3 box = kZero;
  float radius = 0;
  /// They leave within `spread` degrees of `direction`, which turns with the object.
  Vec3 direction = kUp;
  float spread = 180;
  Vec2 speed{1, 1};
  Vec2 lifetime{1, 1};

  /// The share of the world's gravity that pulls on them.
  float gravityModifier = 0;
  /// A rate per second.
  float drag = 0;
  /// Otherwise the particles are carried along when the object moves.
  bool worldSpace = true;

  Vec2 size{0.5f, 0.5f};
  Curve sizeOverLife{{{0, 1}}};
  /// Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  Gradient colorOverLife{{{0, kWhite}, {1, kWhite.WithAlpha(0)}}};
  /// Above 0, particles start at any angle and turn at up to this many degrees a second.
  float spin = 0;
  /// Above 0, a particle is drawn as a streak over the way that it flies in this many seconds.
  float stretch = 0;

 private:
  /// Where a particle is and how long it has to live: all that a frame's flight reads.
  struct Motion {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime;
  };
  /// What a particle looks like, but for its place.
  struct Look {
    Color color;
    float size;
    float angle;
    float spin;
  };

  void OnLateFrame() override;
  void OnDisable() override;

  void Begin();
  void Advance(float seconds);
  void RemoveDead();
  void Clear();
  void EmitOver(float seconds);
  /// Adds a particle that was born `age` seconds ago, when the object was `shift` away from where it is now.
  void Spawn(Vec3 shift, float age);
  Vec3 DrawDirection();
  float Draw(Vec2 range) { return random_.Float(range.x, range.y); }
  /// What moves every particle alike over a span of time.
  struct Flight {
    float seconds;
    Vec3 gravity;
    /// The share of the speed that the drag leaves.
    float damping;
  };

  Flight FlightOver(float seconds) const;
  static void Fly(Motion& motion, const Flight& flight);
  static void Turn(Look& look, float seconds) { look.angle += look.spin * seconds; }
  Vec3 Gravity() const;
  /// From the space that the particles fly in to the world.
  Mat4 ToWorld() const { return worldSpace ? Mat4(1) : Object().WorldMatrix(); }
  float SizeOf(size_t particle) const;
  /// Does the same to both lists of the particles, which go in step.
  template <class Action>
  void ForEachPart(Action action) {
    action(motions_);
    action(looks_);
  }

  /// The particles, their motion apart from their look, so that a frame's flight reads no more than it changes. Those
  /// before `first_` have died: the oldest mostly go first, and leaving them there for a while spares moving the rest.
  std::vector<Motion> motions_;
  std::vector<Look> looks_;
  size_t first_ = 0;
  /// Whether some particle turns; until one does, the angles are left alone.
  bool turning_ = false;
  /// Its own generator, so that the look of an effect never changes how the game plays.
  RandomGenerator random_{uint64_t{GetHandle().generation} << 32 | GetHandle().slot};
  bool begun_ = false;
  float age_ = 0;
  /// The fraction of a particle that `rate` has not yet paid out.
  float owed_ = 0;
  Vec3 lastPosition_ = kZero;
};

}  // namespace skyhook
