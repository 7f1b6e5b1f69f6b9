/*
 * Builds meshes from short YAML lists of parts and judges them by measurement: volume, size and
 * normals tell whether a shape is closed, faces outwards and is as large as asked. Further tests
 * cover front-only parts, the colours and glow that groups and models pass on, and the errors for
 * faulty parts. Volume and NormalsAgreeWithWinding serve the built models and the ready primitives
 * alike.
 */
#include "engine/graphics/model/model.h"

#include <fmt/core.h>

#include <set>

#include "engine/graphics/primitives.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::HasSubstr;
using ModelTest = GameTest;

// Puts brackets around the parts to make them a list. Errors name the source "test" with a line
// number, counted in the text given here.
Asset<Mesh> Build(std::string_view parts) { return BuildModel(DataNode::Parse(fmt::format("[{}]", parts), "test")); }

/// Comes out right, from whatever point it is measured, only if the surface is closed and all of it faces outwards.
float Volume(const Mesh& mesh) {
  // Lies away from the planes of the tested faces: a missing face in a plane through the measuring
  // point would add nothing and go unnoticed.
  const Vec3 origin(3, 5, 7);
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t which) { return mesh.positions[mesh.indices[i + which]] - origin; };
    // Each triangle forms a tetrahedron with the origin, and its volume is a sixth of this
    // product, negative where the face looks the other way.
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

bool NormalsAgreeWithWinding(const Mesh& mesh) {
  // The lists must be equally long. A triangle without area has no direction and passes; the
  // others may differ by about 8 degrees.
  return std::ranges::equal(mesh.Normals(), mesh.TriangleNormals(),
                            [](Vec3 given, Vec3 found) { return found == kZero || Dot(given, found) > 0.99f; });
}

TEST_F(ModelTest, EveryShapeIsClosedFacesOutwardsAndHasItsSize) {
  struct Case {
    const char* part;
    float volume;
    Vec3 size;
  };
  // Expected volumes are those of the true round shapes. The cone [4, 3, 2], for instance, has
  // radii 2 and 1 and height 3, so kPi * 3 / 3 * (4 + 2 + 1) = 7 * kPi.
  const Case cases[] = {
      {"{box: [1, 2, 3]}", 6, {1, 2, 3}},
      {"{box: 2, bevel: 0.5}", 5.667f, {2, 2, 2}},
      {"{sphere: [2, 4, 2], sides: 64}", 8 * kPi / 3, {2, 4, 2}},
      {"{dome: [2, 1, 2], sides: 64}", 2 * kPi / 3, {2, 1, 2}},
      {"{cylinder: [2, 3], sides: 64}", 3 * kPi, {2, 3, 2}},
      {"{cylinder: [2, 3], sides: 64, bevel: 0.5}", 8.116f, {2, 3, 2}},
      {"{cone: [2, 3], sides: 64}", kPi, {2, 3, 2}},
      {"{cone: [4, 3, 2], sides: 64}", 7 * kPi, {4, 3, 4}},
      {"{capsule: [2, 5], sides: 64}", 13 * kPi / 3, {2, 5, 2}},
      {"{torus: [4, 1], sides: 64}", 8.162f, {4.866f, 1, 4.866f}},
      {"{lathe: [[1, 2], [1, 0]], sides: 64}", 2 * kPi, {2, 2, 2}},
      {"{lathe: [[1, 0], [1, 1], [2, 1], [2, 0], [1, 0]], sides: 64}", 3 * kPi, {4, 1, 4}},
      {"{extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 10, {3, 2, 2}},
      {"{extrude: [[0, 0], [0, 2], [1, 2], [2, 2], [2, 0]], depth: 2, bevel: 0.5}", 6.333f, {2, 2, 2}},
      {"{rod: [[0, 0, 0], [0, -3, 0]], width: 2, sides: 64}", 3 * kPi, {2, 3, 2}},
      {"{box: [1, 2, 3], turn: [0, 0, 90], scale: [-1, 2, 1]}", 12, {4, 1, 3}},
      {"{box: 1, at: [2, 0, 1], mirror: xz}", 4, {5, 1, 3}},
      {"{group: [{box: 1, repeat: 2, step: [2, 0, 0]}], at: [2, 0, 0], ring: 4, around: z}", 8, {9, 9, 1}},
  };
  for (const auto& [part, volume, size] : cases) {
    SCOPED_TRACE(part);
    const Asset<Mesh> mesh = Build(part);
    // 64 flat sides enclose slightly less than a true circle, hence the hundredth of slack.
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f);
    EXPECT_THAT(mesh->CalculateBounds().Size(), IsNear(size, 0.02f));
    EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
  }
  // Roughness moves the surface, so the volume is only near 4 * 4 * 4. Corners that meet must move
  // together, or the mesh would tear open.
  EXPECT_NEAR(Volume(*Build("{box: 4, bevel: 0.01, rough: 0.05}")), 64, 3);
}

