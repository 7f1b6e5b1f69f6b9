/*
 * Tests the state behind the pictures: how cameras map points, which meshes are put into a
 * picture, who shares a material, what a texture file yields and how particles live and move.
 * Scenes are opened from short YAML texts, time moves on only through RunFrames and RunSeconds,
 * and Picture::Compose then gives the passes and batches to be counted or measured. Expected
 * mistakes are taken from the log with TakeErrors and compared as a whole list, so an extra report
 * fails a test as a missing one does.
 */
#include <set>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/primitives.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GraphicsStateTest : public GameTest {
 protected:
  // The fields go inside the braces of a YAML map, so they are passed bare, as in "rate: 25,
  // burst: 10".
  ParticleEmitter& OpenEmitter(const std::string& fields) {
    OpenScene("- {name: Emitter, components: [ParticleEmitter: {" + fields + "}]}");
    return *FindComponent<ParticleEmitter>();
  }

  // Composes a new picture on each call, so a change to the scene counts at once. Looks at the
  // first pass only, and front() needs one, so the tests that use this open a scene with a camera
  // first.
  static size_t BatchCount() { return Picture::Compose().passes.front().batches.size(); }
};

TEST_F(GraphicsStateTest, CameraMapsBetweenTheWorldAndTheScreen) {
  Drive("size 400 200");
  OpenScene(R"(
- {name: Other, components: [Camera: {}]}
- {name: Main, tag: MainCamera, position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]})");
  Camera& camera = *Camera::Main();
  // A view of 90 degrees shows 10 units up and down at distance 10, so 200 pixels of height give
  // 10 pixels to the unit. From the centre at (200, 100), the point lies 100 right and 50 up; z is
  // the distance ahead.
  EXPECT_THAT(camera.WorldToScreenPoint({10, 5, 0}), IsNear({300, 150, 10}, 0.01f));
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0);
  // This point lies in the camera's own plane, at depth 0, where a plain perspective division
  // would give infinity.
  EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 1, -10})));

  camera.Object().SetRotation(Euler(20, 30, 40));
  // The right half of the screen: both mappings must take the viewport into account, or the round
  // trip below misses the point.
  camera.viewport = {0.5f, 0, 0.5f, 1};
  const Vec3 point(4, -2, 3);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const auto [origin, direction] = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
    // Walking the distance to the point along the ray lands on it only if the direction has length
    // 1.
    EXPECT_THAT(origin + direction * Distance(origin, point), IsNear(point, 0.001f));
  }

  Destroy(camera.Object());
  EXPECT_EQ(Camera::Main()->Object().Name(), "Other");
}

TEST_F(GraphicsStateTest, AViewTellsABoxWhollyInSightFromOnePartlyInIt) {
  OpenScene("- {name: Eye, tag: MainCamera, position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]}");
  const CameraView view(*Camera::Main());
  struct Case {
    Bounds box;
    bool seen;
    bool held;
  };
  // At z = 0 the view reaches 10 up and down.
  for (const auto& [box, seen, held] : {
           // In turn: a box around the middle, one across the upper edge at 10, one around the eye
           // itself at z = -10, and one just above the view, which reaches only 11 at the box's
           // far side.
           Case{{{-1, -1, -1}, {1, 1, 1}}, true, true},
           Case{{{-1, 8, -1}, {1, 12, 1}}, true, false},
           Case{{{-1, -1, -12}, {1, 1, -8}}, true, false},
           Case{{{-1, 12, -1}, {1, 14, 1}}, false, false},
       }) {
    EXPECT_EQ(view.Sees(box), seen) << box.min.y << " " << box.min.z;
    EXPECT_EQ(view.Holds(box), held) << box.min.y << " " << box.min.z;
  }
}

TEST_F(GraphicsStateTest, OnlyWhatIsInViewAndSwitchedOnIsDrawn) {
  OpenScene("- {name: Eye, position: [0, 0, -10], components: [Camera: {farClip: 100}]}");
  SceneObject& cube = CreatePrimitive(Primitive::Cube);
  // To the right, below, behind the eye, and too far: z = 95 is 105 from the eye, beyond the
  // farClip of 100.
  for (const Vec3 outside : {Vec3(30, 0, 0), Vec3(0, -30, 0), Vec3(0, 0, -12), Vec3(0, 0, 95)}) {
    cube.SetPosition(outside);
    EXPECT_EQ(BatchCount(), 0u);
  }
  cube.SetPosition({30, 0, 0});
  // Stretched to 50, the cube reaches from x = 5 to 55. Its near end is in view though its centre
  // is not, so culling must use the bounds of the edited mesh.
  cube.RequireComponent<MeshRenderer>().EditMesh().Scale({50, 1, 1});
  EXPECT_EQ(BatchCount(), 1u);
  cube.RequireComponent<MeshRenderer>().SetEnabled(false);
  EXPECT_EQ(BatchCount(), 0u);
}

