/*
 * Reads one entry of a model's list into a `ModelPart`, then supplies the faces of its shape and
 * the matrices that place its copies. `Read` comes first: it hands down the group's finish, takes
 * the entry's own fields and checks the ranges that the later steps rely on. `MakeFaces` reads the
 * shape's sizes or points, passes them to `Shapes` and roughens the result in the part's own
 * space. `Placements` works without the faces, and the caller puts the same piece at each matrix.
 */
#include "engine/graphics/model/model_part.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/random.h"

namespace skyhook {
namespace {

constexpr int kRoundSides = 12;
constexpr int kRodSides = 6;
constexpr int kMaxSides = 64;
// Limits `repeat` and `ring` separately, so a part may have 256 * 256 placements before mirroring
// doubles them.
constexpr int kMaxCopies = 256;
constexpr int kMaxSlot = 7;

// A new shape needs a branch in `ReadShape` as well as a name here, or it is built as a cylinder.
// "group" and "model" have none because `MakePiece` deals with them before it asks for faces.
constexpr std::array<std::string_view, 13> kShapeNames = {"box",  "sphere",  "dome",  "quad",  "cylinder",
                                                          "cone", "capsule", "torus", "lathe", "extrude",
                                                          "rod",  "group",   "model"};

template <class Size>
Size ReadSize(const DataNode& node) {
  const Size size = ReadValue<Size>(node);
  if (glm::any(glm::lessThanEqual(size, Size(0)))) node.Fail("sizes must be above 0");
  return size;
}

template <class Point>
std::vector<Point> ReadPoints(const DataNode& node, size_t atLeast) {
  auto points = ReadValue<std::vector<Point>>(node);
  if (points.size() < atLeast) node.Fail(fmt::format("{} needs at least {} points", node.Key(), atLeast));
  // `Shapes::Rod` normalizes the step from each point to the next, which must not be zero. Only
  // neighbours are compared, so a list may end on the point it began with, which `Shapes::Lathe`
  // takes as a closed profile.
  if (std::ranges::adjacent_find(points) != points.end()) node.Fail("a point is given twice in a row");
  return points;
}

/// A rod's points are all [x, y, z], or all [x, y] so that it can trace an outline.
std::vector<Vec3> ReadRodPoints(const DataNode& node) {
  const bool flat = !node.Items().empty() && node.Items()[0].Items().size() == 2;
  if (!flat) return ReadPoints<Vec3>(node, 2);
  std::vector<Vec3> points;
  for (const Vec2 point : ReadPoints<Vec2>(node, 2)) points.emplace_back(point, 0);
  return points;
}

/// [diameter, height], or [diameter, height, diameter at the top].
ShapeFaces ReadCone(const DataNode& node, float bevel, int sides) {
  const bool blunt = node.IsList() && node.Items().size() == 3;
  // The 0 for a pointed top is put in after `ReadSize`, which would reject it. [2, 3] becomes (2,
  // 3, 0): diameter 2, height 3, top diameter 0.
  const Vec3 size = blunt ? ReadSize<Vec3>(node) : Vec3(ReadSize<Vec2>(node), 0);
  return Shapes::Cylinder(size.x, size.z, size.y, bevel, sides);
}

ShapeFaces ReadShape(const DataNode& shape, const ModelPart& part) {
  const std::string& name = shape.Key();
  const int sides = part.sides.value_or(name == "rod" ? kRodSides : kRoundSides);
  if (name == "box") return Shapes::Box(ReadSize<Vec3>(shape), part.bevel);
  if (name == "sphere") return Shapes::Sphere(ReadSize<Vec3>(shape), sides);
  if (name == "dome") return Shapes::Dome(ReadSize<Vec3>(shape), sides);
  if (name == "quad") return Shapes::Quad(ReadSize<Vec2>(shape));
  if (name == "cone") return ReadCone(shape, part.bevel, sides);
  if (name == "lathe") return Shapes::Lathe(ReadPoints<Vec2>(shape, 2), sides);
  if (name == "extrude") return Shapes::Extrusion(ReadPoints<Vec2>(shape, 3), part.depth, part.bevel);
  if (name == "rod") return Shapes::Rod(ReadRodPoints(shape), part.width.x, part.width.y, sides);
  // The shapes left over all measure two sizes, a diameter first, and what is neither a capsule
  // nor a torus is a cylinder.
  const Vec2 size = ReadSize<Vec2>(shape);
  if (name == "capsule") return Shapes::Capsule(size.x, size.y, sides);
  if (name == "torus") return Shapes::Torus(size.x, size.y, sides);
  return Shapes::Cylinder(size.x, size.x, size.y, part.bevel, sides);
}

/// The push depends only on where the corner is, so the faces that share it stay joined.
Vec3 Pushed(Vec3 corner, float distance, int seed) {
  constexpr float kCellsPerUnit = 997;
  constexpr uint64_t kMixer = 0x9E3779B97F4A7C15;
  auto hash = static_cast<uint64_t>(seed);
  // Rounding to cells lets corners that differ by a tiny error usually share a hash: 1.0 and
  // 1.0001 both give 997. Multiplying after each axis makes the order of the coordinates count, so
  // (1, 2, 0) and (2, 1, 0) hash differently.
  for (int axis = 0; axis < 3; ++axis) hash = (hash + std::lround(corner[axis] * kCellsPerUnit)) * kMixer;
  return corner + RandomGenerator(hash).InsideUnitSphere() * distance;
}

/// A face does not stay flat when its corners are pushed about, so it is cut into triangles.
ShapeFaces Roughened(const ShapeFaces& faces, float distance, int seed) {
  ShapeFaces triangles;
  for (const ShapeFace& face : faces) {
    // Fans out from corner 0 and keeps the winding: four corners give the triangles 0-1-2 and
    // 0-2-3.
    for (size_t i = 2; i < face.size(); ++i) {
      ShapeFace& triangle = triangles.emplace_back(ShapeFace{face[0], face[i - 1], face[i]});
      for (Vec3& corner : triangle) corner = Pushed(corner, distance, seed);
    }
  }
  return triangles;
}

// Column 0, 1 or 2 of the identity matrix is the unit vector of x, y or z, so the order of
// `PartAxis` matters.
Vec3 Along(PartAxis axis) { return glm::mat3(1)[static_cast<int>(axis)]; }

/// Makes `count` placements of each one; `change(i)` tells how the i-th differs from it.
template <class Change>
void Multiply(std::vector<Mat4>& placements, int count, Change change) {
  // The count is taken before the list grows, so that copies are made of the originals and not of
  // other copies. A `count` of 1 adds nothing.
  const size_t originals = placements.size();
  for (int copy = 1; copy < count; ++copy) {
    for (size_t i = 0; i < originals; ++i) placements.push_back(change(static_cast<float>(copy)) * placements[i]);
  }
}

}  // namespace

void PartFinish::Describe(Fields<PartFinish>& fields) {
  fields.Add("color", &PartFinish::color);
  fields.Add("fade", &PartFinish::fade);
  fields.Add("shade", &PartFinish::shade);
  fields.Add("speckle", &PartFinish::speckle);
  fields.Add("glow", &PartFinish::glow);
  fields.Add("slot", &PartFinish::slot);
}

void ModelPart::Describe(Fields<ModelPart>& fields) {
  fields.Include(&ModelPart::finish);
  fields.Add("sides", &ModelPart::sides);
  fields.Add("bevel", &ModelPart::bevel);
  fields.Add("depth", &ModelPart::depth);
  fields.Add("width", &ModelPart::width);
  fields.Add("rough", &ModelPart::rough);
  fields.Add("seed", &ModelPart::seed);
  fields.Add("front", &ModelPart::front);
  fields.Add("at", &ModelPart::at);
  fields.Add("turn", &ModelPart::turn);
  fields.Add("scale", &ModelPart::scale);
  fields.Add("repeat", &ModelPart::repeat);
  fields.Add("step", &ModelPart::step);
  fields.Add("ring", &ModelPart::ring);
  fields.Add("around", &ModelPart::around);
  fields.Add("mirror", &ModelPart::mirror);
}

ModelPart ModelPart::Read(const DataNode& entry, const PartFinish& inherited) {
  const std::string shape = entry.Entries().empty() ? "" : entry.Entries().front().Key();
  if (std::ranges::count(kShapeNames, shape) == 0) {
    entry.Fail(fmt::format("a part starts with its shape, which is one of {}", fmt::join(kShapeNames, ", ")));
  }
  ModelPart part;
  // The inherited finish must be in place before the fields are read, so that the entry's own keys
  // override it.
  part.finish = inherited;
  FieldsOf(part).Read(FieldSource{entry}, shape);

  const auto check = [&](std::string_view field, int value, int low, int high) {
    if (value < low || value > high) entry.Fail(fmt::format("{} must be from {} to {}", field, low, high));
  };
  check("sides", part.sides.value_or(kRoundSides), 3, kMaxSides);
  check("repeat", part.repeat, 1, kMaxCopies);
  check("ring", part.ring, 1, kMaxCopies);
  check("slot", part.finish.slot, 0, kMaxSlot);
  // `Placements` turns each letter into an axis by subtracting 'x', which holds only for these
  // three. An empty string passes and mirrors nothing.
  if (part.mirror.find_first_not_of("xyz") != std::string::npos) entry.Fail("mirror takes the letters x, y and z");
  return part;
}

ShapeFaces ModelPart::MakeFaces(const DataNode& shape) const {
  try {
    const ShapeFaces faces = ReadShape(shape, *this);
    // Roughening happens before the part is placed, so all its copies carry the same bumps.
    return rough > 0 ? Roughened(faces, rough, seed) : faces;
  } catch (const std::invalid_argument& fault) {
    shape.Fail(fault.what());
  }
}

std::vector<Mat4> ModelPart::Placements() const {
  const Mat4 none(1);
  // The matrices apply from right to left: the part is scaled, then turned, then moved to `at`.
  std::vector<Mat4> placements = {glm::scale(glm::translate(none, at) * glm::mat4_cast(turn), scale)};
  // Each step multiplies all placements made so far, in the model's space. The ring therefore
  // turns whole rows, and the mirrors reflect whole rings: `repeat` 3, `ring` 4 and `mirror` "x"
  // give 3 * 4 * 2 = 24 placements.
  Multiply(placements, repeat, [&](float copy) { return glm::translate(none, step * copy); });
  Multiply(placements, ring,
           [&](float copy) { return glm::rotate(none, 2 * kPi * copy / static_cast<float>(ring), Along(around)); });
  for (const char letter : mirror) {
    // For 'y' the scale is (1, 1, 1) - 2 * (0, 1, 0) = (1, -1, 1). Such a matrix can have a
    // negative determinant, by which `Assembly::Add` knows to swap two corners of each triangle
    // and keep its front outside.
    Multiply(placements, 2, [&](float) { return glm::scale(none, kOne - 2.0f * Along(PartAxis{letter - 'x'})); });
  }
  return placements;
}

}  // namespace skyhook
