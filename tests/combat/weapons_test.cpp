/*
 * Drives the ship's weapons, the targets they hit and a gun base through simulated input and small
 * scenes, then looks at what is left in the scene. A test opens a scene, presses keys or waits,
 * lets frames run, and counts projectiles and bursts by searching the live objects, so a count
 * holds only for the moment it is taken. The gun base tests share these counts and add helpers
 * that place the gun and read its aim.
 */
#include "combat/combat_test.h"
#include "combat/targets/enemy_damage_taker.h"
#include "combat/targets/ground_crust_mission_item.h"
#include "combat/weapons/projectiles.h"
#include "engine/base/clock.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigidbody.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class WeaponsTest : public CombatTest {
 protected:
  static std::vector<Ballistic*> Projectiles() { return FindComponents<Ballistic>(); }
  static size_t Bursts() {
    return std::ranges::count(Scenes::AllObjects(), "20160201_bomb_poof_prefab", &SceneObject::Name);
  }
};

TEST_F(WeaponsTest, AShotLeavesOnReleaseAlongTheShipsAxisAndKeepsItsSpeed) {
  PlayOn("");
  Drive("down Space");
  Drive("down LeftControl");
  RunSeconds(1);
  EXPECT_THAT(Projectiles(), SizeIs(0));

  // Turned by 90 degrees about z, the ship's up axis points along -x and its underside along +x.
  // So the bullet gets -20 in x and the bomb 10, and both take over the ship's 8 in y.
  STATE::goPlayer->SetRotation(Euler(0, 0, 90));
  STATE::goPlayer->RequireComponent<Rigidbody>().SetVelocity({0, 8, 0});
  Drive("up Space");
  Drive("up LeftControl");
  RunFrames(2);
  ASSERT_THAT(Projectiles(), SizeIs(2));
  EXPECT_THAT(Projectiles()[0]->velocity, IsNear({-20, 8, 0}, 0.3f)) << "the bullet";
  RunSeconds(1);
  EXPECT_THAT(Projectiles()[1]->velocity, IsNear({10, 3, 0}, 0.3f)) << "the bomb";

  // Both shots are gone about 2.1 seconds after release, and running out of time leaves no burst.
  RunSeconds(1.1f);
  EXPECT_THAT(Projectiles(), SizeIs(0));
  EXPECT_EQ(Bursts(), 0);
}

TEST_F(WeaponsTest, NothingFiresInThePauseOrDuringAFault) {
  PlayOn("");
  Drive("tap Escape");
  Drive("tap Space");
  RunFrames(2);
  EXPECT_THAT(Projectiles(), SizeIs(0));
  Drive("tap Escape");
  RunSeconds(2.2f);

  STATE::SetWicWarning(true);
  Drive("tap Space");
  RunFrames(2);
  EXPECT_THAT(Projectiles(), SizeIs(0));
}

TEST_F(WeaponsTest, OnTelevisionTheButtonsFireAsTheyGoDown) {
  PlayOn("", "--flavour tv");
  // Neither button is let go, so two projectiles can only come from the presses.
  Drive("pad a 1");
  Drive("pad b 1");
  RunFrames(20);
  EXPECT_THAT(Projectiles(), SizeIs(2));
}

TEST_F(WeaponsTest, ABombPassesTriggersAndDestroysATargetThatSwitchesTheLevel) {
  PlayOn(R"(
- {name: Zone, position: [0, -8.5, 0], components: [BoxCollider: {size: [9, 1, 9], trigger: true}]}
- {name: Reward, active: false}
- {name: Shield}
- {name: Barrier}
- name: Target
  position: [0, -15, 0]
  components:
    - GroundCrustMissionItem:
        {Rubble: Prefabs/Combat/Rubble, EnableOnDeactivate: [/Reward], DisableOnDeactivate: [/Shield],
         DestroyOnDeactivate: [/Barrier]}
)");
  const Ref<SceneObject> shield = FindObject("Shield");
  const Ref<SceneObject> barrier = FindObject("Barrier");
  Drive("tap Space");
  RunSeconds(1);
  EXPECT_FALSE(FindObject("Target"));
  EXPECT_EQ(Score(), 100);
  EXPECT_EQ(Bursts(), 1);
  EXPECT_THAT(FindObject("Rubble")->Position(), IsNear({0, -15, 0}));
  EXPECT_TRUE(FindObject("Reward"));
  EXPECT_FALSE(shield->IsActive());
  EXPECT_FALSE(barrier);
}

