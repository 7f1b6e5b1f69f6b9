#include "combat/ground/ground_dressing.h"

#include "combat/ground/ground_crust_gizmo.h"
#include "combat/ground/ground_crust_realizer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/templates.h"

namespace skyhook {
namespace {

using Segment = GroundCrustGizmo::Segment;

constexpr float kHalfThickness = GroundCrustRealizer::kThickness / 2;

/// The bedrock starts just behind the slabs' near faces, so that those hide its edge.
constexpr Vec3 kBedrockOffset{0, 0, -GroundCrustRealizer::kDepth / 2 - 0.3f};
constexpr float kBedrockFacetSize = 4.5f;
constexpr float kBedrockSlope = 0.12f;

/// Far enough to leave the screen of a camera that has drawn back.
constexpr float kRockReach = 150;

/// The cosine of the steepest slope that props stand on.
constexpr float kGentleSlope = 0.85f;

/// How far a prop is sunk, so that it shows no gap on a slope.
constexpr float kPropFooting = 0.3f;

/// The middle of a chain that runs clockwise around its rock.
std::optional<Vec3> IslandCenter(const GroundCrustGizmo& chain) {
  if (!chain.Loop) return std::nullopt;
  Vec3 sum = kZero;
  float turning = 0;
  for (const Segment& segment : chain.Segments()) {
    sum += segment.from->Position();
    turning += Cross(segment.from->Position(), segment.to->Position()).z;
  }
  return turning < 0 ? std::optional(sum / static_cast<float>(chain.Object().ChildCount())) : std::nullopt;
}

/// The way into the rock from where two segments meet: down, up, or sideways at the end of a cave.
Vec3 IntoRock(const Segment& before, const Segment& after) {
  const bool floorBefore = before.Way().x >= 0;
  const bool floorAfter = after.Way().x >= 0;
  if (floorBefore != floorAfter) return floorBefore ? kRight : kLeft;
  return floorAfter ? kDown : kUp;
}

std::vector<RockFace::Rib> BedrockRibs(const GroundCrustGizmo& chain) {
  const std::vector<Segment> segments = chain.Segments();
  const std::optional<Vec3> center = IslandCenter(chain);
  std::vector<RockFace::Rib> ribs;
  const auto addRib = [&](Vec3 point, Vec3 inwards) {
    ribs.push_back({point + kBedrockOffset, center.value_or(point + inwards * kRockReach) + kBedrockOffset});
  };

  const Segment* before = chain.Loop ? &segments.back() : &segments.front();
  for (const Segment& segment : segments) {
    addRib(segment.from->Position(), IntoRock(*before, segment));
    const float facets = std::round(Length(segment.Way()) / kBedrockFacetSize);
    for (int i = 1; i < facets; ++i) {
      addRib(segment.from->Position() + segment.Way() * (i / facets), IntoRock(segment, segment));
    }
    before = &segment;
  }
  addRib(before->to->Position(), IntoRock(*before, *before));
  return ribs;
}

}  // namespace

void CrustBedrock::OnStart() {
  const auto& chain = RequireComponent<GroundCrustGizmo>();
  if (chain.Segments().empty()) return;
  RandomGenerator random;
  SceneObject& rock = SceneObject::Create("Bedrock");
  rock.AddComponent<MeshRenderer>().SetSharedMesh(
      RockFace::Build(BedrockRibs(chain), {colors, kBedrockFacetSize, kBedrockSlope}, random));
  // A child of the chain itself would count as one of its points.
  rock.SetParent(chain.GetChild(0));
}

void CrustScatter::Describe(Fields<CrustScatter>& fields) {
  fields.Add("props", &CrustScatter::props);
  fields.Add("hanging", &CrustScatter::hanging);
  fields.Add("spacing", &CrustScatter::spacing);
  fields.Add("depth", &CrustScatter::depth);
  fields.Add("scale", &CrustScatter::scale);
  fields.Add("seed", &CrustScatter::seed);
}

void CrustScatter::OnStart() {
  if (props.empty()) return;
  RandomGenerator random(seed);
  const auto draw = [&](Vec2 range) { return random.Float(range.x, range.y); };
  const Vec3 outwards = hanging ? kDown : kUp;

  for (const Segment& segment : RequireComponent<GroundCrustGizmo>().Segments()) {
    if (Dot(segment.Rotation() * kUp, outwards) < kGentleSlope) continue;
    const Vec3 start = segment.from->Position() + outwards * (kHalfThickness - kPropFooting);
    for (float along = draw(spacing) / 2; along < Length(segment.Way()); along += std::max(1.0f, draw(spacing))) {
      const SceneObject& original = *props[random.Int(0, static_cast<int>(props.size()))];
      const Vec3 position = start + Normalized(segment.Way()) * along + kForward * draw(depth);
      SceneObject& prop = Instantiate(original, position, Euler(0, random.Float(0, 360), hanging ? 180 : 0));
      prop.SetLocalScale(prop.LocalScale() * draw(scale));
      prop.SetParent(segment.from);
    }
  }
}

void DistantRidge::Describe(Fields<DistantRidge>& fields) {
  fields.Add("length", &DistantRidge::length);
  fields.Add("height", &DistantRidge::height);
  fields.Add("facetSize", &DistantRidge::facetSize);
  fields.Add("slope", &DistantRidge::slope);
  fields.Add("colors", &DistantRidge::colors);
  fields.Add("seed", &DistantRidge::seed);
}

void DistantRidge::OnStart() {
  RandomGenerator random(seed);
  std::vector<RockFace::Rib> ribs;
  float crest = height / 2;
  for (float x = 0; x < length; x += std::max(1.0f, facetSize) * random.Float(0.7f, 1.3f)) {
    // Each step goes most of the way to a new height, which gives both peaks and long shoulders.
    crest = Lerp(crest, random.Float(0, height), 0.7f);
    ribs.push_back({{x, crest, 0}, {x, -kRockReach, 0}});
  }
  Object().GetOrAddComponent<MeshRenderer>().SetSharedMesh(RockFace::Build(ribs, {colors, facetSize, slope}, random));
}

}  // namespace skyhook