TEST_F(GraphicsStateTest, AnUnsoundMeshIsReportedOnceAndNotDrawn) {
  OpenScene("- {name: Eye, position: [0, 0, -10], components: [Camera: {}]}");
  // A quad has four vertices, 0 to 3, so index 4 points past the last.
  CreatePrimitive(Primitive::Quad).RequireComponent<MeshRenderer>().EditMesh().indices = {0, 1, 4};
  // Two pictures are composed, yet the log below holds a single error.
  EXPECT_EQ(BatchCount() + BatchCount(), 0u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Quad: a mesh's indices")));
}

TEST_F(GraphicsStateTest, AFarMeshStandsInWhereTheThingLooksSmallerThanItsLimit) {
  Drive("size 400 200");
  OpenScene(R"(
- {name: Eye, position: [0, 0, -10], components: [Camera: {farClip: 1000}]}
- name: Lump
  components:
    - MeshRenderer: {mesh: [{box: 2}], farMesh: [{quad: 2}], farBelowPixels: 40})");
  SceneObject& lump = *FindObject("Lump");
  const auto drawnTriangles = [] { return Picture::Compose().passes.front().batches.at(0).indexCount / 3; };
  // The box's diagonal of 3.5 units covers 40 of the 200 pixels 15 units from the eye.
  lump.SetPosition({0, 0, 4});
  // At z = 4 the lump is 14 from the eye, nearer than the limit of 15, so the box's 12 triangles
  // are drawn; at z = 6 it is 16 away and the quad's 2 take over.
  EXPECT_EQ(drawnTriangles(), 12);
  lump.SetPosition({0, 0, 6});
  EXPECT_EQ(drawnTriangles(), 2);

  auto& renderer = lump.RequireComponent<MeshRenderer>();
  renderer.EditMesh();
  EXPECT_EQ(drawnTriangles(), 12) << "the far mesh stood for the mesh as it was";

  // Edits a copy, so that the renderer's own mesh stays sound. The lump is still 16 away, so the
  // far mesh is chosen, and its bad index stops the drawing instead of bringing the near mesh
  // back.
  auto unsound = std::make_shared<Mesh>(*renderer.SharedMesh());
  unsound->indices = {0, 1, 99};
  renderer.SetFarMesh(unsound, 40);
  EXPECT_EQ(BatchCount(), 0u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lump: a mesh's indices")));
}

TEST_F(GraphicsStateTest, AnOwnMaterialNeverChangesAnotherRenderer) {
  Renderer& first = CreatePrimitive(Primitive::Cube).RequireComponent<Renderer>();
  first.OwnMaterial().color = kRed;
  // The second call to OwnMaterial must return this same material; a fresh copy each time would
  // lose the red set above.
  const Material* own = first.SharedMaterial().get();
  EXPECT_EQ(&first.OwnMaterial(), own);
  EXPECT_EQ(Material::Default()->color, kWhite);

  Renderer& copy = Instantiate(first.Object()).RequireComponent<Renderer>();
  first.OwnMaterial().color = kBlue;
  // The copy took over the red it was cloned with, and the later blue of the first must not reach
  // it.
  EXPECT_EQ(copy.SharedMaterial()->color, kRed);
}

TEST_F(GraphicsStateTest, PrimitivesComeWithColliders) {
  for (const auto& [primitive, distance] :
       {std::pair(Primitive::Cube, 4.5f), {Primitive::Sphere, 4.5f}, {Primitive::Plane, 5.0f}}) {
    SceneObject& object = CreatePrimitive(primitive);
    // The ray starts 5 above the origin: the cube and the sphere reach up to 0.5 and are met after
    // 4.5, the flat plane after 5.
    const auto hit = Physics::Raycast({0, 5, 0}, kDown);
    ASSERT_TRUE(hit) << NameOf(primitive);
    EXPECT_NEAR(hit->distance, distance, 0.05f);
    // Takes the object out of the way of the next ray, as they stand in the same place.
    object.SetActive(false);
  }
}

using namespace std::string_view_literals;

/// A PNG of one column: red above blue.
constexpr std::string_view kColumn =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02"
    "\x08\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02"
    "\xff\x01\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

TEST_F(GraphicsStateTest, PixelsAreReadFromTheBottomRowAndADamagedPictureFallsBack) {
  AddData("column.png", kColumn);
  const Asset<Texture> column = Resources::Load<Texture>("column");
  // Row 0 is the bottom one, though the file stores its red top row first.
  EXPECT_EQ(column->GetPixel(0, 0), kBlue);
  EXPECT_EQ(column->GetPixel(0, 1), kRed);
  // The rows have their centres at heights 0.25 and 0.75, so 0.375 is a quarter of the way from
  // blue to red.
  EXPECT_EQ(column->GetPixelBilinear(0.5f, 0.375f), (Color{0.25f, 0, 0.75f}));

  AddData("damaged.png", "\x89PNG and no more");
  EXPECT_EQ(Resources::Load<Texture>("damaged"), Resources::Load<Texture>("Textures/missing"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged.png")));

  OpenScene("- {name: Sign, components: [MeshRenderer: {material: {texture: damaged}}]}");
  EXPECT_EQ(FindObject("Sign")->RequireComponent<Renderer>().SharedMaterial()->texture, Texture::Fallback());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fixture.scene.yaml:1")));
}

TEST_F(GraphicsStateTest, APictureWhoseFileHasGoneOrChangedSizeSinceItLoadedShowsAsDamaged) {
  for (const std::string name : {"gone", "resized"}) {
    AddData(name + ".png", kColumn);
    // The file is changed between loading and the first look at a pixel. Loading therefore must
    // not have read the pixels yet, or the old red would show instead of magenta.
    const Asset<Texture> picture = Resources::Load<Texture>(name);
    const std::filesystem::path file = AddedData() / (name + ".png");
    if (name == "gone") {
      std::filesystem::remove(file);
    } else {
      Texture(3, 1).WritePng(file);
    }
    EXPECT_EQ(picture->GetPixel(0, 1), kMagenta) << name;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name))) << name;
  }
}

TEST_F(GraphicsStateTest, ParticlesFollowRateDurationAndLifetime) {
  ParticleEmitter& emitter = OpenEmitter("rate: 25, burst: 10, duration: 2, lifetime: 3");
  RunSeconds(1);
  // 10 from the burst and 25 from one second of the rate.
  EXPECT_NEAR(emitter.ParticleCount(), 35, 1);

  // With time stopped, 600 frames must neither add particles nor age them.
  Clock::SetTimeScale(0);
  RunFrames(600);
  Clock::SetTimeScale(1);
  RunSeconds(1.5f);
  // 2.5 seconds have passed, but the rate ended after 2: 10 + 2 * 25 = 60, and none has reached
  // its lifetime of 3 yet. At 5.5 seconds even the last born are gone.
  EXPECT_NEAR(emitter.ParticleCount(), 60, 1);
  RunSeconds(3);
  EXPECT_EQ(emitter.ParticleCount(), 0);

  emitter.Emit(100);
  emitter.Object().SetActive(false);
  emitter.Object().SetActive(true);
  RunSeconds(1);
  EXPECT_NEAR(emitter.ParticleCount(), 35, 1) << "it starts over";
}

TEST_F(GraphicsStateTest, AStoppedEmitterStillBurstsUpToItsLimitAndDrawsNoGameRandomness) {
  ParticleEmitter& emitter = OpenEmitter("rate: 100, emitting: false, maxParticles: 300");
  RunSeconds(1);
  EXPECT_EQ(emitter.ParticleCount(), 0);

  Random::Seed(1);
  emitter.Emit(200);
  emitter.Emit(200);
  EXPECT_EQ(emitter.ParticleCount(), 300);
  // The first value after seeding must be that of a fresh generator with the same seed, so the 300
  // births took no number from the shared sequence.
  EXPECT_EQ(Random::Value(), RandomGenerator(1).Float(0, 1));
}

TEST_F(GraphicsStateTest, ParticlesKeepTheirOwnPlaceLookAndOrderWhileOthersDieAroundThem) {
  OpenScene(R"(
- {name: Eye, position: [0, 0, -10], components: [Camera: {}]}
- {name: Emitter, components: [ParticleEmitter: {speed: 0, colorOverLife: [[0, white]]}]})");
  auto& emitter = FindObject("Emitter")->RequireComponent<ParticleEmitter>();
  // Each particle is born at its own x, and has a tenth of that for red and a size of one more.
  const auto emitAt = [&](float x, float lifetime) {
    emitter.Object().SetPosition({x, 0, 0});
    emitter.colors = {{x / 10, 0, 0}};
    emitter.size = Vec2(x + 1);
    emitter.lifetime = Vec2(lifetime);
    emitter.Emit(1);
  };
  // The born x three ways: from the sprite's centre, its red and its size.
  const auto drawn = [] {
    std::vector<Vec3> seen;
    const Picture picture = Picture::Compose();
    // Once the last particle has died there is no batch to look into.
    if (picture.passes.front().batches.empty()) return seen;
    const std::vector<Vertex>& corners = picture.passes.front().batches.front().quads;
    // Four corners make one particle: corners 0 and 2 lie opposite each other, with the centre
    // halfway, and the edge from 0 to 1 is as long as the size.
    for (size_t i = 0; i < corners.size(); i += 4) {
      const Vec3 centre = (corners[i].position + corners[i + 2].position) / 2.0f;
      seen.emplace_back(centre.x, corners[i].color.r * 10, Length(corners[i + 1].position - corners[i].position) - 1);
    }
    return seen;
  };
  emitAt(0, 0.4f);
  emitAt(1, 0.2f);
  emitAt(2, 1);
  emitAt(3, 1);
  RunSeconds(0.3f);
  // The second born dies first, at 0.2, so a particle is removed from between living ones; the
  // others must keep their values and the order of their birth.
  EXPECT_THAT(drawn(), ElementsAre(IsNear(Vec3(0)), IsNear(Vec3(2)), IsNear(Vec3(3))));

  RunSeconds(0.2f);
  emitAt(4, 1);
  EXPECT_THAT(drawn(), ElementsAre(IsNear(Vec3(2)), IsNear(Vec3(3)), IsNear(Vec3(4))));
  // Now at 1.2 seconds: those born at x 2 and 3 died at 1, the one at x 4 lives until 1.5.
  RunSeconds(0.7f);
  emitAt(5, 0.5f);
  EXPECT_THAT(drawn(), ElementsAre(IsNear(Vec3(4)), IsNear(Vec3(5))));
  RunSeconds(1);
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(GraphicsStateTest, SpinningParticlesTurnEachAtItsOwnRateUpToTheLimit) {
  OpenScene(R"(
- {name: Eye, position: [0, 0, -10], components: [Camera: {}]}
- {name: Emitter, components: [ParticleEmitter: {burst: 20, speed: 0, lifetime: 9, spin: 90}]})");
  const auto angles = [] {
    std::vector<float> seen;
    const Picture picture = Picture::Compose();
    const std::vector<Vertex>& corners = picture.passes.front().batches.at(0).quads;
    for (size_t i = 0; i < corners.size(); i += 4) {
      const Vec3 along = corners[i + 3].position - corners[i].position;
      seen.push_back(Degrees(std::atan2(along.y, along.x)));
    }
    return seen;
  };
  const std::vector<float> before = angles();
  RunSeconds(1);
  const std::vector<float> after = angles();
  ASSERT_EQ(after.size(), 20u);
  std::set<int> rates;
  for (size_t i = 0; i < after.size(); ++i) {
    // Takes the shorter way round, so a particle that passes 180 degrees does not seem to have
    // turned almost a full circle. Pairing by index holds because none dies within its 9 seconds.
    const float turned = DeltaAngle(before[i], after[i]);
    EXPECT_LE(std::abs(turned), 90.5f);
    rates.insert(static_cast<int>(std::round(turned)));
  }
  EXPECT_GT(rates.size(), 10u);
}

TEST_F(GraphicsStateTest, ParticlesLeaveAlongTheObjectFallWithTheWorldAndStayBehind) {
  ParticleEmitter& emitter = OpenEmitter("spread: 0, speed: 3, lifetime: 9, gravityModifier: 2");
  Physics::SetGravity({0, -4, 0});
  emitter.Object().SetRotation(Euler(0, 0, 90));
  emitter.Emit(1);
  emitter.Object().SetPosition({50, 0, 0});
  RunFrames(60);
  // The turn of 90 degrees points the object's up to the left, so a second at speed 3 gives x =
  // -3. Gravity of 4 counts double: half of 8 over one second gives y = -4. Adding up the new
  // speed frame by frame would give about -4.07 and fail. The object's move to x = 50 must not
  // carry the particle along.
  EXPECT_THAT(emitter.WorldBounds().Center(), IsNear({-3, -4, 0}, 0.01f));
}

}  // namespace
}  // namespace skyhook
