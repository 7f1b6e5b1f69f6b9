#pragma once

#include "engine/base/enum_names.h"

// The enumerations that several modes share. Their numbers are stored, and a difficulty's name is part of stored keys.
namespace skyhook {

/// `MAXIMUM` is no difficulty but their number.
enum class SkyhookDifficultyType { CASUAL, NORMAL, EXPERT, INSANE, MAXIMUM };
ENUM_NAMES(SkyhookDifficultyType, CASUAL, NORMAL, EXPERT, INSANE, MAXIMUM)

inline constexpr int kDifficultyCount = static_cast<int>(SkyhookDifficultyType::MAXIMUM);

/// What a landing pad does once the ship has rested on it.
enum class LandedUponPreset {
  NO_PRESET = 0,
  MISSION_COMPLETE = 100,
  REFUEL = 200,
  RELOAD = 300,
  REFLECT_UPWARDS = 1000
};
ENUM_NAMES(LandedUponPreset, NO_PRESET, MISSION_COMPLETE, REFUEL, RELOAD, REFLECT_UPWARDS)

namespace STATE {

enum class SHIPTYPE {
  SINGLE_ENGINE_GIMBALLED,
  TWIN_ENGINE_FIXED_ROTATION_FREE,
  TWIN_ENGINE_FIXED_ROTATION_LOCKED,
  ASTEROIDS,
  MAXIMUM,
};

enum class LEVELTYPE {
  PREDEFINED,
  GENERATED_SPACE_TAXI,
  GENERATED_RACE_IN_LOOP,
  GENERATED_RACE_TO_GOAL,
  MAXIMUM,
  GENERATED_OBSTACLE,
  GENERATED_MAZE,
  GENERATED_LANDER_CAVE,
  GENERATED_LANDER_VALLEY,
};

}  // namespace STATE
}  // namespace skyhook
