#pragma once

#include "engine/base/random.h"

namespace skyhook {

// Each of these takes exactly one draw.

inline bool OneIn(int odds) { return Random::Int(0, odds) == 0; }
inline bool PercentChance(int percent) { return Random::Int(0, 100) < percent; }
inline float PlusOrMinus(float reach) { return Random::Float(-reach, reach); }

}  // namespace skyhook
