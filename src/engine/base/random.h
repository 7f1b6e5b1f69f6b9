#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/maths.h"

namespace skyhook {

/// A small seedable generator (PCG) that gives the same numbers with every compiler and library.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 0);

  /// From `low` up to but not including `high`; `low` when the range is empty.
  int Int(int low, int high);

  /// From `low` to `high`, both included.
  float Float(float low, float high);

  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();

 private:
  uint32_t Next();

  uint64_t state_ = 0;
};

/// The game's one generator. The order in which a call's arguments are evaluated is not fixed, so where the order of
/// draws matters, give each its own statement or put them in braces.
namespace Random {

void Seed(uint64_t seed);
int Int(int low, int high);
float Float(float low, float high);

/// From 0 to 1.
inline float Value() { return Float(0, 1); }

Vec3 OnUnitSphere();
Vec3 InsideUnitSphere();

/// One of `items`, which must not be empty.
template <class Items>
const auto& Pick(const Items& items) {
  return items[Int(0, static_cast<int>(std::size(items)))];
}

template <class Item>
void Shuffle(std::vector<Item>& items) {
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count - 1; ++i) std::swap(items[i], items[Int(i, count)]);
}

}  // namespace Random
}  // namespace skyhook
