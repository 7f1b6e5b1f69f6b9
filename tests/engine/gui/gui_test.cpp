/*
 * Runs drawing code inside the frames of a scene and checks what comes of it: the overlay's quads,
 * the pixels of a saved picture, or the buttons that fired. A test hands its code to a drawer
 * component, which stays in the scene and runs it again in later frames, so a local captured by
 * reference can be changed between frames. Input comes as text commands with a frame after each,
 * and a button that fires leaves its text in a list that the test reads and empties.
 */
#include "engine/gui/gui.h"

#include "engine/gui/draw_list.h"
#include "engine/scene/component.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Drawer : public Component {
 public:
  // Must be set before a frame runs, as calling an empty std::function throws.
  std::function<void()> draw;

 private:
  void OnGui() override { draw(); }
};

class GuiTest : public GameTest {
 protected:
  /// Back to front.
  static std::vector<OverlayQuad> DrawnQuads() {
    const auto quads = Overlay::Quads();
    return {quads.begin(), quads.end()};
  }

  /// Adds a component that runs `draw` as its `OnGui`, and runs a frame.
  void Show(std::function<void()> draw) {
    SceneObject::Create("Drawer").AddComponent<Drawer>().draw = std::move(draw);
    RunFrames();
  }

  void Button(const Rect& rect, const std::string& text) {
    if (Gui::Button(rect, text, GuiSkin::Base().button)) fired_.push_back(text);
  }

  // The frame after each command lets the buttons see every step of a touch. The list is emptied
  // as it is returned, so the next call reports only what its own commands fired, in order.
  std::vector<std::string> FiredBy(std::initializer_list<std::string_view> commands) {
    for (std::string_view command : commands) {
      Drive(command);
      RunFrames();
    }
    return std::exchange(fired_, {});
  }

 private:
  std::vector<std::string> fired_;
};

TEST_F(GuiTest, DrawsByDepthAndStartsEachComponentAfresh) {
  const auto texture = std::make_shared<Texture>(1, 1);
  Show([&] {
    Gui::SetDepth(-1);
    Gui::SetTint(kRed);
    Gui::RotateAround(90, {10, 10});
    Gui::DrawTexture({20, 10, 5, 5}, texture);
  });
  Show([&] {
    Gui::DrawTexture({20, 10, 5, 5}, texture);
    Gui::SetDepth(10);
    Gui::SetTint(kBlue);
    Gui::DrawTexture({20, 10, 5, 5}, texture);
  });

  const auto quads = DrawnQuads();
  ASSERT_EQ(quads.size(), 3u);
  // White between the other two shows that the second drawer began with no tint and at a depth
  // between -1 and 10, whatever the first one had set.
  EXPECT_THAT((std::vector{quads[0].color, quads[1].color, quads[2].color}), ElementsAre(kBlue, kWhite, kRed));
  EXPECT_EQ(quads[1].Corners()[0], Vec2(20, 10));
  EXPECT_EQ(quads[1].Uvs()[0], Vec2(0, 1));
  // The corner (20, 10) lies 10 to the right of the pivot (10, 10) and ends 10 below it, at (10,
  // 20), since y runs down.
  EXPECT_LT(Length(quads[2].Corners()[0] - Vec2(10, 20)), 1e-4f) << "a positive angle turns clockwise";
}

TEST_F(GuiTest, ATextDrawnAgainUnderAnotherMatrixAndTintFollowsThem) {
  const Rect rect{100, 100, 200, 50};
  const auto draw = [&] { Gui::Label(rect, "T", GuiSkin::Base().label); };
  Show(draw);
  Show([&] {
    Gui::SetTint(kRed);
    Gui::RotateAround(90, rect.Center());
    draw();
  });

  // Each drawer draws the glyph's shadow, then the glyph; the first drawer's text is laid out the frame before.
  const auto quads = DrawnQuads();
  ASSERT_EQ(quads.size(), 4u);
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 fromCenter = quads[1].Corners()[corner] - rect.Center();
    // A quarter turn clockwise with y down takes (x, y) to (-y, x): a corner 10 right of the
    // center and 4 below it ends 4 left and 10 below.
    const Vec2 turned = rect.Center() + Vec2(-fromCenter.y, fromCenter.x);
    EXPECT_LT(Length(quads[3].Corners()[corner] - turned), 1e-3f) << "corner " << corner;
  }
  EXPECT_EQ(quads[3].Uvs(), quads[1].Uvs());
  EXPECT_NE(quads[3].color, quads[1].color);
  EXPECT_NE(quads[2].Corners(), quads[0].Corners());
}

