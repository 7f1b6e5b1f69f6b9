/*
 * Renders small scenes off screen and compares the colours of single pixels with what should be
 * seen there. Show opens a scene with a fixed camera and takes a shot; At and AtPixel read that
 * shot, by a point of the world or of the screen. After a change to an object, texture or overlay
 * a test must call Shoot again, or it reads the old picture. Several tests hide something and
 * bring it back, to check that its data reaches the graphics card again. The last test writes
 * shots to a file instead.
 */
#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/graphics/editor_drawing.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/primitives.h"
#include "engine/gui/draw_list.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

// About five steps of a colour channel with 255, which leaves room for rounding.
constexpr float kExact = 0.02f;

/// Looks at a black world through a camera that shows x and y from -5 to 5, at ten pixels to the unit.
class PixelTest : public GameTest {
 protected:
  // The points in pixels below rely on this size: the world's origin shows at (50, 50), and x = 2
  // at 50 + 2 * 10 = 70.
  PixelTest() { Drive("size 100 100"); }

  // The objects are appended right after the camera's entry, so a text that is not empty must
  // begin with a line break.
  void Show(std::string_view objects) {
    OpenScene(
        fmt::format("- {{name: Eye, position: [0, 0, -20], components: [Camera: {{orthographic: true, backgroundColor: "
                    "black}}]}}{}",
                    objects));
    Shoot();
  }
  void Shoot() { shot_ = Display::Screenshot(); }

  /// The red, green and blue that show at a point of the world.
  Vec3 At(float x, float y, float z = 0) const { return AtPixel(Camera::Main()->WorldToScreenPoint({x, y, z})); }
  // Pixels count from the bottom left, and fractions are cut off.
  Vec3 AtPixel(Vec2 pixel) const {
    const Color color = shot_.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return {color.r, color.g, color.b};
  }

  static auto Is(Color color) { return IsNear({color.r, color.g, color.b}, kExact); }

  /// Red, with a row of blue in four, which shows as one colour, `kRowsMean`, only from afar.
  static Asset<Texture> Rows(int width, int height) {
    // Every fourth row from the bottom is blue, so a quarter of the picture is, which gives the
    // mean below.
    const auto texture = std::make_shared<Texture>(width, height, Pixel::From(kRed));
    const std::vector<Pixel> row(width, Pixel::From(kBlue));
    for (int y = 0; y < height; y += 4) texture->SetPixels(0, y, width, row);
    return texture;
  }
  static constexpr Color kRowsMean{0.75f, 0, 0.25f};

  /// Red and green in its bottom row, blue and white in its top row.
  static Asset<Texture> FourColors() {
    auto texture = std::make_shared<Texture>(2, 2);
    texture->SetPixels(0, 0, 2,
                       std::array{Pixel::From(kRed), Pixel::From(kGreen), Pixel::From(kBlue), Pixel::From(kWhite)});
    return texture;
  }

  /// A square in the top left corner of the screen, showing the whole of its picture.
  static OverlayQuad Square(float side) {
    // Heights in the picture run upwards, but down the screen here, so the corner at the origin
    // takes the picture's top, at 1.
    return {.across = {side, 0}, .down = {0, side}, .uvAtOrigin = {0, 1}, .uvOpposite = {1, 0}};
  }

 private:
  // Members are made in this order and destroyed in reverse, so the context is there before the
  // display and the shot and outlives both.
  OffscreenContext context_;
  Display display_;
  Texture shot_{1, 1};
};

TEST_F(PixelTest, XIsRightYIsUpAndZPointsAway) {
  Show(R"(
- {name: Far, position: [2, 3, 1], scale: 3, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, color: [1, 0, 0]}}]}
- {name: Near, position: [2, 3, -1], components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, color: [0, 1, 0]}}]}
- {name: Turned, rotation: [0, 0, 90], components: [MeshRenderer: {mesh: [{box: 1, at: [3, 3, 0], glow: 1}]}]})");
  EXPECT_THAT(AtPixel({70, 80}), Is(kGreen));
  // x = 3 is beyond the small near quad, which ends at 2.5, but still on the far one, which ends
  // at 3.5.
  EXPECT_THAT(AtPixel({80, 80}), Is(kRed));
  // A quarter turn about z takes the box from (3, 3) to (-3, 3); turned the other way it would
  // show in the black spot tested next.
  EXPECT_THAT(AtPixel({20, 80}), Is(kWhite));
  EXPECT_THAT(AtPixel({70, 20}), Is(kBlack));

  // With perspective the points move on the screen, so the checks go through the camera's own
  // mapping instead of fixed pixels.
  Camera::Main()->orthographic = false;
  Shoot();
  EXPECT_THAT(At(2, 3, -1), Is(kGreen));
  EXPECT_THAT(At(-3, 3), Is(kWhite));
}

