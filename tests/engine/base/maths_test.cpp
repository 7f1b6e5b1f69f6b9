/*
 * Pins down the conventions of the maths helpers: the order and direction of turns, how angles
 * read back, what a curve gives between and beyond its keys, and how seeded random numbers repeat.
 */
#include "engine/base/maths.h"

#include <set>

#include "engine/base/keyed.h"
#include "engine/base/random.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

TEST(MathsTest, EulerTurnsAboutZThenXThenY) {
  EXPECT_THAT(Euler(0, 0, 90) * kRight, IsNear(kUp));
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
  // Z takes right to up, then X takes up to forward, then Y takes forward back to right; another
  // order ends elsewhere.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 90) * kRight, IsNear(kForward));
}

TEST(MathsTest, AnglesReadBackWithinAFullTurn) {
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 200, -30}, {10, 200, 330}}, {{0, 0, 180}, {0, 0, 180}}, {{90, 40, 0}, {90, 40, 0}}, {{0, 0, 360}, kZero}};
  for (const auto& [angles, expected] : cases) EXPECT_THAT(EulerAngles(Euler(angles)), IsNear(expected, 0.01f));
  // The short way from 350 to 10 is 20 upwards, so halfway is 360, not wrapped to 0.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

TEST(MathsTest, LookRotationCopesWithLookingStraightUp) {
  for (Vec3 direction : {Vec3(1, 2, 3), kUp, kDown}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
  }
  EXPECT_THAT(LookRotation(kRight) * kUp, IsNear(kUp));
}

TEST(MathsTest, ACurveIsLevelBeyondItsKeys) {
  const Curve curve{{{0, 2}, {1, 4}, {3, 0}}};
  for (auto [time, value] : {std::pair{-1.0f, 2}, {0.5f, 3}, {2, 2}, {9, 0}})
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
}

TEST(RandomTest, WholeNumbersExcludeTheTopAndRepeatBySeed) {
  RandomGenerator first(7), twin(7), other(8);
  std::set<int> seen;
  int differences = 0;
  for (int i = 0; i < 200; ++i) {
    const int number = first.Int(-1, 2);
    seen.insert(number);
    EXPECT_EQ(twin.Int(-1, 2), number);
    differences += other.Int(-1, 2) != number;
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  // Two unrelated draws out of three numbers differ two times in three, about 133 of 200.
  EXPECT_GT(differences, 100);
}

}  // namespace
}  // namespace skyhook