TEST_F(WeaponsTest, FourBulletsEachFlashATargetForAFrameAndTheFifthDestroysIt) {
  PlayOn("- {name: Target, position: [0, 5, 0], components: [GroundCrustMissionItem]}");
  const Ref<MeshRenderer> look = FindObject("Target")->GetComponentInChildren<MeshRenderer>();
  int whiteFrames = 0;
  for (int shot = 0; shot < 5; ++shot) {
    ASSERT_TRUE(look) << shot;
    Drive("tap LeftControl");
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames();
      // The fifth hit destroys the renderer, so the handle is tested before the material is read.
      // Four hits with one white frame each give 4; flashes of two frames would give 8.
      whiteFrames += look && look->SharedMaterial()->Name() == "unlit_white";
    }
  }
  EXPECT_EQ(whiteFrames, 4);
  EXPECT_FALSE(look);
}

TEST_F(WeaponsTest, ATargetPaysWhatItsTopObjectIsWorthAndOnlyOnce) {
  AddData("Prize.object.yaml", "{components: [AwardScore], children: [{components: [AwardScore: {points: 7}]}]}");
  OpenScene("- {name: Target, components: [GroundCrustMissionItem: {Template: Prize}]}");
  auto& taker = *FindComponent<EnemyDamageTaker>();
  taker.Object().AddComponent<AwardScore>().points = 250;
  // Both blows land in the same frame, and only the first pays: 250 plus the 100 of the template's
  // own AwardScore makes 350, without the child's 7.
  taker.TakeDamage(10);
  taker.TakeDamage(10);
  EXPECT_EQ(Score(), 350);
}

class GunBaseTest : public WeaponsTest {
 protected:
  void Place(const std::string& fields, const std::string& others = "") {
    OpenScene("- {template: Prefabs/Combat/Bodies/GunBase, components: [GroundCrustGunBase1Controller: {" + fields +
              "}]}\n" + others);
  }

  // Turns the angle into a signed one, so 290 degrees reads as -70 and can be compared with the
  // limits of the arc.
  static float Aim() { return DeltaAngle(0, FindObject("pivot")->EulerAngles().z); }
};

TEST_F(GunBaseTest, StandsStillThroughAVolleyAndFiresAlongItsBarrel) {
  CBM::Combat::Gunbase1BulletCount().SetiValue(3);
  Place("");
  const float start = Clock::Time();
  RunUntil([] { return !Projectiles().empty(); });
  EXPECT_NEAR(Clock::Time() - start, 3.25f, 0.55f);

  const float aim = Aim();
  RunSeconds(1.65f);
  EXPECT_EQ(Aim(), aim);
  ASSERT_THAT(Projectiles(), SizeIs(3));
  for (const Ballistic* shot : Projectiles())
    EXPECT_THAT(shot->velocity, IsNear(Euler(0, 0, aim) * kUp * 10.0f, 0.01f));
  RunSeconds(0.3f);
  EXPECT_NE(Aim(), aim);
  EXPECT_NEAR(Aim(), aim, 16);

  RunSeconds(0.8f);
  EXPECT_THAT(Projectiles(), SizeIs(0));
  EXPECT_EQ(Bursts(), 0);
}

TEST_F(GunBaseTest, WithoutACountItSweepsItsWholeArcAndHoldsItsFire) {
  Place("BulletCount: null");
  std::vector<float> aims;
  for (int frame = 0; frame < 340; ++frame) {
    RunFrames();
    aims.push_back(Aim());
    ASSERT_THAT(Projectiles(), SizeIs(0));
  }
  EXPECT_NEAR(std::ranges::min(aims), -70, 1);
  EXPECT_NEAR(std::ranges::max(aims), 70, 1);
}

TEST_F(GunBaseTest, ShotsBurstOnTerrainAlone) {
  // A limit of 0 keeps the barrel upright. The shot passes the plain box at 10 and bursts near
  // 13.8, just short of the Terrain box centred on 15.
  Place("PivotLimit: 0", R"(
- {position: [0, 10, 0], components: [BoxCollider]}
- {position: [0, 15, 0], layer: Terrain, components: [BoxCollider]})");
  RunUntil([] { return Bursts() == 1; });
  EXPECT_NEAR(FindObject("20160201_bomb_poof_prefab")->Position().y, 13.8f, 0.3f);
  EXPECT_THAT(Projectiles(), SizeIs(0));
}

TEST_F(GunBaseTest, WithoutItsPartsItComplainsOnceAndStaysStill) {
  OpenScene("- {name: Stump, components: [GroundCrustGunBase1Controller]}");
  RunSeconds(5);
  // ElementsAre with one matcher also fails on a repeated error, so five seconds of frames may log
  // just one.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stump")));
}

}  // namespace
}  // namespace skyhook
