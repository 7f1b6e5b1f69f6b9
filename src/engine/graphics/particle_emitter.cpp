/*
 * Keeps a cloud of sprites in two lists that go in step, `motions_` and `looks_`, in which the
 * living start at `first_`. Once a frame `OnLateFrame` flies and ages the particles there are,
 * removes the dead, and then adds those that `rate` owes for the time gone by. `Spawn` flies a
 * newborn through its own age at once, so births have to come after `Advance`, or newborns would
 * be moved twice. `WorldBounds` and `AddBatches` only read the lists, in the object's space or the
 * world's as `worldSpace` says.
 */
#include "engine/graphics/particle_emitter.h"

#include <span>

#include "engine/base/clock.h"
#include "engine/graphics/camera_view.h"
#include "engine/graphics/picture.h"
#include "engine/physics/physics.h"

namespace skyhook {
namespace {

/// An emitter that has moved further than this has been put elsewhere, and leaves no trail on the way.
constexpr float kLongestFlightPerFrame = 4;

}  // namespace

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
  fields.Include<Renderer>();
  fields.Add("emitting", &ParticleEmitter::emitting);
  fields.Add("rate", &ParticleEmitter::rate);
  fields.Add("burst", &ParticleEmitter::burst);
  fields.Add("duration", &ParticleEmitter::duration);
  fields.Add("prewarm", &ParticleEmitter::prewarm);
  fields.Add("maxParticles", &ParticleEmitter::maxParticles);
  fields.Add("box", &ParticleEmitter::box);
  fields.Add("radius", &ParticleEmitter::radius);
  fields.Add("direction", &ParticleEmitter::direction);
  fields.Add("spread", &ParticleEmitter::spread);
  fields.Add("speed", &ParticleEmitter::speed);
  fields.Add("lifetime", &ParticleEmitter::lifetime);
  fields.Add("gravityModifier", &ParticleEmitter::gravityModifier);
  fields.Add("drag", &ParticleEmitter::drag);
  fields.Add("worldSpace", &ParticleEmitter::worldSpace);
  fields.Add("size", &ParticleEmitter::size);
  fields.Add("sizeOverLife", &ParticleEmitter::sizeOverLife);
  fields.Add("colors", &ParticleEmitter::colors);
  fields.Add("colorOverLife", &ParticleEmitter::colorOverLife);
  fields.Add("spin", &ParticleEmitter::spin);
  fields.Add("stretch", &ParticleEmitter::stretch);
}

// Stops at `maxParticles`; what does not fit is dropped and not owed for later.
void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Spawn(kZero, 0);
}

// The padding is generous: a sprite reaches about 0.71 of its size from its centre to a corner,
// and half its streak, but the whole of both is added.
Bounds ParticleEmitter::WorldBounds() const {
  Bounds bounds;
  for (size_t i = first_; i < motions_.size(); ++i) {
    bounds.Include(motions_[i].position, SizeOf(i) + stretch * Length(motions_[i].velocity));
  }
  return bounds.Transformed(ToWorld());
}

