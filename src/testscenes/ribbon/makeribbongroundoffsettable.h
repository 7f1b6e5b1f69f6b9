#pragma once

#include <array>

#include "engine/base/maths.h"

namespace skyhook {

namespace makeribbongroundoffsettable {

/// The ribbon's cross-section as (depth, height), in steps of about 5: a flat top that falls away in front and rises
/// into a wall at the back.
inline constexpr std::array<Vec2, 13> v2_profile1{{
    {-14.96f, -20.06f},
    {-14.96f, -15.06f},
    {-14.53f, -10.08f},
    {-13.23f, -5.25f},
    {-9.7f, -1.71f},
    {-5, 0},
    {0, 0},
    {5, 0},
    {9.7f, 1.71f},
    {13.23f, 5.25f},
    {14.53f, 10.08f},
    {14.96f, 15.06f},
    {14.96f, 20.06f},
}};

}  // namespace makeribbongroundoffsettable

}  // namespace skyhook
