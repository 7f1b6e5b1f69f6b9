/*
 * Draws numbers from one 64-bit state that each call of Next advances, so equal seeds and equal
 * calls give equal sequences. The functions in Random forward to a single shared generator, which
 * means that an added or dropped draw shifts the later ones.
 */
#include "engine/base/random.h"

#include <bit>
#include <cmath>

namespace skyhook {

RandomGenerator::RandomGenerator(uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

uint32_t RandomGenerator::Next() {
  constexpr uint64_t kMultiplier = 6364136223846793005u;
  constexpr uint64_t kIncrement = 1442695040888963407u;
  const uint64_t old = std::exchange(state_, state_ * kMultiplier + kIncrement);
  return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomGenerator::Int(int low, int high) {
  // An empty range returns without a draw, so it leaves the sequence where it was.
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  // Scales a 32-bit draw to the span without dividing: from 2 to 5, a draw of 2^31 gives 3 * 2^31
  // >> 32 = 1, hence 3.
  return static_cast<int>(low + static_cast<int64_t>(span * Next() >> 32));
}

float RandomGenerator::Float(float low, float high) {
  constexpr uint32_t kSteps = (1u << 24) - 1;  // as many as a float can tell apart
  return Lerp(low, high, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec3 RandomGenerator::OnUnitSphere() {
  const float z = Float(-1, 1);
  const float around = Float(0, 2 * kPi);
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(around), radius * std::sin(around), z};
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
  // centre: 0.125 becomes 0.5.
  return direction * std::cbrt(Float(0, 1));
}

namespace Random {
namespace {
RandomGenerator generator;
}

void Seed(uint64_t seed) { generator = RandomGenerator(seed); }
int Int(int low, int high) { return generator.Int(low, high); }
float Float(float low, float high) { return generator.Float(low, high); }
Vec3 OnUnitSphere() { return generator.OnUnitSphere(); }
Vec3 InsideUnitSphere() { return generator.InsideUnitSphere(); }

}  // namespace Random
}  // namespace skyhook