TEST_F(PixelTest, OnlyFrontFacesShowEvenWhenMirrored) {
  Show(R"(
- {name: Front, position: [-3, 0, 0], components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit}}]}
- {name: Back, position: [-1, 0, 0], rotation: [0, 180, 0], components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit}}]}
- {name: Mirrored, position: [1, 0, 0], scale: [-1, 1, 1], components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit}}]}
- {name: TwoSided, position: [3, 0, 0], rotation: [0, 180, 0], components: [MeshRenderer: {mesh: Quad, material: {shading: Blended}}]})");
  EXPECT_THAT(At(-3, 0), Is(kWhite));
  EXPECT_THAT(At(-1, 0), Is(kBlack));
  // A negative scale reverses the order in which the corners appear, so without a correction this
  // quad would vanish like the one turned away.
  EXPECT_THAT(At(1, 0), Is(kWhite));
  EXPECT_THAT(At(3, 0), Is(kWhite));

  // Gives the renderer a mesh of its own, which is then emptied and filled with one triangle,
  // clockwise as the camera sees it. With the object at x = -3 it covers (-3, 2), (-3, 4) and (-1,
  // 2).
  Mesh& clockwise = FindObject("Front")->RequireComponent<MeshRenderer>().EditMesh();
  clockwise = {};
  clockwise.positions = {{0, 2, 0}, {0, 4, 0}, {2, 2, 0}};
  clockwise.indices = {0, 1, 2};
  Shoot();
  EXPECT_THAT(At(-2.5f, 2.5f), Is(kWhite));
  EXPECT_THAT(At(-3, 0), Is(kBlack));
  EXPECT_THAT(At(1, 0), Is(kWhite)) << "the shared quad must stay as it was";
}

TEST_F(PixelTest, SeeThroughThingsBlendFromFarToNearAndBehindSolidOnes) {
  Show(R"(
- {name: Near, position: [-3, 0, -2], components: [MeshRenderer: {mesh: Quad, material: {shading: Blended, color: [0, 1, 0, 0.5]}}]}
- {name: Far, position: [-3, 0, -1], components: [MeshRenderer: {mesh: Quad, material: {shading: Blended, color: [0, 0, 1]}}]}
- {name: Added, position: [0, 0, -1], components: [MeshRenderer: {mesh: Quad, material: {shading: Additive, color: [0, 1, 0, 0.5]}}]}
- {name: Hidden, position: [3, 0, 1], components: [MeshRenderer: {mesh: Quad, material: {shading: Additive}}]}
- {name: Wall, scale: 10, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, color: [1, 0, 0]}}]})");
  // Near stands first in the scene and the wall last, so the order of the file would give a wrong
  // result. Blue is drawn over the wall, then green at half strength over the blue.
  EXPECT_THAT(At(-3, 0), Is({0, 0.5f, 0.5f}));
  // Adding keeps the wall's full red and puts half of the green on top.
  EXPECT_THAT(At(0, 0), Is({1, 0.5f, 0}));
  EXPECT_THAT(At(3, 0), Is(kRed));

  // The order outranks the distance: Near is now drawn before Far, whose solid blue then covers
  // it.
  FindObject("Near")->RequireComponent<Renderer>().OwnMaterial().order = -1;
  Shoot();
  EXPECT_THAT(At(-3, 0), Is(kBlue));
}

