/*
 * Checks grid steps in four and eight directions, and the way back from an offset to its
 * direction.
 */
#include "framework/geometry/v2i.h"

#include <gtest/gtest.h>

namespace skyhook {
namespace {

constexpr v2i kHere{4, 7};

TEST(V2iTest, DirectionsRunClockwiseFromUpAndLeadBackToThemselves) {
  // Up lowers j, so 7 - 2 = 5. Direction 5 below wraps round to 1, which is right.
  EXPECT_EQ(kHere.AtDir4(0, 2).ToString(), "[v2i: i=4, j=5]");
  EXPECT_EQ(kHere.AtDir4(5, 3), (v2i{7, 7}));
  for (int direction = 0; direction < 4; ++direction) {
    EXPECT_EQ(kHere.GetDir4To(kHere.AtDir4(direction, 3)), direction);
    // Even entries of the tables are straight steps and odd ones the diagonal that follows
    // clockwise.
    const v2i straight{v2i::xtable8[2 * direction], v2i::ytable8[2 * direction]};
    const v2i diagonal{v2i::xtable8[2 * direction + 1], v2i::ytable8[2 * direction + 1]};
    EXPECT_EQ(kHere + straight, kHere.AtDir4(direction, 1));
    EXPECT_EQ(kHere + diagonal, kHere.AtDir4(direction, 1).AtDir4(direction + 1, 1));
    EXPECT_TRUE(kHere.EqualOrAdjacent(kHere + straight));
    EXPECT_FALSE(kHere.EqualOrAdjacent(kHere + diagonal));
  }
}

TEST(V2iTest, ATieGoesUpOrDown) {
  // Equal distances choose the vertical direction, and one more column tips the choice to the
  // side. No offset at all counts as up.
  EXPECT_EQ(kHere.GetDir4To(kHere + v2i{2, -2}), 0);
  EXPECT_EQ(kHere.GetDir4To(kHere + v2i{3, -2}), 1);
  EXPECT_EQ(kHere.GetDir4To(kHere + v2i{-2, 2}), 2);
  EXPECT_EQ(kHere.GetDir4To(kHere), 0);
}

}  // namespace
}  // namespace skyhook
