/*
 * Generates a rescue level as a ribbon of straight pieces laid end to end. `Create` resets the
 * shared state, then alternates hills and sites; `AddOneSinPiece` appends a segment to `linesegs`,
 * moves `v2floor` to its end and makes a collider. Then `FabricateVisibleGeometry` sweeps a
 * cross-section along the segments into one mesh and grows `r_overall`, from which `AddBackdrop`
 * takes its size. So the order counts: colliders, mesh, backdrop.
 */
#include "testscenes/ribbon/level_maker_ribbon_of_ground.h"

#include <algorithm>

#include "cubby/cbm.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/collider.h"
#include "rescue/employees/level_colorizer_from_rescuee.h"
#include "rescue/employees/rescuee_factory.h"
#include "rescue/landing/ground_tags.h"
#include "rescue/state/flight_state.h"
#include "testscenes/ribbon/makeribbongroundoffsettable.h"

namespace skyhook {

namespace LevelMakerRibbonOfGround {
namespace {

using makeribbongroundoffsettable::v2_profile1;

constexpr int kLeastSites = 4;
constexpr int kLeastSiteWidth = 4;
constexpr int kPiecesAtEachEnd = 25;
constexpr int kEmployeesPerSite = 4;
constexpr float kEmployeeHeight = 0.5f;
constexpr float kStartHeight = 3;
/// Home's extent for each of its pieces, whatever `blockWidth` is.
constexpr float kHomeWidthPerPiece = 5;

// Radians of the sine for each piece.
constexpr float kSlowestPhaseStep = 0.1f;
constexpr float kFastestPhaseStep = 0.2f;

constexpr float kBoxOverlap = 0.5f;
constexpr float kBoxHeight = 1;
constexpr float kBoxDepth = 11;

constexpr int kRingSize = static_cast<int>(v2_profile1.size());
/// A ring leans by only this share of its segment's slope, so that the tall ends of neighbouring rings do not cross.
constexpr float kRingTiltShare = 0.2f;
// The texture's v at the two edges of the cross-section.
constexpr float kFrontV = 0.5f;
constexpr float kBackV = 2;

constexpr float farbackZ = v2_profile1.back().x;
constexpr float kBackdropGap = 0.2f;
constexpr float kPlaneSide = 10;

float sinAngle = 0;
/// At 0, the next piece draws a new step.
float rateOfSinAngle = 0;

float SlopeOf(Vec3 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

// The jitter goes into the result and not into `sinAngle`, so it does not add up. From 1.0, with a
// step of 0.15 and a jitter of -0.4, the result is 0.75, and the next piece starts from 1.15.
float NextPhase() {
  if (rateOfSinAngle == 0) rateOfSinAngle = Random::Float(kSlowestPhaseStep, kFastestPhaseStep);
  sinAngle += rateOfSinAngle;
  if (minAngularJitter >= maxAngularJitter) return sinAngle;
  const float sign = Random::Int(0, 2) == 0 ? -1 : 1;
  return sinAngle + sign * Random::Float(minAngularJitter, maxAngularJitter);
}

void AddHills(int pieces) {
  for (int i = 0; i < pieces; ++i) AddOneSinPiece(0);
  // The next piece draws a new step, which then holds until the next run of hills ends.
  rateOfSinAngle = 0;
}

// Must run before the site's pieces are added, while `v2floor` is still its left edge. With 4
// pieces of 5 the start is 2 * 5 = 10 along, in the middle.
void MarkHome(LevelColorizerFromRescuee& watcher) {
  STATE::SpaceTaxiHomeLeftX = v2floor.x;
  STATE::SpaceTaxiHomeRightX = v2floor.x + kHomeWidthPerPiece * STATE::landingSiteWidth;
  watcher.tripped = true;
  const int middlePiece = STATE::landingSiteWidth / 2;
  goStarts->CreateChild("").SetPosition(v2floor + Vec3(blockWidth * middlePiece, kStartHeight, 0));
}

void StrandEmployees(LevelColorizerFromRescuee& watcher) {
  const float siteWidth = blockWidth * STATE::landingSiteWidth;
  for (int i = 0; i < kEmployeesPerSite; ++i) {
    RescueeController& rescuee = RescueeFactory::Create();
    // Keeps one piece clear at both ends: from 5 to 15 on a site 20 wide. The limits below span
    // the whole site.
    const float along = Random::Float(blockWidth, siteWidth - blockWidth);
    rescuee.Object().SetPosition(v2floor + Vec3(along, kEmployeeHeight, RescueeFactory::RescueeNominalZ));
    rescuee.xLeftLimit = v2floor.x;
    rescuee.xRightLimit = v2floor.x + siteWidth;
    watcher.RescueesToMonitor.emplace_back(rescuee);
  }
}

void AddSite(bool isHome) {
  LevelColorizerFromRescuee& watcher = LevelColorizerFromRescuee::Create();
  if (isHome) {
    MarkHome(watcher);
  } else {
    StrandEmployees(watcher);
  }
  for (int i = 0; i < STATE::landingSiteWidth; ++i) AddOneSinPiece(1);
}

// Needs the final `r_overall`, so it has to follow the mesh. The plane is 10 wide at scale 1: a
// level 600 wide gives a scale of 60.
void AddBackdrop() {
  SceneObject& backdrop = CreatePrimitive(Primitive::Plane);
  backdrop.SetName("BackDrop");
  backdrop.SetParent(*goFixed);
  backdrop.SetLocalRotation(Euler(90, 180, 0));
  backdrop.SetPosition({r_overall.Center(), farbackZ + kBackdropGap});
  backdrop.SetLocalScale(Vec3(r_overall.width, 1, r_overall.height) / kPlaneSide);
  backdrop.RequireComponent<MeshRenderer>().SetSharedMaterial(
      Resources::Load<Material>("Textures/RibbonGround/backdrop_mtl"));
}

/// The way along the cross-section from its front edge to each of its points.
std::array<float, kRingSize> OutlineLengths() {
  std::array<float, kRingSize> lengths{};
  for (int k = 1; k < kRingSize; ++k) lengths[k] = lengths[k - 1] + Length(v2_profile1[k] - v2_profile1[k - 1]);
  return lengths;
}

/// Joins the mesh's last ring of vertices to the one before.
void JoinLastRings(Mesh& mesh) {
  const int lastRing = static_cast<int>(mesh.positions.size()) - kRingSize;
  // Stops one short of the ring's end, as a quad also uses the vertex after `current`. With rings
  // of 5 and 10 vertices, the first quad joins 0, 1, 5 and 6.
  for (int current = lastRing; current < lastRing + kRingSize - 1; ++current) {
    const int previous = current - kRingSize;
    mesh.indices.insert(mesh.indices.end(), {previous, previous + 1, current, current, previous + 1, current + 1});
  }
}

// Puts a ring at the start of each segment, so the last segment gets none at its end. u and v
// follow the distance covered, not the count of points: a point halfway along the outline gets v =
// 1.25.
Mesh Sweep(const std::vector<LineSeg>& segs) {
  const std::array<float, kRingSize> lengths = OutlineLengths();
  std::vector<float> vs;
  std::string listed;
  for (const float length : lengths) {
    vs.push_back(Lerp(kFrontV, kBackV, length / lengths.back()));
    listed += Format("{0:0.00}, ", vs.back());
  }
  Log::Info("{}", listed);

  Mesh mesh;
  float u = 0;
  for (const LineSeg& seg : segs) {
    const Quat tilt = Euler(0, 0, SlopeOf(seg.length) * kRingTiltShare);
    for (int k = 0; k < kRingSize; ++k) {
      mesh.positions.push_back(seg.origin + tilt * Vec3(0, v2_profile1[k].y, v2_profile1[k].x));
      mesh.uvs.emplace_back(u, vs[k]);
    }
    if (&seg != &segs.front()) JoinLastRings(mesh);
    u += Length(seg.length) / lengths.back();
  }
  mesh.RecalculateNormals();
  return mesh;
}

// Drops the references to the last level without destroying its objects. `LineSeg::_index` runs
// on.
void BeginLevel() {
  goRoot = SceneObject::Create("LevelMakerRibbonOfGround.Create()");
  goFixed = goRoot->CreateChild("Fixed");
  goStarts = goRoot->CreateChild("Starts");
  linesegs.clear();
  v2floor = kZero;
  r_overall = {};
  sinAngle = Random::Float(0, 2 * kPi);
  rateOfSinAngle = 0;
}

}  // namespace

SceneObject& Create() {
  CBM::CurrentLevelIdentifier().SetValue("LevelMakerRibbonOfGround");
  SetupDefaultValues();
  STATE::numLandingSites = std::max(STATE::numLandingSites, kLeastSites);
  STATE::landingSiteWidth = std::max(STATE::landingSiteWidth, kLeastSiteWidth);
  BeginLevel();

  // Home is always the first site. The draw for it is still made, so that a seed goes on giving the same level.
  Random::Int(0, STATE::numLandingSites);
  STATE::homeBaseLSNO = 0;

  AddHills(kPiecesAtEachEnd);
  for (int site = 0; site < STATE::numLandingSites; ++site) {
    AddSite(site == STATE::homeBaseLSNO);
    // The extra 1 keeps a hill piece between sites even at a minimum of 0.
    AddHills(Random::Int(minBlocksBetweenLandingBases, maxBlocksBetweenLandingBases) + 1);
  }
  AddHills(kPiecesAtEachEnd);

  FabricateVisibleGeometry(linesegs);
  AddBackdrop();
  return *goRoot;
}

void SetupDefaultValues() {
  STATE::numLandingSites = std::max(STATE::numLandingSites, 2);
  if (verticalPerturbance == 0) verticalPerturbance = 0.1f;
}

SceneObject& AddOneSinPiece(int landable) {
  const float phase = NextPhase();
  // Pieces keep the length `blockWidth` on any slope. With a sine of 1 and an angling of 1 the
  // slope is 45 degrees, and the piece advances 5 * 0.71 = 3.5.
  const Vec3 direction = landable == 1 ? kRight : Normalized(Vec3(baseRelativeAngling, std::sin(phase), 0));
  const LineSeg& seg = linesegs.emplace_back(v2floor, direction * blockWidth);
  v2floor = seg.End();

  SceneObject& piece = goFixed->CreateChild(Format("BoxCollider:{0}", seg.index));
  piece.SetLocalRotation(Euler(0, 0, SlopeOf(direction)));
  // Sinks the box by half its height along its own up axis, so that its top face lies on the
  // segment. The rotation has to be set first, as `Up()` depends on it.
  piece.SetPosition(seg.origin + seg.length / 2.0f - piece.Up() * (kBoxHeight / 2));
  piece.SetLocalScale({blockWidth + kBoxOverlap, kBoxHeight, kBoxDepth});
  piece.AddComponent<BoxCollider>();
  if (landable == 1) piece.SetTag(kLandableTag);
  return piece;
}

SceneObject& FabricateVisibleGeometry(std::vector<LineSeg>& segs) {
  // The copied length gives the last ring the same tilt as the one before. An empty list stays
  // empty and yields an empty mesh.
  if (!segs.empty()) segs.push_back(LineSeg(segs.back().End(), segs.back().length));
  const auto mesh = std::make_shared<Mesh>(Sweep(segs));
  std::ranges::for_each(mesh->positions, StretchOverallRect);

  SceneObject& chunk = goFixed->CreateChild("RibbonChunk");
  auto& renderer = chunk.AddComponent<MeshRenderer>();
  renderer.SetSharedMesh(mesh);
  renderer.SetSharedMaterial(Resources::Load<Material>("Textures/RibbonGround/ribbonground_mtl"));
  return chunk;
}

void StretchOverallRect(Vec3 point) {
  // A first point of (-2, 3) turns the empty rect at the origin into x -2, y 0, width 2, height 3.
  const Vec2 low = glm::min(r_overall.Position(), Vec2(point));
  const Vec2 high = glm::max(r_overall.Position() + r_overall.Size(), Vec2(point));
  r_overall = {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace LevelMakerRibbonOfGround

}  // namespace skyhook
