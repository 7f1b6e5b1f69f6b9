/*
 * Builds a random valley from left to right, following a plan chosen by difficulty. A wall leads
 * down to the first landing site, humps or mountains separate the sites, and a second wall leads
 * up again. `ValleyFloor` keeps a cursor that moves on as blocks are laid, so many steps depend on
 * being called before or after a block. One site is home and gets the ship's start; the others get
 * employees and a prop. The results go to STATE and `FloorPoints` as well as into the scene.
 */
#include "rescue/valley/level_maker_space_taxi.h"

#include <array>

#include "cubby/cbm.h"
#include "engine/base/chance.h"
#include "engine/scene/templates.h"
#include "framework/animators/texture_animators.h"
#include "rescue/employees/level_colorizer_from_rescuee.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/perils/qelm1.h"
#include "rescue/perils/soda_machine_detonator.h"
#include "rescue/state/flight_state.h"
#include "rescue/valley/trees.h"
#include "rescue/valley/valley_floor.h"

namespace skyhook {
namespace {

struct ValleyPlan {
  int sites;
  int blocksPerSite;
  int employeesPerSite;
  bool mountains;  ///< between the sites; otherwise a hump
  int riggedPercent;
};

/// By difficulty.
constexpr std::array<ValleyPlan, kDifficultyCount> kPlans{{
    {2, 6, 1, false, 0},
    {3, 4, 4, true, 5},
    {4, 4, 4, true, 25},
    {4, 4, 4, true, 67},
}};

/// Whole numbers from `low` up to but not including `high`.
struct Range {
  // `Range{2, 10}` yields 2 to 9.
  int low;
  int high;

  int Draw() const { return Random::Int(low, high); }
};

constexpr int kWallBlocks = 25;
constexpr Range kMountainSideBlocks{2, 10};

// Slopes, in degrees.
constexpr Range kWallSlope{20, 110};
constexpr Range kMountainSlope{10, 110};
constexpr Range kSummitSlope{-10, 10};
// The slopes mirror each other and add up to 0, so before variation a hump ends at the height
// where it began.
constexpr std::array kHumpSlopes{25, 70, 0, -70, -25};
constexpr Range kHumpVariation{-20, 20};

constexpr float kLargestGrassStep = 0.1f;
constexpr float kStartHeight = 3;
constexpr float kEmployeeHeight = 0.2f;

// Buildings stand behind the ship and trees in front of it.
constexpr float kPropDepth = 5;
constexpr float kPropScatter = 2;
constexpr Vec3 kSignOffset{-2.5f, 0, kPropDepth};
constexpr int kTreePercent = 50;
constexpr Vec2 kTreeScatter{1.5f, 0.5f};

constexpr float kBoundaryThickness = 10;

/// One build. A seed stands for a valley, so the order of the random draws must stay as it is.
class ValleyBuilder {
 public:
  ValleyBuilder(const ValleyPlan& plan, SceneObject& root)
      : plan_(plan), fixed_(root.CreateChild("Fixed")), starts_(root.CreateChild("Starts")), floor_(fixed_) {}

  void Build() {
    STATE::numLandingSites = plan_.sites;
    STATE::landingSiteWidth = plan_.blocksPerSite;
    // Drawn ahead of the first wall. Moving this draw, or the one for the home site, would change
    // every valley.
    firstSiteForSign_ = Random::Int(0, plan_.sites);
    AddWall(-1);
    // Has to be settled before the first `AddSite`, since `IsHome` reads it.
    STATE::homeBaseLSNO = Random::Int(0, plan_.sites);
    for (int site = 0; site < plan_.sites; ++site) {
      if (site > 0) plan_.mountains ? AddMountain() : AddHump();
      AddSite(site);
    }
    AddWall(1);
    // The walls are measured from the floor's extent, so all blocks must be down.
    AddBoundaries();
    LevelMakerSpaceTaxi::FloorPoints = floor_.Points();
  }

 private:
  static bool IsHome(int site) { return site == STATE::homeBaseLSNO; }

