/*
 * Drops the rocket onto six places in levels of world 0, and checks that it is hit each time but
 * crashes only where the place is marked deadly.
 */
#include "criticalmass/cm_fixture.h"

namespace skyhook {
namespace {

TEST_F(CMAttemptTest, WhatLooksDeadlyInALevelIsAndTheRestIsNot) {
  struct Drop {
    std::string_view level;
    Vec3 from;
    bool deadly;
  };
  for (const Drop& drop : {Drop{"Vector 1", {-24, 6, 0}, true},
                           {"Vector 1", {-40, 1, 0}, false},
                           {"Underground 1-1", {17, -44, 0}, true},
                           {"Underground 1-1", {25, -43, 0}, false},
                           {"Tubular 1-1", {15, -18, 0}, true},
                           {"Tubular 1-1", {7, -19, 0}, false}}) {
    SCOPED_TRACE(fmt::format("{} at x = {}", drop.level, drop.from.x));
    OpenLevel(*this, LevelNamed(drop.level, 0), 0);
    Drive("tap Return");
    RunUntil([] { return Rocket().Enabled(); });
    Rocket().Object().SetPosition(drop.from);
    Throw({0, -5, 0});
    RunSeconds(1);
    // Without a hit the rocket would have missed its mark, and an empty outcome would prove
    // nothing about the harmless places.
    EXPECT_GT(CMGlobals::PlayerShipHitCount, 0);
    EXPECT_EQ(Outcome(), drop.deadly ? "PLAYER CRASHED!" : "");
  }
}

}  // namespace
}  // namespace skyhook
