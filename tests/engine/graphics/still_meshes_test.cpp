#include "engine/graphics/still_meshes.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/picture.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;

/// A triangle as the main camera's pass puts it in the world: its material, and its corners and their normals from
/// the one it starts at, in the order that makes it face the camera.
using WorldTriangle = std::tuple<const Material*, std::array<float, 18>>;

WorldTriangle InTheWorld(const RenderBatch& batch, const Mesh& mesh, int first) {
  const bool mirrored = glm::determinant(batch.matrix) < 0;
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(batch.matrix)));
  const std::vector<Vec3> normals = mesh.Normals();
  std::array<std::array<float, 6>, 3> corners{};
  for (int corner = 0; corner < 3; ++corner) {
    const int vertex = mesh.indices[first + (mirrored && corner > 0 ? 3 - corner : corner)];
    const Vec3 place = batch.matrix * Vec4(mesh.positions[vertex], 1);
    const Vec3 normal = Normalized(forNormals * normals[vertex]);
    // Rounded, for the merged mesh was moved into the world by other sums.
    const auto round = [](float value) { return std::round(value * 1000) / 1000; };
    corners[corner] = {round(place.x),  round(place.y),  round(place.z),
                       round(normal.x), round(normal.y), round(normal.z)};
  }
  std::ranges::rotate(corners, std::ranges::min_element(corners));
  std::array<float, 18> flat{};
  for (int corner = 0; corner < 3; ++corner) std::ranges::copy(corners[corner], flat.begin() + 6 * corner);
  return {batch.material.get(), flat};
}

std::vector<WorldTriangle> WorldTriangles(const RenderPass& pass) {
  std::vector<WorldTriangle> triangles;
  for (const RenderBatch& batch : pass.batches) {
    for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      triangles.push_back(InTheWorld(batch, *batch.mesh, first));
    }
  }
  std::ranges::sort(triangles);
  return triangles;
}

class StillMeshesTest : public GameTest {
 protected:
  static RenderPass MainPass() { return Picture::Compose().passes.front(); }

  /// The triangles of each batch that the main camera hands over.
  static std::vector<int> BatchTriangles() {
    std::vector<int> triangles;
    for (const RenderBatch& batch : MainPass().batches) triangles.push_back(batch.indexCount / 3);
    std::ranges::sort(triangles);
    return triangles;
  }
};

TEST_F(StillMeshesTest, MergedThingsLookAsTheyDidInOneBatchForEachMaterialAndChunk) {
  OpenScene(R"(
- {name: Eye, components: [Camera: {farClip: 1000}]}
- name: Level
  position: [1, 2, 3]
  rotation: [0, 0, 30]
  children:
    - {position: [1, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}, {cone: [1, 2], at: [0, 1, 0], slot: 1}]}]}
    - {position: [3, 1, 0], rotation: [10, 20, 30], components: [MeshRenderer: {mesh: [{box: [1, 2, 3]}]}]}
    - name: Mirrored
      position: [4, 4, 0]
      scale: [-1, 2, 1]
      components: [MeshRenderer: {mesh: [{sphere: 1, sides: 5}], material: {color: "#FF0000"}}]
    - {name: Apart, position: [12, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]}
    - {name: Glass, position: [5, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}], material: {shading: Blended}}]}
    - {name: Hidden, position: [6, 0, 0], components: [MeshRenderer: {enabled: false, mesh: [{box: 1}]}]})");
  SceneObject& eye = *FindObject("Eye");
  const auto seenFrom = [&](float z) {
    eye.SetPosition({2, 2, z});
    return MainPass();
  };
  const RenderPass near = seenFrom(1);
  const RenderPass far = seenFrom(-40);
  ASSERT_EQ(far.batches.size(), 6u);

  MergeStillMeshes(*FindObject("Level"), {10, 10});
  // Near, each draws itself as before.
  EXPECT_EQ(seenFrom(1).batches.size(), near.batches.size());
  EXPECT_EQ(WorldTriangles(seenFrom(1)), WorldTriangles(near));
  // The default material in each of the two chunks, red, and the glass, which is sorted on its own.
  EXPECT_EQ(seenFrom(-40).batches.size(), 4u);
  EXPECT_EQ(WorldTriangles(seenFrom(-40)), WorldTriangles(far));
}

