#pragma once

namespace skyhook {

// The tags that tell the ship what it has touched.
inline constexpr const char* kLandableTag = "landable";
inline constexpr const char* kDeadlyTag = "deadly";

}  // namespace skyhook