TEST_F(PixelTest, TexturesStandUprightScrollAndUpdate) {
  const Asset<Texture> texture = FourColors();
  Resources::Provide("four", texture);
  Show(
      "\n- {name: Sheet, scale: 10, components: [MeshRenderer: {mesh: Cube, material: {shading: Unlit, texture: four, "
      "filter: Point}}]}");
  EXPECT_THAT(At(-2, -2), Is(kRed));
  EXPECT_THAT(At(2, -2), Is(kGreen));
  EXPECT_THAT(At(-2, 2), Is(kBlue));

  Renderer& sheet = *FindComponent<Renderer>();
  // Half the width of two texels is one texel: the left half of the sheet now shows the right
  // column, and the right half wraps round to the left column, whose lowest texel turns cyan.
  sheet.OwnMaterial().textureOffset = {0.5f, 0};
  texture->SetPixels(0, 0, 1, std::array{Pixel::From(kCyan)});
  Shoot();
  EXPECT_THAT(At(-2, -2), Is(kGreen));
  EXPECT_THAT(At(2, -2), Is(kCyan));

  // Without wrapping, the right half reads past the edge and repeats the last column, green at the
  // bottom.
  sheet.OwnMaterial().wrap = TextureWrap::Clamp;
  Shoot();
  EXPECT_THAT(At(2, -2), Is(kGreen));
}

TEST_F(PixelTest, APictureWithoutMipmapsShowsEachChangeOfItsParts) {
  // As a glyph page is: changed block by block, some while it is out of sight.
  const auto texture = std::make_shared<Texture>(4, 1, Pixel::From(kBlack));
  texture->mipMapped = false;
  Resources::Provide("strip", texture);
  Show(
      "\n- {name: Strip, scale: 10, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, texture: strip, "
      "filter: Point}}]}");
  const auto expectStrip = [&](std::array<Color, 4> colors) {
    // Four texels across 10 units are 2.5 wide, with the first centre at -3.75.
    for (int texel = 0; texel < 4; ++texel) EXPECT_THAT(At(-3.75f + 2.5f * texel, 0), Is(colors[texel])) << texel;
  };
  expectStrip({kBlack, kBlack, kBlack, kBlack});

  texture->SetPixels(1, 0, 1, std::array{Pixel::From(kRed)});
  Shoot();
  expectStrip({kBlack, kRed, kBlack, kBlack});

  SceneObject& strip = *FindObject("Strip");
  strip.SetActive(false);
  // Changed while nothing shows the picture, and followed by another change before the next shot
  // that does; both must arrive.
  texture->SetPixels(3, 0, 1, std::array{Pixel::From(kGreen)});
  Shoot();
  strip.SetActive(true);
  texture->SetPixels(0, 0, 1, std::array{Pixel::From(kBlue)});
  Shoot();
  expectStrip({kBlue, kRed, kBlack, kGreen});

  // More changes than the picture keeps a record of.
  for (int change = 0; change < 100; ++change) texture->SetPixels(2, 0, 1, std::array{Pixel::From(kWhite)});
  Shoot();
  // The other three texels must survive the flood of changes to the third.
  expectStrip({kBlue, kRed, kWhite, kGreen});
}

TEST_F(PixelTest, ADistantTextureShowsItsMeanColourAlsoAfterItWasOutOfSight) {
  // Large enough to be dropped from the card, and of a width that soon halves to odd numbers.
  Resources::Provide("stripes", Rows(1000, 512));
  Show(
      "\n- {name: Sheet, scale: 2, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, texture: "
      "stripes}}]}");
  // The sheet is 20 pixels high, so each pixel covers about 25 rows, more than six rounds of red
  // and blue.
  EXPECT_THAT(At(0, 0), Is(kRowsMean));

  SceneObject& sheet = *FindObject("Sheet");
  sheet.SetActive(false);
  Shoot();
  sheet.SetActive(true);
  Shoot();
  EXPECT_THAT(At(0, 0), Is(kRowsMean));
}

TEST_F(PixelTest, APictureShownOnlyEnlargedAtFirstShowsItsMeanColourOnceShownSmall) {
  // On 100 pixels the 64 rows are enlarged, so the first shot has no need of smaller versions of
  // the picture. The second squeezes them into 10 pixels, about six rows each, where the mean
  // shows only if smaller versions were made by then.
  Resources::Provide("rows", Rows(64, 64));
  Show(
      "\n- {name: Sheet, scale: 10, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, texture: rows, "
      "filter: Enlarged}}]}");

  SceneObject& sheet = *FindObject("Sheet");
  sheet.GetComponent<Renderer>()->OwnMaterial().filter = TextureFilter::Smooth;
  sheet.SetLocalScale(Vec3(1));
  Shoot();
  EXPECT_THAT(At(0, 0), Is(kRowsMean));
}