TEST_F(StillMeshesTest, FarMeshesStandInWhereThingsThatTurnFarAtOneSizeWouldBeDrawnFarOnTheMean) {
  Drive("size 400 200");
  OpenScene(R"(
- {name: Eye, components: [Camera: {farClip: 1000}]}
- name: Level
  children:
    - {position: [1, 0, 0], components: [MeshRenderer: {mesh: [{box: 2}], farMesh: [{quad: 2}], farBelowPixels: 40}]}
    - {position: [5, 0, 0], components: [MeshRenderer: {mesh: [{box: 3}], farMesh: [{quad: 2}], farBelowPixels: 40}]}
    - {position: [9, 0, 0], components: [MeshRenderer: {mesh: [{box: 2}], farMesh: [{quad: 2}], farBelowPixels: 20}]}
    - {position: [5, 3, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]})");
  MergeStillMeshes(*FindObject("Level"), {100, 100});
  SceneObject& eye = *FindObject("Eye");

  // A diagonal of 3.5 units covers 40 of the 200 pixels 15 units from the eye, and one of 5.2 units 22.5 units away:
  // the two that turn far below 40 pixels do so together beyond 18.75. The third turns far beyond 30, and the wall
  // is drawn from a merged mesh at every distance.
  const auto drawnFrom = [&](float distance) {
    eye.SetPosition({5, 0, -distance});
    return BatchTriangles();
  };
  EXPECT_THAT(drawnFrom(14), ElementsAre(12, 12, 12, 12));
  EXPECT_THAT(drawnFrom(17), ElementsAre(2, 12, 12, 12));
  EXPECT_THAT(drawnFrom(20), ElementsAre(4, 12, 12));
  EXPECT_THAT(drawnFrom(31), ElementsAre(2, 4, 12));
}

TEST_F(StillMeshesTest, MergedThingsAreLookedAtOnlyThroughTheirChunkAndKeepTheirLayer) {
  OpenScene(R"(
- {name: Eye, components: [Camera: {farClip: 1000, cullingMask: [Default]}]}
- name: Level
  children:
    - {name: Left, components: [MeshRenderer: {mesh: [{box: [8, 8, 1]}]}]}
    - {name: Right, position: [30, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]}
    - {name: Unseen, layer: Player, position: [1, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]})");
  MergeStillMeshes(*FindObject("Level"), {10, 10});
  const Renderer* right = FindObject("Right")->GetComponent<MeshRenderer>();
  EXPECT_EQ(std::ranges::count(Renderer::All(), right), 0);

  // So near the left chunk that its box draws itself.
  SceneObject& eye = *FindObject("Eye");
  eye.SetPosition({0, 0, -3});
  EXPECT_EQ(BatchTriangles(), std::vector<int>{12});
  // Far off, the camera still leaves out the layer that it does not draw, merged or not.
  eye.SetPosition({15, 0, -400});
  EXPECT_EQ(BatchTriangles(), (std::vector<int>{12, 12}));
}

TEST_F(StillMeshesTest, FacesThatTwoThingsShareAreLeftOutOfTheMergedMeshes) {
  // Three boxes in a row, the middle one turned, so that its sides are cut along the other diagonals, and the last one
  // merged far; and one apart.
  OpenScene(R"(
- name: Level
  children:
    - {components: [MeshRenderer: {mesh: [{box: 1}]}]}
    - {position: [1, 0, 0], rotation: [0, 0, 90], components: [MeshRenderer: {mesh: [{box: 1}]}]}
    - {position: [2, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}], farMesh: [{box: 1}], farBelowPixels: 10}]}
    - {position: [3.5, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]})");
  MergeStillMeshes(*FindObject("Level"), {10, 10});
  std::vector<size_t> triangles;
  for (const MergedMeshes* merged : FindComponents<MergedMeshes>()) {
    triangles.push_back(merged->SharedMesh()->indices.size() / 3);
  }
  std::ranges::sort(triangles);
  // The far box keeps five of its sides; the three plain ones lose the two sides that they share and the one that
  // lies against the far box.
  EXPECT_THAT(triangles, ElementsAre(10, 30));
}

TEST_F(StillMeshesTest, AMergedMeshKeepsItsTextureCoordinatesOnlyWhereATextureReadsThem) {
  Resources::Provide("grain", std::make_shared<Texture>(2, 2, Pixel::From(kWhite)));
  OpenScene(R"(
- name: Level
  children:
    - {position: [1, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}], material: {texture: grain}}]}
    - {position: [3, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]}
    - {position: [21, 0, 0], components: [MeshRenderer: {mesh: [{box: 1}]}]})");
  MergeStillMeshes(*FindObject("Level"), {10, 10});
  // The first chunk's textured box and plain box share a mesh; the second chunk has only a plain one.
  std::vector<std::pair<int, bool>> chunks;
  for (const MergedMeshes* merged : FindComponents<MergedMeshes>()) {
    chunks.emplace_back(merged->SharedMesh()->SlotCount(), !merged->SharedMesh()->uvs.empty());
  }
  std::ranges::sort(chunks);
  EXPECT_THAT(chunks, ElementsAre(std::pair(1, false), std::pair(2, true)));
}

}  // namespace
}  // namespace skyhook
