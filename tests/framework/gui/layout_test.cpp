/*
 * Checks that layout follows the screen's size and shape, and that effects drawn with it change
 * over time as expected. The layout tests set a size, run frames where a component has to notice
 * the change, and compare rectangles, font sizes and scale factors. The effects tests advance the
 * clock instead and read back either an alpha value or the texts that were drawn. Tests that set
 * no size rely on the default screen of 1280 by 720.
 */
#include "engine/widgets/layout.h"

#include "engine/gui/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "framework/gui/mr.h"
#include "framework/gui/orientation_change_sensor.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/scenes/state.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using ScreenLayoutTest = GameTest;

TEST_F(ScreenLayoutTest, ThePanelKeepsItsShapeOnAWideScreenAndFillsAnyOther) {
  Screen::SetSize(1920, 1080);
  // The panel is 0.7 times as wide as the screen is high: 0.7 * 1080 = 756. Centred, it starts at
  // (1920 - 756) / 2 = 582; against the right edge it starts at 1920 - 756 = 1164.
  EXPECT_EQ(MR::SR(0, 0, 1, 1), (Rect{582, 0, 756, 1080}));
  EXPECT_EQ(MR::SRL(0.5f, 0.5f, 0.25f, 0.25f), (Rect{378, 540, 189, 270}));
  EXPECT_EQ(MR::SRR(0, 0, 1, 1), (Rect{1164, 0, 756, 1080}));
  for (const int height : {1080, 1920}) {
    Screen::SetSize(1080, height);
    EXPECT_EQ(MR::SR(0.25f, 0.5f, 1, 0.5f), MR::SRF(0.25f, 0.5f, 1, 0.5f));
    EXPECT_EQ(MR::SRR(0.25f, 0.5f, 1, 0.5f), MR::SRF(0.25f, 0.5f, 1, 0.5f));
  }
}

TEST_F(ScreenLayoutTest, StylesAreKeptUntilTheScreenChanges) {
  Screen::SetSize(1920, 1080);
  const GuiStyle& style = OurStyles::LABELCJ(16);
  // Font sizes fit the panel's width times 16 / 320, cut to a whole number: 756 gives 37.8 and so
  // 37, 1080 gives 54 and 720 gives 36.
  EXPECT_EQ(style.fontSize, 37);
  EXPECT_EQ(OurStyles::LABELURX(16).alignment, Alignment::TopRight);
  OpenScene("[]");
  // Comparing addresses shows that a new scene does not rebuild the style.
  EXPECT_EQ(&OurStyles::LABELCJ(16), &style);

  Screen::SetSize(1080, 2340);
  RunFrames();
  EXPECT_EQ(OurStyles::LABELCJ(16).fontSize, 54);
  Launch("--size 720x1280");
  EXPECT_EQ(OurStyles::LABELCJ(16).fontSize, 36);
}

TEST_F(ScreenLayoutTest, ASensorActsOncePerChangeOrTrigger) {
  int calls = 0;
  OrientationChangeSensor::Create(nullptr, [&] { ++calls; });
  // Two frames are run each time, so a sensor that acted in every frame would be counted twice.
  RunFrames(2);
  EXPECT_EQ(calls, 0);
  Screen::SetSize(720, 1280);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
  OrientationChangeSensor::TriggerAll();
  RunFrames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(ScreenLayoutTest, CanvasHelpersFollowTheShorterSide) {
  OpenScene(
      "- components: [Canvas, CanvasScaler, CanvasScalerOrientationDriver]\n"
      "  children: [{components: [AspectFitter, LayoutCorrectlyGoddamnIt]}]");
  // The factor is the shorter side divided by 600: 720 / 600 = 1.2 here and 1080 / 600 = 1.8 after
  // the turn.
  EXPECT_FLOAT_EQ(FindComponent<CanvasScaler>()->PixelsPerUnit(), 1.2f);
  EXPECT_EQ(FindComponent<AspectFitter>()->mode, AspectFitter::Mode::HeightControlsWidth);
  Screen::SetSize(1080, 2340);
  RunFrames();
  EXPECT_FLOAT_EQ(FindComponent<CanvasScaler>()->PixelsPerUnit(), 1.8f);
  EXPECT_EQ(FindComponent<AspectFitter>()->mode, AspectFitter::Mode::WidthControlsHeight);
}

TEST_F(ScreenLayoutTest, AnInvisibleGraphicTakesThePointer) {
  OpenScene("- components: [Canvas, InvisibleGraphic]");
  EXPECT_TRUE(DrawList::ControlAt({5, 700}));
}

using UIEffectsTest = GameTest;

TEST_F(UIEffectsTest, CaptionsTakeTurnsEvenWhilePaused) {
  Clock::SetTimeScale(0);
  // The times are absolute and must ascend, since the loop runs only the difference. Each of the
  // two captions has 2 seconds, with a fade of 0.4: at 0.2 the alpha is 0.5, at 2.2 it is halfway
  // out, and at 4.1 the next round has reached 0.1 / 0.4 = 0.25.
  for (const auto& [seconds, alpha] : {std::pair(0.2f, 0.5f), {1, 1}, {2.2f, 0.5f}, {3, 0}, {4.1f, 0.25f}}) {
    RunSeconds(seconds - Clock::UnscaledTime());
    EXPECT_NEAR(UIEffects::CrossFade2Alphas(2), alpha, 1e-3) << seconds;
  }
}

/// Two outlined rows, with the cursor on the first.
class CursorMenu : public Component {
 private:
  void OnGui() override {
    for (const int item : {0, 1}) {
      const Rect row = MR::SR(0, 0.5f * static_cast<float>(item), 1, 0.2f);
      // The row is const, so the cursor can only act through GUI state; it has to be set before
      // the label is drawn, and again for each row.
      STATE::AdjustGUIForCTRLRCursor(row, item, 0);
      STATE::GUILabelOutline(row, "Row", OurStyles::LABELCJ(14));
    }
  }
};

TEST_F(UIEffectsTest, OnlyAControllersCursorMakesItsRowGreenAndSwell) {
  for (const bool controller : {false, true}) {
    Launch(controller ? "--flavour tv" : "--flavour pc");
    SceneObject::Create("Menu").AddComponent<CursorMenu>();
    RunFrames(8);  // to the top of the first swell
    const std::vector<DrawnText> rows = DrawList::Texts();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].color, controller ? kGreen : kWhite);
    EXPECT_EQ(rows[1].color, kWhite);
    // The second row never swells and so serves as the measure for the first.
    EXPECT_NEAR(rows[0].bounds.width / rows[1].bounds.width, controller ? 1.1f : 1, 0.01f);
  }
}

}  // namespace
}  // namespace skyhook
