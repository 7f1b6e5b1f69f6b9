#include "criticalmass/outlines/cm_shedit_level_data.h"

#include <algorithm>

namespace skyhook::CMSheditLevelData {
namespace {

using enum CMSpotFlag;
using Corners = std::vector<Vec2>;
using Walls = std::vector<CMLineSegment>;

/// A wall between each corner and the next, running against the order of the corners.
Walls Chain(const Corners& corners) {
  Walls walls;
  for (size_t i = 1; i < corners.size(); ++i) walls.emplace_back(Vec3(corners[i], 0), Vec3(corners[i - 1], 0));
  return walls;
}

Walls Ring(Corners corners) {
  corners.push_back(corners.front());
  return Chain(corners);
}

/// Adds a chain that is no part of the level's rim.
void AddFreeWalls(Walls& walls, const Corners& corners) {
  for (const CMLineSegment& wall : Chain(corners)) walls.emplace_back(wall.a, wall.b, "ds");
}

// The rocket with its payload is 3 outline units tall and the pieces of a wall stand out by up to 1, so no passage is
// narrower than 6.

// clang-format off

/// A low hall with a level floor, where any spot may take any role.
CMSheditLevelDef sheditlevel_l2_small() {
  constexpr CMSpotFlag kAny = START | PAYLOAD | GOAL;
  return {"L2 Flat", "1,2",
          Ring({{-30.5, 13}, {-28.5, 17}, {-25, 18.5}, {-20.5, 18.5}, {-17, 17}, {-14, 14}, {-9, 11.5}, {-3, 10.5},
                {3, 10.5}, {9, 10.5}, {15, 10.5}, {20, 9}, {23, 5.5}, {23.5, 0.5}, {22, -4}, {18.5, -7}, {13, -8},
                {6, -8}, {-1, -8}, {-8, -8}, {-15, -8}, {-22, -8}, {-27, -6}, {-29.5, -1.5}, {-30.5, 5}}),
          {{{13.5, 4, 0}, kAny}, {{-0.5, 4.5, 0}, kAny}, {{-13.5, 6, 0}, kAny}}};
}

/// One roomy hull with a conning tower.
CMSheditLevelDef sheditlevel_level001() {
  return {"Submarine", "",
          Ring({{-21.5, 19}, {-24, 12}, {-20.5, 5.5}, {-19, -2}, {-13.5, -7}, {-8, -8}, {-1, -8.5}, {9.5, -9},
                {21, -8.5}, {25.5, -2.5}, {28.5, 4.5}, {24.5, 12}, {19.5, 17}, {11, 21}, {10.5, 29}, {0, 29},
                {-1, 22}, {-7.5, 22.5}, {-15.5, 22}}),
          {{{-10, 0, 0}, START}, {{2.5, -1, 0}, PAYLOAD}, {{16.5, -2.5, 0}, GOAL}}};
}

/// The submarine, with trees on its floor.
CMSheditLevelDef sheditlevel_level001_forest() {
  CMSheditLevelDef level = sheditlevel_level001();
  level.levelName = "Minor Forest";
  for (const int floor : {5, 6, 7}) level.lineSegments[floor].stringTags = {"forest"};
  return level;
}

/// Over a hump, under a bulge and over another hump.
CMSheditLevelDef sheditlevel_level002() {
  return {"Lumpy Interior", "",
          Ring({{-28, 4}, {-26, 11}, {-21, 15.5}, {-14, 17.5}, {-8, 16}, {-4.5, 11}, {-1.5, 8}, {2, 8}, {5, 11.5},
                {8.5, 16}, {15, 17.5}, {22, 15.5}, {27.5, 10.5}, {29.5, 3.5}, {27, -4}, {21.5, -8.5}, {15.5, -7},
                {12, -1.5}, {9, 0}, {6.5, -2.5}, {4.5, -8.5}, {0, -10.5}, {-4.5, -8.5}, {-7, -2}, {-10, -0.5},
                {-14, -6.5}, {-23, -6}}),
          {{{-14.5, 4, 0}, START}, {{0, 0, 0}, PAYLOAD}, {{14.7, 4.6, 0}, GOAL}}};
}

/// A straight climb, with the payload in the waist.
CMSheditLevelDef sheditlevel_level004() {
  return {"Vertical Peanut", "",
          Ring({{0.5, 25.5}, {6, 24.5}, {10.5, 21}, {12.5, 15.5}, {11.5, 10}, {8, 5.5}, {5.5, 1.5}, {5.5, -2.5},
                {8.5, -6.5}, {12, -11}, {13, -16.5}, {11, -22}, {6.5, -25.5}, {1, -26.5}, {-4.5, -25.5}, {-9, -22},
                {-11.5, -16.5}, {-10.5, -11}, {-6.5, -6.5}, {-3.5, -2.5}, {-3.5, 1.5}, {-6.5, 5.5}, {-10.5, 10},
                {-12, 15.5}, {-9.5, 21}, {-5, 24.5}}),
          {{{1, -16.5, 0}, START}, {{1, -0.5, 0}, PAYLOAD}, {{0.5, 16, 0}, GOAL}}};
}

/// A molar with fangs in its roots: down one root, and over into the other.
CMSheditLevelDef sheditlevel_level005() {
  return {"Toothy", "",
          Ring({{-29.5, 18}, {-27, 29}, {-19, 35.5}, {-11, 33}, {-6, 28.5}, {2, 33.5}, {10, 28.5}, {16, 33},
                {25, 35.5}, {34, 30}, {38.5, 19}, {37, 7}, {26, 2}, {36, -4}, {35.5, -12}, {29, -17}, {35, -21},
                {33.5, -33}, {27, -44}, {20, -37}, {16.5, -27}, {15, -16}, {21, -9}, {12, -8}, {8.5, -2}, {4, 2},
                {0, -2}, {-3.5, -8}, {-13, -11}, {-6, -17}, {-8, -29}, {-11, -38}, {-17, -44}, {-23.5, -36},
                {-26, -25}, {-20, -21}, {-27, -16}, {-28, -6}, {-18, 0}, {-28.5, 5}}),
          {{{1.5, 20.5, 0}, START}, {{24.5, -27, 0}, PAYLOAD}, {{-16, -30.5, 0}, GOAL}}};
}

/// An hourglass: the payload has to stop swinging before it goes down the neck.
CMSheditLevelDef sheditlevel_level006() {
  return {"Narrow!", "",
          Ring({{-11, 10}, {-9, 16.5}, {-3, 19.5}, {4, 19.5}, {9, 16}, {10.5, 9.5}, {8.5, 3}, {3.5, -0.5}, {4.5, -7},
                {2, -16.5}, {6, -20.5}, {6.5, -27}, {2.5, -31}, {-3, -31.885965}, {-8.5, -29}, {-10, -23}, {-8, -19},
                {-4.5, -16}, {-2, -7}, {-3, -0.5}, {-9, 3}}),
          {{{-4.5, 10, 0}, START}, {{4, 9.5, 0}, PAYLOAD}, {{-2, -24, 0}, GOAL}}};
}

/// Down a staircase, and all the way up again with the load.
CMSheditLevelDef sheditlevel_level010() {
  return {"Diagonality 1", "",
          Ring({{-30.5, 3}, {-28.5, 8.5}, {-24, 10}, {-18, 10}, {-13, 9.5}, {-9, 3.5}, {-2, 3.5}, {2, -1.5},
                {9, -1.5}, {13, -6.5}, {20, -6.5}, {26.5, -9}, {29, -15}, {27, -20.5}, {22, -22}, {15, -21.5},
                {11, -15}, {4, -15}, {0, -10}, {-7, -10}, {-11, -5}, {-18, -5}, {-24, -4.5}, {-28.5, -2.5}}),
          {{{-18.786394, 3.002381, 0}, START}, {{22.5, -15, 0}, PAYLOAD}, {{-24.647959, 2.5, 0}, GOAL}}};
}

/// Round the rim of an ear, in past a barb, and round a hairpin into the lobe.
CMSheditLevelDef sheditlevel_level011() {
  constexpr Vec2 kHairpin{-3.015822, -26.507383};
  Walls walls = Ring({{-27.5, 8}, {-24, 18}, {-15, 24}, {-3, 25.5}, {10, 24}, {21, 18.5}, {28.5, 9}, {31.5, -3},
                      {30, -14}, {25.5, -22}, {18, -25}, {9, -26.5}, kHairpin, {6, -29}, {15, -29.5}, {18.5, -34},
                      {17.5, -41}, {12, -46}, {3, -47.5}, {-6, -44}, {-11.5, -37.5}, {-13.5, -29}, {-12, -21},
                      {-7, -16}, {0, -14}, {8, -12}, {15, -6}, {18, 2}, {12, 9.5}, {1, 10}, {-11, 5}, {-22, 2.5}});
  AddFreeWalls(walls, {kHairpin, {5.5, -23}});
  return {"Twisty Ear", "", walls, {{{-8, 15, 0}, START}, {{18.5, -15.5, 0}, PAYLOAD}, {{8.5, -36.5, 0}, GOAL}}};
}

/// Two zigzags that meet at the payload. The flight may start at either end.
CMSheditLevelDef sheditlevel_level012() {
  return {"Crookedness", "",
          Ring({{-28.5, 26}, {-25.5, 34}, {-17, 36}, {-10, 34.5}, {3.5, 40}, {6.5, 22.5}, {22.5, 28.5}, {28, 11},
                {36, 8}, {40, 0}, {37.5, -7}, {32.5, -10}, {31, -28}, {15.5, -21}, {18, -43.5}, {2, -36},
                {1.5, -55}, {-11, -48.5}, {-18, -50}, {-25, -47}, {-27, -40}, {-24, -33.5}, {-17, -31.5},
                {-11.5, -34}, {-8, -40}, {-7.5, -21}, {7, -28}, {4, -5.5}, {22, -13.5}, {22.5, -8}, {19, -3.5},
                {19, 2.5}, {20, 5}, {16, 16}, {-1.5, 9}, {-4.5, 26.5}, {-8, 25}, {-11, 19}, {-18, 16.5},
                {-25.5, 19}}),
          {{{-16, 26, 0}, START | GOAL}, {{28.5, 0, 0}, PAYLOAD}, {{-16.5, -40, 0}, START | GOAL}}};
}

/// Three lanes, of which one holds the payload, and two bays, of which one holds the goal.
CMSheditLevelDef sheditlevel_level020() {
  constexpr Vec2 kBetweenBays{42.5, -0.5};
  Walls walls = Ring({{-46.5, -1}, {-44, 7.5}, {-31, 9}, {-24, 18}, {-9, 24}, {5, 38}, {18, 30}, {21, 14.5}, {37, 16},
                      {47, 14}, {50, 6}, kBetweenBays, {49.5, -7}, {47, -15}, {37, -17}, {24, -12}, {17, -24},
                      {3, -23.5}, {-2, -34}, {-12, -36}, {-21, -31}, {-23, -18}, {-32, -10}, {-44, -9}});
  const auto afterBay = std::ranges::find(walls, Vec3(kBetweenBays, 0), &CMLineSegment::b);
  walls.insert(afterBay, {{29.5, 0, 0}, Vec3(kBetweenBays, 0)});
  AddFreeWalls(walls, {{-18.5, 7}, {-3, 14}, {8.5, 12.5}, {17, 4}});
  AddFreeWalls(walls, {{-18, -9}, {-5, -15}, {12, -13.5}});
  return {"Choice man, choice!", "", walls,
          {{{-36.710747, -0.925309, 0}, START}, {{5.921977, 25.197905, 0}, PAYLOAD}, {{0, -0.5, 0}, PAYLOAD},
           {{-10.178398, -27.603706, 0}, PAYLOAD}, {{38.275066, 7.085062, 0}, GOAL},
           {{38.797527, -7.507899, 0}, GOAL}}};
}

// clang-format on

}  // namespace

const std::vector<CMSheditLevelDef>& AllLevels() {
  static const std::vector<CMSheditLevelDef> levels{
      sheditlevel_l2_small(), sheditlevel_level001(), sheditlevel_level001_forest(), sheditlevel_level002(),
      sheditlevel_level004(), sheditlevel_level005(), sheditlevel_level006(),        sheditlevel_level010(),
      sheditlevel_level011(), sheditlevel_level012(), sheditlevel_level020()};
  return levels;
}

}  // namespace skyhook::CMSheditLevelData
