/*
 * Drives the main menu with keys and presses and checks which scene ends up active. The default
 * launch shows the menu as a list, whose highlight is read from the scene's Cursor objects. The
 * touch flavour shows a grid, whose selection lives in the cells cursorx and cursory, so a test
 * can write them first and then open the menu.
 */
#include "cubby/cbm.h"
#include "engine/graphics/camera.h"
#include "framework/product/product_configuration.h"
#include "frontend/frontend_test.h"

namespace skyhook {
namespace {

class MainMenuTest : public FrontendTest {
 protected:
  /// The name of the one entry whose cursor shows.
  static std::string Highlighted() {
    // Names are joined rather than the first one returned, so two cursors at once would give
    // "Button1Button2" and fail the comparison.
    std::string names;
    for (const SceneObject* object : Scenes::AllObjects()) {
      if (object->Name() == "Cursor") names += object->Parent()->Name();
    }
    return names;
  }

  // Column before row: "21" means x = 2, y = 1.
  static std::string Selection() { return CBM::mainmenu4::cursorx().Value() + CBM::mainmenu4::cursory().Value(); }

  void OpenGridAt(int x, int y) {
    CBM::mainmenu4::cursorx().SetiValue(x);
    CBM::mainmenu4::cursory().SetiValue(y);
    Open("mainmenu3");
  }
};

TEST_F(MainMenuTest, EachEntryOfTheListLeadsToItsSceneAndAModeIsRemembered) {
  // OPTIONS is not remembered: after it the cursor is on Button1, although COMBAT had just left it
  // on Button3.
  const char* const entries[][3] = {{"CRITICAL MASS", "criticalmass_gamemenu", "Button1"},
                                    {"EMPLOYEE RESCUE", "skyhook_mainmenu", "Button2"},
                                    {"COMBAT", "combat_newgame", "Button3"},
                                    {"OPTIONS", "options", "Button1"}};
  Open("mainmenu3");
  EXPECT_FALSE(Scenes::IsOpen("social_panel"));
  for (const auto& [caption, scene, remembered] : entries) {
    Press(caption);
    EXPECT_EQ(Scenes::ActiveName(), scene);
    Open("mainmenu3");
    EXPECT_EQ(Highlighted(), remembered);
  }
}

TEST_F(MainMenuTest, TheListWrapsRoundAndIsDeafToAcceptAtFirst) {
  // Open would run 0.3 seconds and outlast the deaf time; this Return has to come right after the
  // load.
  Drive("load mainmenu3");
  Tap("Return");
  CBM::UserIntent().SetValue("Button5");
  Tap("UpArrow");
  ASSERT_EQ(Highlighted(), "Button4");
  Tap("DownArrow");
  Tap("DownArrow");
  EXPECT_EQ(Highlighted(), "Button2");
  RunSeconds(0.25f);
  Tap("Return");
  EXPECT_EQ(Scenes::ActiveName(), "skyhook_mainmenu");
}

TEST_F(MainMenuTest, InTheGridOneTapSelectsAndASecondEnters) {
  Launch("--flavour touch --size 720x1280");
  Open("mainmenu3");
  EXPECT_TRUE(Scenes::IsOpen("social_panel"));
  EXPECT_FALSE(Shows("LANDER2D"));
  Press("EMPLOYEE RESCUE");
  EXPECT_EQ(Selection(), "10");
  EXPECT_EQ(Highlighted(), "Cell");
  Press("EMPLOYEE RESCUE");
  EXPECT_EQ(Scenes::ActiveName(), "skyhook_gamemenu");

  ProductConfiguration::SetEnableEverything(true);
  Open("mainmenu3");
  Tap("4");
  Tap("Return");
  EXPECT_EQ(Scenes::ActiveName(), "lander2d_gamemenu");
}

TEST_F(MainMenuTest, TheGridsSelectionNeverRestsOnAnEmptyPlace) {
  struct Case {
    bool unlocked;
    int x, y;
    const char* key;
    const char* selection;
  };
  // The rows with Z test the correction of the starting place alone. Place (0, 1) is empty until
  // everything is unlocked, so Down from "00" gives "21" when locked and "01" when unlocked.
  const Case cases[] = {{false, 5, 7, "Z", "21"},         {false, 0, 1, "Z", "21"},
                        {false, 0, 0, "DownArrow", "21"}, {false, 2, 1, "LeftArrow", "00"},
                        {false, 0, 0, "LeftArrow", "00"}, {true, 0, 0, "DownArrow", "01"},
                        {true, 2, 1, "LeftArrow", "01"},  {true, 0, 1, "RightArrow", "21"}};
  Launch("--flavour touch");
  for (Case c : cases) {
    ProductConfiguration::SetEnableEverything(c.unlocked);
    OpenGridAt(c.x, c.y);
    Tap(c.key);
    EXPECT_EQ(Selection(), c.selection) << c.x << "," << c.y << " " << c.key;
  }
}

TEST_F(MainMenuTest, QuittingCanBeCalledOffAndOtherwiseWaitsForItsSound) {
  Open("mainmenu3");
  Tap("Escape");
  ASSERT_EQ(Scenes::ActiveName(), "quitapp_touch");
  Press("No!");
  ASSERT_EQ(Scenes::ActiveName(), "mainmenu3");
  Tap("Escape");
  Tap("Y");
  RunSeconds(0.4f);
  EXPECT_FALSE(Application::QuitRequested());
  RunSeconds(0.2f);
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MainMenuTest, AToyKeepsItsSpotAndSizeOnAScreenOfAnyShape) {
  OpenScene(R"(
- {name: Camera, position: [5, 0, -40], components: [Camera: {fieldOfView: 30}]}
- {name: Toy, components: [Drifter: {spot: [0.25, 0.1, 2], portrait: [0.5, 0.75, 1]}]})");
  const auto seen = [](Vec3 local) {
    return Vec3(Vec2(Camera::Main()->WorldToScreenPoint(FindObject("Toy")->ToWorld(local))), 0);
  };
  // A quarter of 1280 is 320, and y is measured from the top: 720 - 72 = 648. One unit at size 2
  // covers two tenths of the shorter side, 144.
  EXPECT_THAT(seen(kZero), IsNear({320, 648, 0}, 1));
  EXPECT_THAT(seen(kRight), IsNear({320 + 144, 648, 0}, 1));
  Drive("size 600 1000");
  RunFrames();
  // The portrait values now hold: half of 600, 1000 - 750 = 250, and a tenth of 600 for size 1.
  EXPECT_THAT(seen(kRight), IsNear({300 + 60, 250, 0}, 1));
}

}  // namespace
}  // namespace skyhook
