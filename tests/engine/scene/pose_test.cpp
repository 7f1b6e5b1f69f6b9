/*
 * Checks how the world and local poses of objects follow from their parents, and how motion made
 * in physics steps looks from frame to frame. Steps come 50 times a second and frames 60 times, so
 * some frames have no step, and the shown position has to be evened out without blurring jumps
 * made by other code.
 */
#include "engine/scene/component.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using PoseTest = GameTest;

/// Moves to the right at 50 units a second, in steps.
class Stepper : public Component {
  void OnPhysicsStep() override { Object().Move(kRight); }
};

TEST_F(PoseTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& child = parent.CreateChild("child");
  child.SetLocalPosition(kRight);
  EXPECT_THAT(child.Position(), IsNear(kRight));
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler(0, 0, 90));
  parent.SetLocalScale(Vec3(2));
  // Scaled by 2, the child's (1, 0, 0) becomes (2, 0, 0); the quarter turn makes it (0, 2, 0), and
  // the parent's position adds (10, 0, 0).
  EXPECT_THAT(child.Position(), IsNear({10, 2, 0}));
  EXPECT_THROW(parent.SetParent(child), std::logic_error);

  child.SetParent(nullptr);
  EXPECT_THAT(child.LocalPosition(), IsNear({10, 2, 0}));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
  EXPECT_NEAR(child.EulerAngles().z, 90, 0.001f);
}

TEST_F(PoseTest, SteppedMotionIsEvenFromFrameToFrameEvenWhenFrameCodePinsAnotherAxis) {
  SceneObject& craft = SceneObject::Create("craft");
  craft.AddComponent<Stepper>();
  RunFrames(2);
  for (int frame = 0; frame < 30; ++frame) {
    const float x = craft.Position().x;
    craft.SetPosition({x, 0, frame});
    RunFrames();
    EXPECT_THAT(craft.Position(), IsNear({x + 50.0f / 60, 0, frame}, 0.001f));
  }
}

TEST_F(PoseTest, AJumpOutsideAStepIsNotSmoothed) {
  SceneObject& craft = SceneObject::Create("craft");
  craft.AddComponent<Stepper>();
  for (int frame = 0; frame < 12; ++frame) {
    // A step adds at most 1 unit, so x must end between 1000 * frame and 1 more. Smoothing across
    // the jump would leave it far behind.
    craft.SetPosition({1000 * frame, 0, 0});
    RunFrames();
    EXPECT_NEAR(craft.Position().x, 1000 * frame + 0.5f, 0.501f);
  }
}

}  // namespace
}  // namespace skyhook