  /// Upwards for a `direction` of 1, downwards for -1.
  void AddWall(int direction) {
    // Slopes run from 20 to 109 degrees, so a block may lean past the vertical and overhang.
    for (int i = 0; i < kWallBlocks; ++i) floor_.AddRock(direction * kWallSlope.Draw());
  }

  void AddHump() {
    for (const int slope : kHumpSlopes) floor_.AddRock(slope + kHumpVariation.Draw());
  }

  void AddMountain() {
    const int blocksUp = kMountainSideBlocks.Draw();
    const int blocksDown = kMountainSideBlocks.Draw();
    // Runs through the summit at 0: 2 blocks up and 3 down make 6 blocks in all.
    for (int i = -blocksUp; i <= blocksDown; ++i) {
      // Drawn for the summit too, which then draws its own slope and ignores this one. Skipping
      // the draw would shift all later ones.
      const int slope = kMountainSlope.Draw();
      floor_.AddRock(i == 0 ? kSummitSlope.Draw() : (i < 0 ? slope : -slope));
    }
  }

  float SiteLength() const { return ValleyFloor::blockWidth * static_cast<float>(plan_.blocksPerSite); }

  void AddSite(int site) {
    auto& watcher = LevelColorizerFromRescuee::Create();
    if (IsHome(site)) {
      // The cursor is still at the site's left end, as no block has been laid yet.
      STATE::SpaceTaxiHomeLeftX = floor_.Cursor().x;
      STATE::SpaceTaxiHomeRightX = floor_.Cursor().x + SiteLength();
      watcher.tripped = true;
    } else {
      // Employees come before the blocks because `AddEmployee` takes the cursor for the start of
      // the site.
      for (int i = 0; i < plan_.employeesPerSite; ++i) watcher.RescueesToMonitor.emplace_back(AddEmployee());
    }

    for (int block = 0; block < plan_.blocksPerSite; ++block) {
      const bool isMiddle = block == plan_.blocksPerSite / 2;
      if (isMiddle && IsHome(site)) {
        // Set before the middle block is laid, so the start is above that block's left edge: with
        // 6 blocks, between blocks 2 and 3. Only the home site adds a start, so it is the first
        // child of "Starts", the one that `RandomizePlayerStartLocation` uses.
        starts_.CreateChild("LevelMakerSpaceTaxi-Start").SetPosition(floor_.Cursor() + kUp * kStartHeight);
      }
      watcher.BlocksToColorize.emplace_back(floor_.AddGrass());
      floor_.Step(PlusOrMinus(kLargestGrassStep));
      if (isMiddle) AddMiddleProp(site);
      if (PercentChance(kTreePercent)) AddTree(site, block);
    }
  }

  RescueeController& AddEmployee() {
    const Vec3 siteStart = floor_.Cursor();
    RescueeController& rescuee = RescueeFactory::Create();
    // Employees appear at least one block from either end but may roam the whole site. On 4 blocks
    // they start between 1 and 3 block widths along it. A site needs two blocks or more for this
    // range to hold.
    const float along = Random::Float(ValleyFloor::blockWidth, SiteLength() - ValleyFloor::blockWidth);
    rescuee.Object().SetPosition(siteStart + Vec3(along, kEmployeeHeight, RescueeFactory::RescueeNominalZ));
    rescuee.xLeftLimit = siteStart.x;
    rescuee.xRightLimit = siteStart.x + SiteLength();
    return rescuee;
  }

  // With 3 sites, home at 1 and `firstSiteForSign_` at 1, site 0 gets a soda machine, site 1 the
  // home building and site 2 the sign. If the last site is both home and the drawn one, the valley
  // has no sign.
  void AddMiddleProp(int site) {
    if (IsHome(site)) {
      AddBuilding("Prefabs/20141227_airport1_blinkingborder_prefab");
    } else if (site < firstSiteForSign_) {
      SceneObject& machine = AddBuilding("Prefabs/sodamachine2_standing_smoking");
      if (PercentChance(plan_.riggedPercent)) SodaMachineDetonator::Attach(machine);
    } else {
      qelm1::Create(floor_.PropAnchor() + kSignOffset).Object().SetParent(fixed_);
      // No site number reaches this value, so the remaining sites take the soda machine branch.
      firstSiteForSign_ = plan_.sites;  // There is only one sign.
    }
  }