TEST_F(ModelTest, AFrontPartKeepsOnlyTheFacesThatLookTowardsTheCamera) {
  const Asset<Mesh> whole = Build("{sphere: [4, 1, 2], sides: 6, rough: 0.1}");
  const Asset<Mesh> front = Build("{sphere: [4, 1, 2], sides: 6, rough: 0.1, front: true}");
  // This sphere is the same in front and behind, so exactly half of its faces go.
  EXPECT_EQ(front->indices.size() * 2, whole->indices.size());
  // The vertices behind are left out with their faces.
  EXPECT_EQ(std::set(front->indices.begin(), front->indices.end()).size(), front->positions.size());
  // What counts is where a face looks once it is placed.
  const Asset<Mesh> turned = Build("{sphere: [4, 1, 2], sides: 6, front: true, turn: [60, 0, 0]}");
  const std::vector<Vec3> normals = turned->Normals();
  // The camera looks along positive z, so a face that looks towards it has a normal with negative
  // z.
  EXPECT_TRUE(std::ranges::all_of(turned->indices, [&](int corner) { return normals[corner].z < 0; }));
  EXPECT_THAT(front->CalculateBounds().min.z, testing::FloatEq(whole->CalculateBounds().min.z));
  // The sides of a box are seen whenever it is off to one side.
  EXPECT_EQ(Build("{box: 1, front: true}")->indices.size(), 5 * 6u);
}

TEST_F(ModelTest, PrimitivesHaveTheirSizesAndFaceOutwards) {
  EXPECT_NEAR(Volume(*PrimitiveMesh(Primitive::Cube)), 1, 1e-3f);
  // A ball of diameter 1; its flat faces lie inside the round surface, which the slack allows for.
  EXPECT_NEAR(Volume(*PrimitiveMesh(Primitive::Sphere)), kPi / 6, 0.03f);
  EXPECT_THAT(PrimitiveMesh(Primitive::Plane)->CalculateBounds().Size(), IsNear({10, 0, 10}));
  for (const Primitive flat : {Primitive::Cube, Primitive::Quad, Primitive::Plane}) {
    EXPECT_TRUE(NormalsAgreeWithWinding(*PrimitiveMesh(flat))) << NameOf(flat);
  }
}

/// A mesh keeps its colours in half floats, which hold a channel to within a thousandth.
MATCHER_P(IsColor, expected, "") {
  const Color color = arg;
  return glm::all(glm::lessThan(
      glm::abs(Vec4(color.r - expected.r, color.g - expected.g, color.b - expected.b, color.a - expected.a)),
      Vec4(1e-3f)));
}

TEST_F(ModelTest, GroupsHandDownTheirSurfaceAndModelsAreTinted) {
  AddData("Plate.model.yaml", "[{quad: 1, color: [1, 1, 0]}]");
  const Asset<Mesh> mesh = Build(R"(
      {group: [{quad: 1}, {quad: 1, color: [glass, 0.5], glow: 0}], color: danger, glow: 1},
      {model: Plate, color: [0, 1, 1], shade: 0.5})");
  // Three quads of four vertices: the colours at 0, 4 and 8 are the first of each.
  ASSERT_EQ(mesh->colors.size(), 12u);
  EXPECT_THAT(mesh->colors[0], IsColor(Color::FromHex(0xFF3B4E)));
  EXPECT_EQ(mesh->glows[0], 1);
  EXPECT_THAT(mesh->colors[4], IsColor(Color::FromHex(0x4FD8FF).WithAlpha(0.5f)));
  EXPECT_EQ(mesh->glows[4], 0);
  // The plate's yellow times the cyan tint leaves green, and the shade halves it.
  EXPECT_THAT(mesh->colors[8], IsColor(Color{0, 0.5f, 0}));
}

TEST_F(ModelTest, AFaultyPartIsReportedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"{at: [1, 0, 0], box: 1}", "a part starts with"},
      {"{}", "a part starts with"},
      {"{box: 1, colour: hull}", "colour"},
      {"{box: 1, color: mauve}", "expected a colour"},
      {"{sphere: [1, 0, 1]}", "above 0"},
      {"{cylinder: 1, sides: 2}", "sides must be"},
      {"{box: 1, mirror: w}", "mirror takes"},
      {"{extrude: [[0, 0], [1, 1]]}", "at least 3 points"},
      {"{extrude: [[0, 0], [2, 2], [2, 0], [0, 2]]}", "crosses itself"},
      {"{rod: [[0, 0, 0], [0, 0, 0]]}", "twice in a row"},
      {"{model: Nothing}", "Nothing"},
  };
  for (const auto& [part, problem] : cases) {
    EXPECT_THAT([part = part] { Build(fmt::format("{{box: 1}},\n{}", part)); },
                testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("test:2"), HasSubstr(problem))))
        << part;
  }
}

}  // namespace
}  // namespace skyhook