TEST_F(PixelTest, AMeshShowsAgainAfterItWasOutOfSight) {
  // With more vertices than the card keeps of meshes out of sight; only the first four are used.
  constexpr size_t kVertices = 30'000;
  // A copy, because the quad itself is shared by whoever draws it.
  const auto mesh = std::make_shared<Mesh>(*PrimitiveMesh(Primitive::Quad));
  const auto grow = [](auto& list) {
    // A list that the mesh leaves empty must stay empty: front() would have nothing to repeat.
    if (!list.empty()) list.resize(kVertices, list.front());
  };
  grow(mesh->positions);
  grow(mesh->normals);
  grow(mesh->uvs);
  grow(mesh->colors);
  grow(mesh->glows);
  Resources::Provide("large", mesh);
  Show(
      "\n- {name: Sheet, scale: 4, components: [MeshRenderer: {mesh: large, material: {shading: Unlit, color: [0, 1, "
      "0]}}]}");
  EXPECT_THAT(At(0, 0), Is(kGreen));

  SceneObject& sheet = *FindObject("Sheet");
  sheet.SetActive(false);
  Shoot();
  // Makes sure that the mesh was really gone, or its return would prove nothing.
  EXPECT_THAT(At(0, 0), Is(kBlack));
  sheet.SetActive(true);
  Shoot();
  EXPECT_THAT(At(0, 0), Is(kGreen));
}

TEST_F(PixelTest, WhatAReplacedSceneShowedShowsAgainWhenItComesBack) {
  // Both small enough to have stayed on the card, were it not for the scene that replaced theirs.
  const Asset<Texture> texture = FourColors();
  Resources::Provide("four", texture);
  constexpr std::string_view kSheet =
      "\n- {name: Sheet, scale: 10, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, texture: four, "
      "filter: Point}}]}";
  Show(kSheet);
  Show("");
  EXPECT_THAT(At(-2, -2), Is(kBlack));
  // Changed while it was off the card.
  texture->SetPixels(0, 0, 1, std::array{Pixel::From(kCyan)});
  Show(kSheet);
  EXPECT_THAT(At(-2, -2), Is(kCyan));
  // This texel was not changed, so the picture must have come back whole and not just with its
  // latest change.
  EXPECT_THAT(At(2, 2), Is(kWhite));
}

TEST_F(PixelTest, ModelPartsTakeTheMaterialOfTheirSlot) {
  Show(R"(
- name: Model
  components:
    - MeshRenderer:
        mesh: [{box: 2, at: [3, 0, 0], color: [0, 0, 1], slot: 1}, {box: 2, color: [1, 0, 0], glow: 1}]
        moreMaterials: [Materials/unlit_white])");
  // The first box names no slot and shows its own red; its glow makes up for the missing light.
  // The second takes the extra material, under which its blue does not show.
  EXPECT_THAT(At(0, 0), Is(kRed));
  EXPECT_THAT(At(3, 0), Is(kWhite));
}

TEST_F(PixelTest, SunFillAndLampsShapeASurface) {
  Show(R"(
- {name: Sun, rotation: [0, 90, 0], components: [Light: {}]}
- {name: Lamp, position: [0, -4, -1], components: [Light: {type: Point, color: [1, 0, 0], intensity: 3, range: 2}]}
- {name: Wall, position: [0, -4, 0], scale: [10, 1, 1], components: [MeshRenderer: {mesh: Quad}]}
- {name: Ball, scale: 6, components: [MeshRenderer: {mesh: Sphere}]})");
  // Turned by 90 degrees, the sun shines towards positive x, so the ball is brightest on the left.
  EXPECT_GT(At(-2.5f, 0).g, 0.9f);
  EXPECT_GT(At(1, 0).g, At(2.5f, 0).g + 0.03f) << "the far side keeps its shape";
  EXPECT_GT(At(2.5f, 0).g, 0.3f);
  // The lamp hangs 1 in front of the wall's middle. At x = 3 the wall is about 3.2 away from it,
  // outside the range of 2, so only the red differs between the two points.
  EXPECT_GT(At(0, -4).r, At(3, -4).r + 0.3f);
  EXPECT_NEAR(At(0, -4).g, At(3, -4).g, kExact);

  FindObject("Sun")->SetActive(false);
  Shoot();
  // Without the sun only a dim grey is left here, as the lamp does not reach this far either.
  EXPECT_THAT(At(-2.5f, 0), Is({0.15f, 0.15f, 0.15f}));
}