// All particles go into one batch, which is added even when there are none. The sprites' size
// follows the object's scale along x alone.
void ParticleEmitter::AddBatches(const CameraView& view, std::vector<RenderBatch>& batches) const {
  const Mat4 toWorld = ToWorld();
  const float scale = Length(Vec3(toWorld[0]));
  RenderBatch& batch = batches.emplace_back(SharedMaterial());
  batch.quads.reserve(4 * static_cast<size_t>(ParticleCount()));
  for (size_t i = first_; i < motions_.size(); ++i) {
    const Motion& motion = motions_[i];
    // The 0 keeps the object's position out of the streak, which is a direction and not a place.
    const Vec3 streak = toWorld * Vec4(motion.velocity * stretch, 0);
    const Vec2 seen(Dot(streak, view.Right()), Dot(streak, view.Up()));
    // A streak turns the sprite along its flight as the camera sees it: `seen` of (0, 2) gives 90
    // degrees. With no stretch, or nothing to see of the motion, the particle's own angle counts.
    const float angle = seen == Vec2(0) ? Radians(looks_[i].angle) : std::atan2(seen.y, seen.x);
    const Vec3 along = view.Right() * std::cos(angle) + view.Up() * std::sin(angle);
    const Vec3 across = view.Up() * std::cos(angle) - view.Right() * std::sin(angle);
    const float half = SizeOf(i) * scale / 2;
    // The streak lengthens the sprite on both sides of the particle. With a size of 0.5, a scale
    // of 1 and a `seen` 2 long, it is 2.5 long and 0.5 wide.
    batch.AddSprite(toWorld * Vec4(motion.position, 1), along * (half + Length(seen) / 2), across * half,
                    looks_[i].color * colorOverLife.Evaluate(motion.age / motion.lifetime));
  }
}

void ParticleEmitter::OnLateFrame() {
  const float seconds = Clock::DeltaTime();
  Advance(seconds);
  if (!begun_) Begin();
  // The last frame pays only for what is left: with a `duration` of 1, an age of 0.95 and a frame
  // of 0.1 seconds, it emits for 0.05. `age_` grows while `emitting` is off too, so a pause uses
  // up the duration.
  if (emitting) EmitOver(duration > 0 ? Clamp(duration - age_, 0, seconds) : seconds);
  age_ += seconds;
  lastPosition_ = Object().Position();
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  Clear();
  // Makes the next late frame run `Begin` again, with its prewarming and burst.
  begun_ = false;
}

// Taking the position here keeps the first births from trailing back to where the object was
// before. An emitter that begins with `emitting` off has missed its prewarming and burst, even if
// it is switched on later.
void ParticleEmitter::Begin() {
  begun_ = true;
  age_ = 0;
  lastPosition_ = Object().Position();
  if (!emitting) return;
  // Goes back as far as the longest life; `Spawn` leaves out those that would have died since. A
  // rate of 10 and lifetimes of 1 to 2 make 20 births, aged 1.9 down to 0.
  if (prewarm) EmitOver(lifetime.y);
  Emit(burst);
}

void ParticleEmitter::Advance(float seconds) {
  const Flight flight = FlightOver(seconds);
  for (Motion& motion : std::span(motions_).subspan(first_)) Fly(motion, flight);
  if (turning_) {
    for (Look& look : std::span(looks_).subspan(first_)) Turn(look, seconds);
  }
  RemoveDead();
}

// Closes the gaps in both lists without changing the order. If A and C of A B C D are dead,
// `first_` becomes 1, B stays and D moves to C's place. One dead against two living is left at the
// front; once B dies too, both dead slots are erased.
void ParticleEmitter::RemoveDead() {
  const auto dead = [this](size_t particle) { return motions_[particle].age >= motions_[particle].lifetime; };
  while (first_ < motions_.size() && dead(first_)) ++first_;
  size_t kept = first_;
  for (size_t i = first_; i < motions_.size(); ++i) {
    if (dead(i)) continue;
    if (i != kept) ForEachPart([&](auto& part) { part[kept] = part[i]; });
    ++kept;
  }
  ForEachPart([&](auto& part) { part.resize(kept); });

  // The living move down once the dead at the front are as many as they: so the moves never outnumber the deaths.
  if (first_ < kept - first_) return;
  ForEachPart([&](auto& part) { part.erase(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(first_)); });
  first_ = 0;
}

void ParticleEmitter::Clear() {
  ForEachPart([](auto& part) { part.clear(); });
  first_ = 0;
  turning_ = false;
}

