#pragma once

#include "criticalmass/progress/cm_level_score.h"
#include "framework/pictures/lazy.h"

/// How the results and the chooser picture the awards.
namespace skyhook::CMStarAwardTexture {

/// The tint of an icon that lies on a lit star.
inline constexpr Color kOnStar{0.4f, 0.4f, 0};

inline Asset<Texture> Get(CMStarAwardType award) {
  switch (award) {
    case CMStarAwardType::COMPLETION: return LAZY::t2d_cm_completed_basic();
    case CMStarAwardType::NO_BUMP_PLAYER: return LAZY::t2d_cm_completed_player();
    case CMStarAwardType::NO_BUMP_PAYLOAD: return LAZY::t2d_cm_completed_payload();
    default: return LAZY::t2d_missing();
  }
}

}  // namespace skyhook::CMStarAwardTexture