TEST_F(PixelTest, BlobShadowFallsOnTheGroundBelowAndSparesItsOwner) {
  Show(R"(
- {name: Day, components: [AmbientLight: {color: white}]}
- {name: Ground, position: [0, -2, 0], rotation: [-45, 0, 0], components: [MeshRenderer: {mesh: Plane}]}
- name: Craft
  position: [0, 3, 0]
  rotation: [-45, 0, 0]
  components: [MeshRenderer: {mesh: [box: 1]}]
  children: [{name: Shadow, position: [0, 1, 1], components: [BlobShadow: {}]}])");
  // White ambient light makes the ground plain white, so the darkness can come only from the
  // shadow. Turned with the craft, the shadow's place (0, 1, 1) ends about 1.4 straight above it,
  // so the shadow has to pass through the craft on its way down.
  EXPECT_LT(At(0, -2).g, 0.6f);
  EXPECT_THAT(At(3, -2), Is(kWhite));
  EXPECT_THAT(At(0, 3.3f), Is(kWhite));

  // Puts the craft and its shadow at y = -8 and about -6.6, both under the ground at -2, which
  // must then stay white.
  FindObject("Craft")->SetPosition({0, -8, 0});
  Shoot();
  EXPECT_THAT(At(0, -2), Is(kWhite));
}

TEST_F(PixelTest, CamerasDrawByDepthIntoTheirViewportsAndLayers) {
  Show(R"(
- {name: Wall, scale: 4, components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit, color: [1, 0, 0]}}]}
- {name: Flare, layer: Flarepoint, position: [0, 0, 5], components: [MeshRenderer: {mesh: Quad, material: {shading: Unlit}}]}
- {name: Inset, components: [Camera: {depth: 2, viewport: [0.8, 0, 0.2, 0.2], backgroundColor: [0, 0, 1], cullingMask: []}]}
- {name: Shut, components: [Camera: {depth: 3, viewport: [0, 0, 0, 0]}]}
- {name: Over, position: [0, 0, -20], components: [Camera: {depth: 1, orthographic: true, clearMode: DepthOnly, cullingMask: [Flarepoint]}]})");
  // The flare lies behind the wall but is drawn by a later camera that clears only the depth. The
  // wall beside it stays visible for the same reason.
  EXPECT_THAT(At(0, 0), Is(kWhite));
  EXPECT_THAT(At(1.5f, 0), Is(kRed));
  // The inset fills the lowest fifth on the right, from pixel 80 on, and with an empty mask shows
  // nothing but its background. The camera with an empty viewport comes last and must leave no
  // trace.
  EXPECT_THAT(AtPixel({90, 10}), Is(kBlue));
  EXPECT_THAT(AtPixel({90, 90}), Is(kBlack));

  OpenScene("[]", "empty");
  Shoot();
  EXPECT_THAT(AtPixel({50, 50}), Is(Camera::kDefaultBackground));
}

TEST_F(PixelTest, LinesGlowsParticlesAndEditorDrawingsShowWhereTheyAre) {
  Show(R"(
- {name: Line, components: [LineRenderer: {points: [[-4, 4, 0], [4, 4, 0]], startColor: [1, 0, 0], endColor: [1, 0, 0]}]}
- {name: Glow, position: [-3, 0, 0], components: [Glow: {color: [0, 1, 0], size: 4}]}
- {name: Burst, position: [3, 0, 0], components: [ParticleEmitter: {burst: 9, speed: 0, size: 2, colors: [[0, 0, 1]]}]})");
  EXPECT_THAT(At(0, 4.3f), Is(kRed));
  EXPECT_THAT(At(0, 3.3f), Is(kBlack));
  EXPECT_THAT(At(-3, 0), Is(kGreen));
  // Inside the square that a glow of size 4 fills, but near its corner, where a round glow has
  // faded out.
  EXPECT_THAT(At(-4.9f, 1.9f), Is(kBlack));
  EXPECT_THAT(At(3, 0), Is(kBlue));

  // The box spans x from -1 to 1, so an edge runs through x = 1 while its middle stays open. The
  // drawing lasts until a frame has run.
  EditorDrawing::WireBox({0, -3, 0}, {2, 2, 2}, kCyan);
  Shoot();
  EXPECT_THAT(At(1, -3), Is(kCyan));
  EXPECT_THAT(At(0, -3), Is(kBlack));
  RunFrames();
  Shoot();
  EXPECT_THAT(At(1, -3), Is(kBlack));
}