void ParticleEmitter::EmitOver(float seconds) {
  // The limit bounds the loop below after a long frame or a high rate; births beyond it are
  // forgotten.
  owed_ = Clamp(owed_ + rate * seconds, 0, static_cast<float>(maxParticles));
  const int count = static_cast<int>(owed_);
  owed_ -= static_cast<float>(count);
  // Births are spread over the time and the way gone by, or a fast emitter would leave a string of clumps.
  Vec3 wayBack = lastPosition_ - Object().Position();
  if (Length(wayBack) > kLongestFlightPerFrame) wayBack = kZero;
  // Oldest first, so that the dead gather at the front of the lists. Four births in 0.1 seconds
  // are 0.075, 0.05, 0.025 and 0 seconds old.
  for (int i = count; i-- > 0 && ParticleCount() < maxParticles;) {
    const float ago = static_cast<float>(i) / static_cast<float>(count);
    Spawn(wayBack * ago, seconds * ago);
  }
}

void ParticleEmitter::Spawn(Vec3 shift, float age) {
  const Vec2 either(-1, 1);
  const Vec3 inBox = box / 2.0f * Vec3{Draw(either), Draw(either), Draw(either)};
  Motion motion{};
  motion.position = inBox + random_.InsideUnitSphere() * radius;
  motion.velocity = DrawDirection();
  motion.velocity *= Draw(speed);
  Look look{};
  look.color = colors.empty() ? kWhite : colors[random_.Int(0, static_cast<int>(colors.size()))];
  look.size = Draw(size);
  look.angle = spin > 0 ? Draw(either * 180.0f) : 0;
  look.spin = Draw(either * spin);
  motion.lifetime = Draw(lifetime);
  if (worldSpace) {
    motion.position = Object().ToWorld(motion.position) + shift;
    // Only turned, so that the object's scale does not change the speed.
    motion.velocity = Object().Rotation() * motion.velocity;
  }
  Fly(motion, FlightOver(age));
  Turn(look, age);
  // Also turns away a lifetime of 0, so that dividing the age by the lifetime is sound for each
  // particle in the lists.
  if (motion.age >= motion.lifetime) return;
  motions_.push_back(motion);
  looks_.push_back(look);
  turning_ = turning_ || look.spin != 0;
}

Vec3 ParticleEmitter::DrawDirection() {
  // Drawing the cosine, not the angle, covers the cap evenly, as equal heights of a sphere have
  // equal areas. A spread of 60 draws from 0.5 to 1, and 180 takes in the whole sphere.
  const float along = Draw({std::cos(Radians(spread)), 1});
  const float around = Draw({0, 2 * kPi});
  const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
  return Quat(kUp, Normalized(direction)) * Vec3(aside * std::cos(around), along, aside * std::sin(around));
}

ParticleEmitter::Flight ParticleEmitter::FlightOver(float seconds) const {
  // An exponential makes the drag independent of the frame rate: two steps of half the time leave
  // the same share as one whole step.
  return {.seconds = seconds, .gravity = Gravity(), .damping = std::exp(-drag * seconds)};
}

// Moves by the mean of the old and new velocity, which is exact without drag. From rest, a pull of
// -10 over 0.5 seconds gives a velocity of -5 and a way of -1.25.
void ParticleEmitter::Fly(Motion& motion, const Flight& flight) {
  const Vec3 before = motion.velocity;
  motion.velocity = (before + flight.gravity * flight.seconds) * flight.damping;
  motion.position += (before + motion.velocity) * (flight.seconds / 2);
  motion.age += flight.seconds;
}

Vec3 ParticleEmitter::Gravity() const {
  const Vec3 pull = Physics::Gravity() * gravityModifier;
  // Particles in the object's space are turned with it when drawn, so the pull is turned back
  // first to point down in the world.
  return worldSpace ? pull : glm::inverse(Object().Rotation()) * pull;
}

float ParticleEmitter::SizeOf(size_t particle) const {
  const Motion& motion = motions_[particle];
  return looks_[particle].size * sizeOverLife.Evaluate(motion.age / motion.lifetime);
}

}  // namespace skyhook
