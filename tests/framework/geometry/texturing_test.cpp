/*
 * Checks how textures are laid over scaled and turned objects, either by giving a mesh new UVs or
 * by changing a material's texture scale. The tests build small scenes or a bar and compare UVs,
 * material identity and texture scale with numbers that follow from the object's size. Granite is
 * one shared asset, so several tests read it again at the end: an edit made in place would show on
 * every other user of it.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/scene/scenes.h"
#include "framework/geometry/scaled_textures.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

class TexturingTest : public GameTest {
 protected:
  TexturingTest() { AddData("Stones/granite.material.yaml", "{texture: Textures/Ground/rock}"); }

  static MeshRenderer& RendererOf(std::string_view name) { return FindObject(name)->RequireComponent<MeshRenderer>(); }
  static Asset<Material> Granite() { return Resources::Load<Material>("Stones/granite"); }

  // Lifts each UV to z = 0 so that Bounds can hold it, hence the final 0 in the expected values.
  static Bounds UvBounds(const Mesh& mesh) {
    Bounds bounds;
    for (const Vec2 uv : mesh.uvs) bounds.Include(Vec3(uv, 0));
    return bounds;
  }
};

TEST_F(TexturingTest, EachFaceTakesTheWorldCoordinatesOfThePlaneThatItLiesIn) {
  OpenScene(R"(
- components: [{SetUVToWorld: {DriveToAllChildren: true, MaterialToUse: Stones/granite, PreserveColor: true}}]
  children:
    - name: Block
      position: [10, 20, 30]
      scale: [2, 4, 6]
      components: [{MeshRenderer: {mesh: Cube, material: {color: "#FF0000"}, moreMaterials: [{color: "#FF0000"}, {}]}}]
)");
  const MeshRenderer& block = RendererOf("Block");
  const Mesh& mesh = *block.SharedMesh();
  // The block is not rotated, so local normals also tell the world plane. A corner at local (0.5,
  // 0.5, 0.5) lies at (11, 22, 33) and takes (33, 22) on its x face, (11, 33) on its y face and
  // (11, 22) on its z face.
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 at = block.Object().ToWorld(mesh.positions[i]);
    const Vec3 normal = glm::abs(mesh.normals[i]);
    EXPECT_EQ(mesh.uvs[i], normal.x > 0.5f ? Vec2(at.z, at.y) : Vec2(at.x, normal.y > 0.5f ? at.z : at.y));
  }
  // The cube primitive is shared, so its own UVs must still end at 1.
  EXPECT_THAT(UvBounds(*PrimitiveMesh(Primitive::Cube)).max, IsNear({1, 1, 0}));

  EXPECT_EQ(block.SharedMaterial()->texture, Granite()->texture);
  EXPECT_EQ(block.SharedMaterial()->color, kRed);
  // Slots 0 and 1 were equally red and end up with one material between them.
  EXPECT_EQ(block.SharedMaterial(1), block.SharedMaterial());
  EXPECT_EQ(block.SharedMaterial(2)->color, kWhite);
  EXPECT_EQ(Granite()->color, kWhite);
}

TEST_F(TexturingTest, WithoutRotationTheTextureTurnsWithTheObject) {
  OpenScene(R"(
- name: Plank
  rotation: [0, 0, 90]
  scale: [8, 2, 1]
  components: [{MeshRenderer: {mesh: Quad}}, {SetUVToWorld: {IncludeRotation: false}}]
- {name: Meshless, components: [SetUVToWorld]}
)");
  // World coordinates would give 2 by 8, because the quarter turn swaps the sides.
  EXPECT_THAT(UvBounds(*RendererOf("Plank").SharedMesh()).Size(), IsNear({8, 2, 0}));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Meshless")));
}

TEST_F(TexturingTest, ASkinRepeatsWithEachPartsScale) {
  OpenScene(R"(
- components: [{SkinSubRenderers: {MaterialToApply: Stones/granite}}]
  children: [{name: Slab, template: Prefabs/Cube, scale: [3, 9, 5]}]
)");
  // The x scale gives 3 and the z scale gives 5; the height of 9 reaches no UV.
  EXPECT_THAT(UvBounds(*RendererOf("Slab").SharedMesh()).max, IsNear({3, 5, 0}));
  EXPECT_EQ(RendererOf("Slab").SharedMaterial(), Granite());
  EXPECT_EQ(FindObject("Slab")->GetLayer(), Layer::Named("Shadowable"));
}

TEST_F(TexturingTest, CubesOfOneSizeShareACopyOfTheirMaterial) {
  OpenScene(R"(
- components: [{TexturizeScaledCubes: {MaterialsDirectory: Stones, MasterTextureScale: 10}}]
  children:
    - {name: Wide, template: Prefabs/Cube, scale: [6, 3, 2]}
    - {name: Deep, template: Prefabs/Cube, scale: [2, 3, 6]}
    - {name: Small, template: Prefabs/Cube}
)");
  // The numbers fit the cube's diagonal divided by the master scale, which ignores the order of
  // the sides: 6, 3 and 2 give 7 / 10 = 0.7. A unit cube gives 1.732 / 10, rounded to 0.17.
  EXPECT_EQ(RendererOf("Wide").SharedMaterial(), RendererOf("Deep").SharedMaterial());
  EXPECT_EQ(RendererOf("Wide").SharedMaterial()->textureScale, Vec2(0.7f));
  EXPECT_EQ(RendererOf("Small").SharedMaterial()->textureScale, Vec2(0.17f));
  EXPECT_EQ(Granite()->textureScale, Vec2(1));
}

TEST_F(TexturingTest, ABarRepeatsItsTextureAlongItsLength) {
  const Renderer& bar = CubeMaker::Make1(4, *Granite(), {10, 0, 0}).RequireComponent<Renderer>();
  EXPECT_THAT(bar.WorldBounds().max, IsNear({12, 0.5f, 0.5f}));
  EXPECT_EQ(bar.SharedMaterial()->textureScale, Vec2(4, 1));
  EXPECT_EQ(Granite()->textureScale, Vec2(1));
}

}  // namespace
}  // namespace skyhook