TEST_F(PixelTest, OverlayCoversTheWorldInOrderFromTheTopLeft) {
  // The wall stands one unit in front of the eye, nearer than other scenes here place things, and
  // the overlay must still cover it.
  Show(
      "\n- {name: Wall, position: [0, 0, -19], scale: 10, components: [MeshRenderer: {mesh: Quad, material: {shading: "
      "Unlit}}]}");
  DrawList::AddQuad(0, Square(80), FourColors());
  OverlayQuad red = Square(10);
  red.color = kRed.WithAlpha(0.5f);
  // Without a picture the quad is filled with its plain colour.
  DrawList::AddQuad(0, red, nullptr);
  DrawList::Submit();
  Shoot();
  // Half red over the blue top left of the picture below, so the quad added later lies on top. The
  // next points lie outside the red square, in the picture's lower right, and beyond its 80
  // pixels.
  EXPECT_THAT(AtPixel({5, 95}), Is({0.5f, 0, 0.5f}));
  EXPECT_THAT(AtPixel({15, 85}), Is(kBlue));
  EXPECT_THAT(AtPixel({75, 25}), Is(kGreen));
  EXPECT_THAT(AtPixel({90, 10}), Is(kWhite));
}

TEST_F(PixelTest, APictureFirstShownSmallShowsItsFinestDetailOnceShownLarge) {
  // Rows of red and blue a texel high, which only the picture itself shows apart.
  constexpr int kSide = 64;
  const auto texture = std::make_shared<Texture>(kSide, kSide, Pixel::From(kRed));
  texture->mipMapped = true;
  const std::vector<Pixel> row(kSide, Pixel::From(kBlue));
  for (int y = 0; y < kSide; y += 2) texture->SetPixels(0, y, kSide, row);
  Show("");

  // 64 rows on 16 pixels: each pixel averages four, two red and two blue.
  DrawList::AddQuad(0, Square(kSide / 4), texture);
  DrawList::Submit();
  Shoot();
  EXPECT_THAT(AtPixel({8, 92}), Is({0.5f, 0, 0.5f}));

  DrawList::AddQuad(0, Square(kSide), texture);
  DrawList::Submit();
  Shoot();
  // Now one texel falls on one pixel, so neighbouring rows are pure red and pure blue; which comes
  // first does not matter.
  EXPECT_THAT((std::array{AtPixel({8, 70}), AtPixel({8, 71})}), testing::UnorderedElementsAre(Is(kRed), Is(kBlue)));
}

using ShotTest = GameTest;

TEST_F(ShotTest, WritesTheScreenAtAnySizeOrSaysWhyNot) {
  OpenScene(R"(
- {name: Eye, components: [Camera: {backgroundColor: [1, 0, 0]}]}
- {name: Top, components: [Camera: {viewport: [0, 0.5, 1, 0.5], backgroundColor: [0, 0, 1]}]})");
  const std::filesystem::path file = Profile() / "a shot.png";
  // The first shot is as small as can be, and the second must replace it in the same file, whose
  // name also holds a space.
  Drive("size 1 1");
  Drive("shot " + file.string());
  Drive("size 30 50");
  Drive("shot " + file.string());

  const Asset<Texture> shot = Texture::FromFile({"a shot.png", file});
  EXPECT_EQ(shot->Size(), Vec2(30, 50));
  EXPECT_EQ(shot->GetPixel(0, 0), kRed);
  EXPECT_EQ(shot->GetPixel(29, 49), kBlue);
  // The folder does not exist, and the failure must reach the caller.
  EXPECT_THROW(Drive("shot " + (Profile() / "nowhere/shot.png").string()), std::runtime_error);
}

}  // namespace
}  // namespace skyhook
