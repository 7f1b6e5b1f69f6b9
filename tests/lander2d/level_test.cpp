/*
 * Checks the parts a level is made of: the generated columns and walls, the capture of bases,
 * checkpoints, survivable drops, speed-dependent drag and driven lines. Generate builds a level
 * from a base count, while Open sets up small scenes from inline text in which one component can
 * be watched alone. Signals are poked or counted directly where flying would add nothing to the
 * test. Gravity is switched off where a body has to keep the place or speed it was given.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "lander2d/fate/checkpoints.h"
#include "lander2d/lander2d_test.h"
#include "lander2d/level/lander2d_simple_base.h"

namespace skyhook {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class LevelTest : public Lander2DTest {
 protected:
  // The count is written before the scene is loaded, since the level is built from it during the
  // load.
  void Generate(int baseCount) {
    Cells::ProcGen::BaseCount().SetiValue(baseCount);
    Drive("load Lander2D_AntColony1");
  }

  // The running number gives each fixture a scene name of its own, even when one test opens many
  // in a row.
  void Open(const std::string& yaml) { OpenScene(yaml, fmt::format("fixture{}", ++scenes_)); }

  // Keeps the generator's children named Cube. The left wall comes first and the right one second,
  // which the tests rely on when they index the result.
  static std::vector<SceneObject*> Walls() {
    std::vector<SceneObject*> walls = FindObject("Generator")->Children();
    std::erase_if(walls, [](const SceneObject* object) { return object->Name() != "Cube"; });
    return walls;
  }

 private:
  int scenes_ = 0;
};

TEST_F(LevelTest, ColumnsPadsAndWallsKeepTheirBounds) {
  constexpr int kColumns = 60;
  // A level has one column more than bases, so 59 bases make 60 columns. The first one is the
  // start and carries no base.
  Generate(kColumns - 1);
  Vec3 previous = kZero;
  float previousWidth = 0;
  float lowest = 0;
  float highest = 0;
  for (int i = 0; i < kColumns; ++i) {
    SceneObject& column = *FindObject(fmt::format("Base {} of {}", i + 1, kColumns));
    const Vec3 top = column.Position();
    const float width = column.Child(0).LocalScale().x;
    EXPECT_THAT(width, AllOf(Ge(6), Le(10)));
    const auto* base = column.GetComponentInChildren<Lander2DSimpleBase>();
    ASSERT_EQ(base != nullptr, i > 0);
    if (base) {
      // The next column stands the previous width and another 6 to 10 further on: after one 8
      // wide, that is 14 to 18 from middle to middle.
      EXPECT_THAT(top.x - previous.x - previousWidth, AllOf(Ge(6), Le(10)));
      EXPECT_THAT(std::abs(top.y - previous.y), AllOf(Ge(2), Le(5)));
      // The 2 is half a pad, so the whole pad must lie on the column. On a column 6 wide the pad's
      // middle may be at most 1 off centre.
      EXPECT_LE(std::abs(base->GetPosition().x - top.x) + 2, width / 2);
    }
    previous = top;
    previousWidth = width;
    lowest = std::min(lowest, top.y);
    highest = std::max(highest, top.y);
  }
  EXPECT_THAT(Walls().at(1)->Position(), IsNear({previous.x + previousWidth + 12, (lowest + highest) / 2, 0}, 0.01f));
  EXPECT_NEAR(Walls().at(0)->LocalScale().y, highest - lowest + 50, 0.01f);
  EXPECT_THAT(Cells::YKillPlane().fValue(), AllOf(Ge(lowest - 25), Le(lowest - 10)));

  // A base count of -1 leaves no column at all and so no spawn point. The walls remain, 12 to
  // either side, which makes the 24.
  Generate(-1);
  EXPECT_FALSE(FindObject("Lander2DSpawnPoint"));
  EXPECT_EQ(Walls().at(1)->Position().x - Walls().at(0)->Position().x, 24);
}

TEST_F(LevelTest, TheLastCaptureCompletesTheLevelASecondLater) {
  Generate(3);
  const auto completions = Count(Cells::SignalLevelCompleted());
  const std::vector<Lander2DSimpleBase*> bases = FindComponents<Lander2DSimpleBase>();
  // Base 0 is captured twice, so there are three calls for three bases. A level that counted calls
  // instead of captured bases would end here with base 1 still open.
  for (const int index : {2, 0, 0}) bases[index]->CaptureThyself();
  RunSeconds(2);
  EXPECT_EQ(*completions, 0);
  EXPECT_EQ(FindComponents<Lander2DCheckpointMarker>().size(), 3);
  EXPECT_EQ(bases[0]->GetComponent<MeshRenderer>()->SharedMaterial()->Name(), "captured");
  EXPECT_FALSE(bases[0]->GetVisible());
  EXPECT_TRUE(bases[1]->GetVisible());

  bases[1]->CaptureThyself();
  // The signal must not come at once, and after the further two seconds it must have come exactly
  // once.
  RunSeconds(0.9f);
  EXPECT_EQ(*completions, 0);
  RunSeconds(2);
  EXPECT_EQ(*completions, 1);
}

TEST_F(LevelTest, ABaseWantsItsWeightWithoutABreakAndTheFlagShowsHowFarItIs) {
  Open(R"(
- template: Lander2D/Prefabs/BaseColumn
- {name: Load, position: [0, 0.7, 0], components: [Rigidbody2D, BoxCollider2D]}
)");
  const Lander2DSimpleBase& base = *FindComponent<Lander2DSimpleBase>();
  const SceneObject& pennant = *FindObject("Pennant");
  const auto look = [&] { return pennant.GetComponent<MeshRenderer>()->SharedMaterial()->Name(); };
  const auto captures = Count(Cells::Audio::Signal_Captured());
  // The load rests on the pad without a Lander2DColliderWeight, and mere contact must not start a
  // capture.
  RunSeconds(2);
  EXPECT_EQ(look(), "uncaptured");

  auto& weight = FindObject("Load")->AddComponent<Lander2DColliderWeight>();
  weight.Weight = 2;
  RunSeconds(0.8f);
  EXPECT_EQ(look(), "capturing");
  // Three frames at weight 1 break the capture. The two spells of 0.8 seconds make 1.6 together,
  // but the count starts anew after the break, so the base is still free.
  weight.Weight = 1;
  RunFrames(3);
  weight.Weight = 2;
  RunSeconds(0.8f);
  EXPECT_FALSE(base.Captured());

  RunSeconds(2);
  EXPECT_EQ(*captures, 1);
  EXPECT_EQ(look(), "captured");
  EXPECT_THAT(pennant.Position(), IsNear(FindObject("Head")->Position()));
  EXPECT_TRUE(FindObject("Checkpoint"));
  EXPECT_FALSE(FindObject("Uncaptured"));
}

TEST_F(LevelTest, TheLatestCheckpointIsTheLastThatAUserEntered) {
  Physics2D::SetGravity(Vec2(0));
  // The stranger overlaps B from the start but is no checkpoint user, so it must not count. The
  // user's collider sits two levels below its body, which tests that the user is found from a
  // nested collider.
  Open(R"(
- {name: A, template: Lander2D/Prefabs/Checkpoint, position: [10, 0, 0]}
- {name: B, template: Lander2D/Prefabs/Checkpoint, position: [20, 0, 0]}
- {name: Stranger, position: [20, 0, 0], components: [Rigidbody2D, CircleCollider2D]}
- {name: User, components: [Rigidbody2D, Lander2DCheckpointUser], children: [{children: [{components: [CircleCollider2D]}]}]}
)");
  RunFrames(3);
  EXPECT_FALSE(Lander2DCheckpointManager::HaveReachedAnyCheckpoints());
  // Going back to A after B must make A the latest again, so the order of entry decides and not
  // the first visit.
  for (const char* name : {"A", "B", "A"}) {
    FindObject("User")->SetPosition(FindObject(name)->Position() + kLeft * 1.5f);
    RunFrames(4);
    EXPECT_EQ(Lander2DCheckpointManager::Instance().GetLatestCheckpoint(), FindObject(name));
  }
  // Destroying the latest checkpoint leaves none reached. The manager does not fall back on B,
  // although B was entered earlier.
  Destroy(*FindObject("A"));
  RunFrames();
  EXPECT_FALSE(Lander2DCheckpointManager::HaveReachedAnyCheckpoints());
}

// Otherwise one death would lead to the next for ever.
TEST_F(LevelTest, TheDropFromACheckpointIsSurvivedWhereverThePadLiesAndTwiceThatIsNot) {
  const auto deaths = Count(Cells::SignalDeathOfLander());
  const auto drop = [&](float height, float padX) {
    // Doubled braces are literal braces to the formatter, and the two single pairs take the pad's
    // x and then the drop height.
    Open(fmt::format(R"(
- {{template: Lander2D/Prefabs/Column}}
- {{position: [{}, 0, 0], components: [BoxCollider2D: {{size: [4, 0.4]}}]}}
- {{template: Lander2D/Prefabs/Intern, position: [0, {}, 0], components: [Lander2DTouchKillsPlayer]}}
)",
                     padX, height));
    RunSeconds(2.5f);
    // Reads the count and sets it back to zero in one step, so a death in one drop is not charged
    // to the next.
    return std::exchange(*deaths, 0) > 0;
  };
  for (const auto type : {Lander2DControlType::BUTTONS, Lander2DControlType::ANALOG}) {
    Choose(type);
    for (const auto feedback : {0, 1, 2}) {
      Cells::FeedbackType().SetiValue(feedback);
      // The pad is 4 wide, so at 2.0 its edge lies right under the middle of the lander, where it
      // might tip. At 50 the pad is out of reach and the column alone catches the lander.
      for (const float padX : {0.0f, 0.9f, 1.05f, 1.15f, 2.0f, 2.9f, 3.0f, 50.0f}) {
        EXPECT_FALSE(drop(4, padX)) << NameOf(type) << feedback << " pad at " << padX;
      }
    }
  }
  // Twice the respawn height of 4 must kill, which shows that the drops above could have failed.
  EXPECT_TRUE(drop(8, 0));
}

TEST_F(LevelTest, AnExploderWithoutTemplatesOnlyWarns) {
  Open("- components: [Lander2DPlayerExploder]");
  Cells::SignalDeathOfLander().Poke();
  EXPECT_EQ(TakeWarnings().size(), 1);
}

TEST_F(LevelTest, TheDragEasesAwayWithSpeed) {
  Physics2D::SetGravity(Vec2(0));
  Open(R"(
- {name: Lead, components: [Rigidbody2D]}
- components:
    - Rigidbody2D
    - Lander2DRB2DSpeedToDragController: {ControllingRigidbody: /Lead, ControlledRigidbodies: [.], DragMultiplier: 2}
)");
  const std::vector<Rigidbody2D*> bodies = FindComponents<Rigidbody2D>();
  // Drag is full up to speed 2, gone from 5 on, and follows a smooth step between. Speed 2.75 is a
  // quarter of the way: 3 * 0.0625 - 2 * 0.015625 = 0.15625, and 2 * (1 - 0.15625) = 1.6875.
  for (const auto& [speed, drag] : {std::pair{0.0f, 2.0f}, {2, 2}, {2.75f, 1.6875f}, {3.5f, 1}, {5, 0}, {9, 0}}) {
    bodies[0]->SetVelocity({speed, 0});
    RunFrames(2);
    EXPECT_NEAR(bodies[1]->Drag(), drag, 1e-4f) << speed;
  }
}

TEST_F(LevelTest, ADrivenLineFollowsItsAnchors) {
  Open(R"(
- {name: Place, position: [1, 2, 3]}
- {name: Turn, position: [9, 9, 9], rotation: [0, 0, 90]}
- components:
    - LineRenderer: {worldSpace: false}
    - LineRendererDriver: {Entries: [{PositionAnchor: /Place, RotationAnchor: /Turn, LocalOffset: [2, 0, 0]}]}
)");
  // The place moves to (2, 2, 3). The offset (2, 0, 0) turned by 90 degrees about z becomes (0, 2,
  // 0), so the point is (2, 4, 3). The turning anchor's own position plays no part.
  FindObject("Place")->Move(kRight);
  RunFrames();
  const LineRenderer& line = *FindComponent<LineRenderer>();
  // The scene asks for local space, but the driver writes world positions and so has to switch the
  // line over.
  EXPECT_TRUE(line.worldSpace);
  EXPECT_THAT(line.points, testing::ElementsAre(IsNear({2, 4, 3})));
}

}  // namespace
}  // namespace skyhook