  SceneObject& AddBuilding(std::string_view path) {
    return Place(Instantiate(path), {PlusOrMinus(kPropScatter), 0, kPropDepth});
  }

  void AddTree(int site, int block) {
    // Braces run the two draws from left to right, an order that the arguments of a plain function
    // call would not guarantee.
    Vec3 offset{PlusOrMinus(kTreeScatter.x), PlusOrMinus(kTreeScatter.y), -kPropDepth};
    // The two blocks that meet at the start have their trees at the far ends, where they do not hide the ship.
    const int middle = plan_.blocksPerSite / 2;
    // With 6 blocks the middle is 3, so the tree of block 2 moves to -1.5 and that of block 3 to
    // 1.5. The draw above is made even when its x is replaced, which keeps the sequence of draws
    // the same.
    if (IsHome(site) && block == middle - 1) offset.x = -kTreeScatter.x;
    if (IsHome(site) && block == middle) offset.x = kTreeScatter.x;
    Place(CreateRandomTree(), offset);
  }

  SceneObject& Place(SceneObject& prop, Vec3 offset) {
    prop.SetParent(fixed_);
    // The position is set after the parent, so joining `fixed_` cannot shift the prop.
    prop.SetPosition(floor_.PropAnchor() + offset);
    return prop;
  }

  /// The floor itself closes the valley below.
  void AddBoundaries() {
    const Rect extent = floor_.Extent();
    const Vec2 middle = extent.Center();
    // One thickness more on each side, so that the top wall and the side walls overlap at the
    // corners.
    const Vec2 outer = extent.Size() + 2 * kBoundaryThickness;
    const float half = kBoundaryThickness / 2;
    // The centre lies half a thickness outside: with the left edge at x = 0 it is at -5, and a
    // wall 10 thick ends at the edge.
    AddBoundary("Boundary-Left", {extent.x - half, middle.y}, {kBoundaryThickness, outer.y});
    AddBoundary("Boundary-Right", {extent.XMax() + half, middle.y}, {kBoundaryThickness, outer.y});
    AddBoundary("Boundary-Top", {middle.x, extent.YMax() + half}, {outer.x, kBoundaryThickness});
  }

  void AddBoundary(std::string name, Vec2 middle, Vec2 size) {
    SceneObject& wall = Instantiate("Prefabs/Cube", &fixed_);
    wall.SetName(std::move(name));
    wall.SetPosition({middle, 0});
    // Centred on z = 0 and as deep as it is thick, so a wall reaches to both sides of the plane z
    // = 0.
    wall.SetLocalScale({size, kBoundaryThickness});
    wall.AddComponent<PlasmaSwirling1>();
  }

  // Members are initialised in the order of these declarations, and `floor_` is built from
  // `fixed_`, so it must stay below it.
  const ValleyPlan& plan_;
  SceneObject& fixed_;
  SceneObject& starts_;
  ValleyFloor floor_;

  /// The sign goes to the first site from this one on that is not home. The others get a soda machine.
  int firstSiteForSign_ = 0;
};

}  // namespace

SceneObject& LevelMakerSpaceTaxi::Create() {
  CBM::CurrentLevelIdentifier().SetValue("LevelMakerSpaceTaxi");
  SceneObject& root = SceneObject::Create("LevelMakerSpaceTaxi.Create()");
  // `DifficultyIndex` clamps, so the lookup stays inside `kPlans`. The builder lasts for this line
  // only; what it made lives on under `root`.
  ValleyBuilder(kPlans[STATE::DifficultyIndex()], root).Build();
  // `STATE::goLevel` is not set here, though the search for "Starts" begins there.
  return root;
}

}  // namespace skyhook