TEST_F(GuiTest, WhatIsDrawnAtOneDepthStaysInTheOrderItWasDrawnIn) {
  const auto texture = std::make_shared<Texture>(1, 1);
  Show([&] {
    for (const auto& [depth, color] : {std::pair(0, kRed), {5, kGreen}, {0, kBlue}, {5, kWhite}, {0, kBlack}}) {
      Gui::SetDepth(depth);
      Gui::SetTint(color);
      Gui::DrawTexture({0, 0, 5, 5}, texture);
    }
  });

  std::vector<Color> colors;
  for (const OverlayQuad& quad : Overlay::Quads()) colors.push_back(quad.color);
  // The greater depth lies farther back and comes first; within a depth the calls keep their
  // order, so red, blue and black stay so although green and white were drawn between them.
  EXPECT_THAT(colors, ElementsAre(kGreen, kWhite, kRed, kBlue, kBlack));
}

TEST_F(GuiTest, AHollowFaceLeavesOutTheMiddleOfItsPicture) {
  const Rect rect{0, 0, 200, 100};
  GuiFace face{.picture = std::make_shared<Texture>(16, 16), .border = 4};
  const auto piecesCovering = [&](Vec2 point) {
    return std::ranges::count_if(Overlay::Quads(), [&](const OverlayQuad& quad) {
      const std::array<Vec2, 4> corners = quad.Corners();
      // Strictly inside the first and third corners, so a point on the seam between two pieces
      // counts for neither. This works for upright quads only.
      return glm::all(glm::lessThan(corners[0], point)) && glm::all(glm::greaterThan(corners[2], point));
    });
  };
  Show([&] { Gui::DrawFace(rect, face); });
  EXPECT_EQ(piecesCovering(rect.Center()), 1);

  // The drawer's lambda refers to this same face, so the next frame draws it hollow: eight pieces
  // of a three by three grid.
  face.hollow = true;
  RunFrames();
  EXPECT_EQ(DrawnQuads().size(), 8u);
  EXPECT_EQ(piecesCovering(rect.Center()), 0);
  EXPECT_EQ(piecesCovering({1, 1}), 1) << "a corner";
}

TEST_F(GuiTest, PixelsShowWidgetsBehindTheGuiAndDepthsBlendedInOrder) {
  Drive("size 100 100");
  OpenScene("- components: [Canvas: {sortOrder: 50}, Image: {color: [0, 0, 1]}]");
  Show([] {
    Gui::SetDepth(-1);
    Gui::SetTint(kRed.WithAlpha(0.5f));
    Gui::DrawTexture({0, 0, 100, 20}, std::make_shared<Texture>(1, 1, Pixel::From(kWhite)));
    Gui::SetDepth(10);
    Gui::SetTint(kWhite);
    Gui::DrawTexture({0, 0, 20, 100}, std::make_shared<Texture>(1, 1, Pixel::From(kGreen)));
    Gui::Label({20, 20, 80, 80}, "L", {.fontSize = 80});
  });
  const std::filesystem::path file = Profile() / "shot.png";
  Drive("shot " + file.string());
  const Asset<Texture> shot = Texture::FromFile({"shot.png", file});
  const auto at = [&](int x, int y) {
    const Color color = shot->GetPixel(x, shot->Height() - 1 - y);
    return Vec3(color.r, color.g, color.b);
  };

  constexpr float kTolerance = 0.02f;
  // Half red over green. The red is drawn first but lies at depth -1, in front of the green at 10.
  // At (90, 10) it blends with the widget's blue instead, which stays behind the GUI despite its
  // sort order of 50.
  EXPECT_THAT(at(10, 10), IsNear({0.5f, 0.5f, 0}, kTolerance));
  EXPECT_THAT(at(90, 10), IsNear({0.5f, 0, 0.5f}, kTolerance));
  EXPECT_THAT(at(10, 90), IsNear({0, 1, 0}, kTolerance));
  EXPECT_THAT(at(70, 82), IsNear({1, 1, 1}, kTolerance)) << "the foot of the L";
  EXPECT_THAT(at(70, 38), IsNear({0, 0, 1}, kTolerance)) << "the air above its foot";
}

