#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/maths.h"

namespace skyhook {

/// The roles that a spot offers, as bits.
enum class CMSpotFlag { NONE = 0, START = 1, PAYLOAD = 2, GOAL = 4 };
ENUM_NAMES(CMSpotFlag, NONE, START, PAYLOAD, GOAL)

constexpr CMSpotFlag operator|(CMSpotFlag a, CMSpotFlag b) {
  return static_cast<CMSpotFlag>(static_cast<int>(a) | static_cast<int>(b));
}

/// A place in an outline level where the start, the payload or the goal may be put.
struct CMSpot {
  bool Offers(CMSpotFlag role) const { return (static_cast<int>(flag) & static_cast<int>(role)) != 0; }

  Vec3 pos;
  CMSpotFlag flag;
};

/// One straight wall of an outline level, which is lined with pieces from `a` to `b`.
struct CMLineSegment {
  CMLineSegment(Vec3 from, Vec3 to);

  /// The tags are separated by commas. Trees grow on a wall with the tag "forest".
  CMLineSegment(Vec3 from, Vec3 to, std::string_view tags);

  Vec3 a;
  Vec3 b;
  std::vector<std::string> stringTags;
};

/// A level drawn as walls and spots, in outline units.
struct CMSheditLevelDef {
  /// The built-in level of exactly that name, or null.
  static const CMSheditLevelDef* Find(std::string_view name);

  bool IsUsedInWorld(int world) const;

  std::string levelName;

  /// The numbers of the worlds that offer the level, such as "1,2". Empty stands for all.
  std::string worldFlags;
  std::vector<CMLineSegment> lineSegments;
  std::vector<CMSpot> spots;
};

}  // namespace skyhook
