#include "engine/graphics/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace skyhook::Shapes {
namespace {

/// A bevel may eat this share of a size from each end, so that a sliver of the face is left.
constexpr float kMaxBevelShare = 0.49f;
/// Keeps the mitre of a needle-sharp corner from shooting off.
constexpr float kMinMitreCosine = 0.35f;

using Ring = std::vector<Vec3>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Puts the points of a closed outline into counter-clockwise order.
void MakeCounterClockwise(std::vector<Vec2>& outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

/// Adds the face without its repeated corners, unless nothing is left of it.
void AddFace(ShapeFaces& faces, ShapeFace face) {
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.size() > 1 && face.front() == face.back()) face.pop_back();
  if (face.size() >= 3) faces.push_back(std::move(face));
}

/// Adds a face of a convex solid around the origin, whichever way its corners run.
void AddOutward(ShapeFaces& faces, ShapeFace face) {
  if (glm::dot(AreaNormal(face), face.front()) < 0) std::ranges::reverse(face);
  AddFace(faces, std::move(face));
}

/// Joins each ring to the next by a band of faces.
ShapeFaces Skin(const std::vector<Ring>& rings) {
  ShapeFaces faces;
  for (size_t level = 0; level + 1 < rings.size(); ++level) {
    const Ring& lower = rings[level];
    const Ring& upper = rings[level + 1];
    for (size_t i = 0; i < lower.size(); ++i) {
      const size_t next = (i + 1) % lower.size();
      AddFace(faces, {lower[i], upper[i], upper[next], lower[next]});
    }
  }
  return faces;
}

ShapeFaces SkinAndCap(const std::vector<Ring>& rings) {
  ShapeFaces faces = Skin(rings);
  AddFace(faces, rings.front());
  AddFace(faces, ShapeFace(rings.back().rbegin(), rings.back().rend()));
  return faces;
}

/// Half a step round, so that a face and not an edge looks at the camera.
Ring Circle(float radius, float y, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    ring.emplace_back(radius * std::sin(angle), y, -radius * std::cos(angle));
  }
  return ring;
}

/// Adds the quarter circle that rises from `from` (in quarter turns: -1 is the south pole, 0 the equator).
void AddQuarterArc(std::vector<Vec2>& profile, float from, float radius, float y, int sides) {
  const int steps = std::max(1, (sides + 2) / 4);
  for (int i = 0; i <= steps; ++i) {
    const float quarters = from + static_cast<float>(i) / static_cast<float>(steps);
    const float angle = quarters * kPi / 2;
    const bool pole = std::abs(quarters) == 1;
    profile.emplace_back(pole ? 0 : radius * std::cos(angle), y + radius * std::sin(angle));
  }
}

ShapeFaces Scaled(ShapeFaces faces, Vec3 factor) {
  for (ShapeFace& face : faces) {
    for (Vec3& corner : face) corner *= factor;
  }
  return faces;
}

/// The counter-clockwise outline moved inwards by `inset` and laid at depth `z`, running clockwise.
Ring InsetRing(const std::vector<Vec2>& outline, float inset, float z) {
  const size_t count = outline.size();
  const auto inward = [&](size_t edge) {
    const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
    return Vec2(-along.y, along.x);
  };
  Ring ring;
  for (size_t i = count; i-- > 0;) {
    const Vec2 mitre = Normalized(inward(i + count - 1) + inward(i));
    ring.emplace_back(outline[i] + mitre * inset / std::max(glm::dot(mitre, inward(i)), kMinMitreCosine), z);
  }
  return ring;
}

/// Cuts a clockwise outline into triangles by clipping its ears; returns three indices for each.
std::vector<size_t> Triangulate(const Ring& outline) {
  std::vector<size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto corner = [&](size_t place) { return Vec2(outline[left[place % left.size()]]); };
  const auto isEar = [&](size_t first) {
    const Vec2 a = corner(first), b = corner(first + 1), c = corner(first + 2);
    return Cross(b - a, c - a) <= 0 && std::ranges::none_of(left, [&](size_t index) {
             const Vec2 p(outline[index]);
             return p != a && p != b && p != c && Cross(b - a, p - a) < 0 && Cross(c - b, p - b) < 0 &&
                    Cross(a - c, p - c) <= 0;
           });
  };
  std::vector<size_t> triangles;
  while (left.size() >= 3) {
    size_t first = 0;
    while (first < left.size() && !isEar(first)) ++first;
    if (first == left.size()) throw std::invalid_argument("the outline crosses itself");
    for (size_t i = 0; i < 3; ++i) triangles.push_back(left[(first + i) % left.size()]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>((first + 1) % left.size()));
  }
  return triangles;
}

}  // namespace

Vec3 AreaNormal(const ShapeFace& face) {
  Vec3 sum(0);
  for (size_t i = 2; i < face.size(); ++i) sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  return sum;
}

ShapeFaces Quad(Vec2 size) { return Scaled({{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}}, Vec3(size / 2.0f, 1)); }