TEST_F(GuiTest, AButtonFiresOnlyForAPressThatBeginsAndEndsOnIt) {
  Show([&] {
    Button({0, 0, 100, 100}, "left");
    Button({100, 0, 100, 100}, "right");
  });
  EXPECT_THAT(FiredBy({"touch 0 50 50", "frames 5"}), IsEmpty());
  EXPECT_THAT(FiredBy({"lift 0", "frames 5"}), ElementsAre("left"));
  // Begins on the left button and ends on the right one, so neither fires. Nor does a button that
  // a touch only slides onto, as in the next line.
  EXPECT_THAT(FiredBy({"touch 0 50 50", "touch 0 150 50", "lift 0"}), IsEmpty());
  EXPECT_THAT(FiredBy({"touch 0 50 300", "touch 0 50 50", "lift 0"}), IsEmpty());
  // Leaving the button during the press does no harm if the touch is back on it when lifted.
  EXPECT_THAT(FiredBy({"touch 0 150 50", "touch 0 50 300", "touch 0 160 60", "lift 0"}), ElementsAre("right"));
}

TEST_F(GuiTest, OnlyTheTopmostButtonFiresAndItsMatrixMovesItsArea) {
  Show([&] {
    Gui::SetDepth(-10);
    Gui::ScaleAround(Vec2(2), {0, 0});
    Button({0, 0, 25, 25}, "front");
  });
  Show([&] {
    Button({0, 0, 300, 100}, "back");
    Button({0, 0, 100, 100}, "middle");
    Gui::Label({0, 0, 300, 100}, "cover", GuiSkin::Base().box);
  });
  // Doubled about the origin, the front button reaches to 50, so it takes (40, 40) but not (70,
  // 70). There the middle one wins, being drawn after the back one at the same depth. The label
  // lies over both and takes no press.
  EXPECT_THAT(FiredBy({"click 40 40", "click 70 70", "click 200 50"}), ElementsAre("front", "middle", "back"));
}

TEST_F(GuiTest, AButtonThatAppearsUnderAPressDoesNotFire) {
  bool changed = false;
  Show([&] {
    if (changed) Button({500, 0, 100, 100}, "elsewhere");
    // Has the very rectangle of the old button, so a press remembered by its rectangle alone would
    // fire it.
    if (changed) Button({0, 0, 100, 100}, "new");
    if (!changed) Button({0, 0, 100, 100}, "old");
  });
  EXPECT_THAT(FiredBy({"touch 0 50 50"}), IsEmpty());
  changed = true;
  EXPECT_THAT(FiredBy({"lift 0"}), IsEmpty());
}

TEST_F(GuiTest, TheDriverReadsAndPressesWhatAPlayerSees) {
  Show([&] {
    Button({0, 0, 200, 50}, "PLAY");
    Button({0, 100, 200, 50}, "PLAY\nAGAIN");
    // The same text drawn three times, a pixel apart, is read as one.
    for (float shift : {-1, 1, 0}) Gui::Label({shift, 200, 200, 50}, "AGAIN", {});
    Gui::SetTint(kClear);
    Gui::Label({0, 300, 200, 50}, "faded out", {});
  });
  EXPECT_EQ(Drive("texts"), R"(["PLAY","PLAY\nAGAIN","AGAIN"])");
  // The driver finds a text by a part of it, and the backslash and n stand for the line break. The
  // label that reads just AGAIN is no button, and the press goes to the button whose text contains
  // the word.
  EXPECT_THAT(FiredBy({"until text Y\\nA", "press PLAY", "press AGAIN"}), ElementsAre("PLAY", "PLAY\nAGAIN"));
  EXPECT_THROW(Drive("press faded"), std::runtime_error);
}

TEST_F(GuiTest, SurvivesATinyScreenAndEmptyRectangles) {
  Drive("size 1 1");
  Show([&] {
    for (const Rect& rect : {Rect{}, Rect{0, 0, 1, 1}, Rect{0, 0, -5, -5}}) Button(rect, "two words");
    // A scale of zero across has no inverse, so no point of the screen can be taken back into this
    // button. The click goes to the one rectangle below that has an area, and fires once.
    Gui::ScaleAround({0, 1}, {0, 0});
    Button({0, 0, 1, 1}, "flat");
  });
  EXPECT_THAT(FiredBy({"click 0.5 0.5"}), ElementsAre("two words"));
  for (const OverlayQuad& quad : Overlay::Quads()) EXPECT_TRUE(IsFinite(Vec3(quad.Corners()[2], 0)));
}

}  // namespace
}  // namespace skyhook