ShapeFaces Box(Vec3 size, float bevel) {
  const Vec3 outer = size / 2.0f;
  const Vec3 inner = outer - std::min(bevel, kMaxBevelShare * std::min({size.x, size.y, size.z}));
  // The bevel splits each of the box's corners into three, one on the face of each axis.
  const auto corner = [&](Vec3 signs, int faceAxis) {
    Vec3 point = inner;
    point[faceAxis] = outer[faceAxis];
    return point * signs;
  };
  ShapeFaces faces;
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    const auto signs = [&](float alongA, float alongB, float alongC) {
      Vec3 result(alongC);
      result[a] = alongA;
      result[b] = alongB;
      return result;
    };
    for (const float sa : {-1.0f, 1.0f}) {
      AddOutward(faces, {corner(signs(sa, -1, -1), a), corner(signs(sa, -1, 1), a), corner(signs(sa, 1, 1), a),
                         corner(signs(sa, 1, -1), a)});
      for (const float sb : {-1.0f, 1.0f}) {
        const Vec3 from = signs(sa, sb, -1), to = signs(sa, sb, 1);
        AddOutward(faces, {corner(from, a), corner(to, a), corner(to, b), corner(from, b)});
        if (a != 0) continue;
        for (const Vec3 end : {from, to}) AddOutward(faces, {corner(end, 0), corner(end, 1), corner(end, 2)});
      }
    }
  }
  return faces;
}

ShapeFaces Sphere(Vec3 size, int sides) { return Scaled(Capsule(1, 1, sides), size); }

ShapeFaces Dome(Vec3 size, int sides) {
  std::vector<Vec2> profile;
  AddQuarterArc(profile, 0, 1, 0, sides);
  return Scaled(Lathe(std::move(profile), sides), {size.x / 2, size.y, size.z / 2});
}

ShapeFaces Capsule(float diameter, float height, int sides) {
  const float waist = std::max(0.0f, height - diameter) / 2;
  std::vector<Vec2> profile;
  AddQuarterArc(profile, -1, diameter / 2, -waist, sides);
  AddQuarterArc(profile, 0, diameter / 2, waist, sides);
  return Lathe(std::move(profile), sides);
}

ShapeFaces Cylinder(float bottomDiameter, float topDiameter, float height, float bevel, int sides) {
  const Vec2 bottom(bottomDiameter / 2, -height / 2);
  const Vec2 top(topDiameter / 2, height / 2);
  const auto cut = [&](Vec2 rim) { return std::min({bevel, rim.x, kMaxBevelShare * height}); };
  const Vec2 slope = glm::normalize(top - bottom);
  return Lathe(
      {bottom - Vec2(cut(bottom), 0), bottom + slope * cut(bottom), top - slope * cut(top), top - Vec2(cut(top), 0)},
      sides);
}

ShapeFaces Torus(float diameter, float thickness, int sides) {
  constexpr int kTubeSides = 6;
  std::vector<Vec2> profile;
  for (const Vec3& point : Circle(thickness / 2, 0, kTubeSides)) profile.emplace_back(diameter / 2 + point.z, point.x);
  profile.push_back(profile.front());
  return Lathe(std::move(profile), sides);
}

ShapeFaces Lathe(std::vector<Vec2> profile, int sides) {
  if (profile.front() != profile.back()) {
    profile.insert(profile.begin(), Vec2(0, profile.front().y));
    profile.emplace_back(0, profile.back().y);
  }
  MakeCounterClockwise(profile);
  std::vector<Ring> rings;
  for (const Vec2& point : profile) rings.push_back(Circle(point.x, point.y, sides));
  return Skin(rings);
}

ShapeFaces Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.front() == outline.back()) outline.pop_back();
  MakeCounterClockwise(outline);
  const float end = depth / 2;
  const float cut = std::min(bevel, kMaxBevelShare * depth);
  const std::vector<Ring> rings = {InsetRing(outline, cut, -end), InsetRing(outline, 0, cut - end),
                                   InsetRing(outline, 0, end - cut), InsetRing(outline, cut, end)};
  ShapeFaces faces = Skin(rings);
  const Ring& front = rings.front();
  const Ring& back = rings.back();
  const std::vector<size_t> cap = Triangulate(rings[1]);
  for (size_t i = 0; i < cap.size(); i += 3) {
    AddFace(faces, {front[cap[i]], front[cap[i + 1]], front[cap[i + 2]]});
    AddFace(faces, {back[cap[i + 2]], back[cap[i + 1]], back[cap[i]]});
  }
  return faces;
}

ShapeFaces Rod(std::span<const Vec3> points, float startWidth, float endWidth, int sides) {
  const size_t last = points.size() - 1;
  const auto direction = [&](size_t segment) { return glm::normalize(points[segment + 1] - points[segment]); };
  std::vector<Ring> rings;
  // Each ring's frame is the one before it turned the shortest way, so that the tube does not twist.
  Quat frame = kNoRotation;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 after = direction(std::min(i, last - 1));
    const Vec3 sum = direction(i == 0 ? 0 : i - 1) + after;
    const Vec3 axis = sum == Vec3(0) ? after : glm::normalize(sum);
    frame = Quat(frame * kUp, axis) * frame;
    const float width = glm::mix(startWidth, endWidth, static_cast<float>(i) / static_cast<float>(last));
    Ring& ring = rings.emplace_back(Circle(width / 2, 0, sides));
    for (Vec3& corner : ring) corner = points[i] + frame * corner;
  }
  return SkinAndCap(rings);
}

}  // namespace skyhook::Shapes
