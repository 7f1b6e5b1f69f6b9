#include <set>

#include "engine/graphics/overlay.h"
#include "engine/gui/gui.h"
#include "engine/scene/component.h"
#include "framework/pictures/ctrlr.h"
#include "framework/pictures/lazy.h"
#include "support/game_test.h"

namespace skyhook {
namespace {

using PicturesTest = GameTest;

TEST_F(PicturesTest, EverySharedPictureIsADifferentRealOne) {
  using namespace LAZY;
  std::vector<Asset<Texture>> pictures;
  for (const LazyTexture& lazy : {t2d_button,
                                  t2d_rollover_arrow,
                                  t2d_straight_arrow,
                                  t2d_combat_bomb,
                                  t2d_combat_bullet,
                                  t2d_slider,
                                  t2d_powerbar,
                                  t2d_asteroids_power,
                                  t2d_asteroids_power_indicator,
                                  t2d_attitude_indicator,
                                  t2d_white32x32,
                                  t2d_white32x32_border,
                                  t2d_pause_icon,
                                  t2d_back_arrow,
                                  t2d_up_arrow,
                                  t2d_locked_diagonal,
                                  t2d_tarnlogo,
                                  t2d_facebook,
                                  t2d_twitter,
                                  t2d_gamecenter,
                                  t2d_finger1,
                                  t2d_crew_alive,
                                  t2d_crew_death,
                                  t2d_missing,
                                  t2d_star,
                                  t2d_cm_completed_basic,
                                  t2d_cm_completed_player,
                                  t2d_cm_completed_payload,
                                  t2d_cm_new,
                                  t2d_cm_locked,
                                  t2d_crossout,
                                  t2d_arrow_left_right,
                                  t2d_arrow_up_down,
                                  t2d_arrow_four_way,
                                  t2d_radar_blip}) {
    pictures.push_back(lazy());
  }
  for (const Asset<Texture>& speaker : t2d_speakers()) pictures.push_back(speaker);
  // Relies on the glyphs being numbered without a gap from DOWN to BACK.
  for (int glyph = CTRLR::DOWN; glyph <= CTRLR::BACK; ++glyph) {
    pictures.push_back(CTRLR::GetTexture(static_cast<CTRLR::Glyph>(glyph)));
  }

  EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), pictures.size());
  for (const Asset<Texture>& picture : pictures) {
    // A picture in which this value is zero for every pixel counts as blank.
    EXPECT_TRUE(std::ranges::any_of(picture->Pixels(), &Pixel::a)) << picture->Name() << " is blank";
  }
  EXPECT_EQ(SmokePuff1_3_mtl()->texture->Name(), "smoke");
}

TEST_F(PicturesTest, APictureIsKeptUntilItIsUnloadedAndThenLoadedAgain) {
  // A weak pointer, so that the test does not keep the picture alive itself. The next call still
  // finds the same object, which means that someone else holds it.
  const std::weak_ptr<Texture> first = LAZY::t2d_pause_icon();
  EXPECT_EQ(LAZY::t2d_pause_icon(), first.lock());

  Launch();
  // A new launch has let go of the last owner, and the call below has to load the picture again.
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(LAZY::t2d_pause_icon()->Name(), "20140317_pause_icon");
}

TEST_F(PicturesTest, AMissingPictureIsReportedAndTriedAgain) {
  const LazyTexture late{"Textures/late"};
  const Asset<Texture> standIn = late();
  EXPECT_EQ(standIn, LAZY::t2d_missing());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Textures/late")));

  const auto picture = std::make_shared<Texture>(1, 1);
  Resources::Provide("Textures/late", picture);
  EXPECT_EQ(late(), picture);
}

TEST_F(PicturesTest, GlyphsGoByTheShorterSideAndThoseOfTheWholePadAreLarger) {
  for (const char* size : {"size 1920 1080", "size 1080 2340"}) {
    Drive(size);
    for (int glyph = CTRLR::DOWN; glyph <= CTRLR::BACK; ++glyph) {
      // The point given is the centre of the glyph. The shorter side is 1080 on both screens, so
      // the sizes agree: 0.05 * 1080 = 54, and 0.08 * 1080 = 86.4 for glyphs 8 to 10.
      const Rect rect = CTRLR::GetRect(300, 200, static_cast<CTRLR::Glyph>(glyph));
      EXPECT_THAT(Vec3(rect.Center(), rect.height), IsNear({300, 200, glyph >= 8 && glyph <= 10 ? 86.4f : 54}));
    }
  }
}

class RedHint : public Component {
  void OnGui() override {
    // Set before the glyph is drawn, so that a glyph that took on the current tint would come out
    // red.
    Gui::SetTint(kRed);
    CTRLR::DrawControllerButton(100, 100, CTRLR::B);
  }
};

TEST_F(PicturesTest, AGlyphIsDrawnUntinted) {
  SceneObject::Create("Hint").AddComponent<RedHint>();
  RunFrames();
  const auto quads = Overlay::Quads();
  // Ends the test here if nothing was drawn, since front() needs at least one quad.
  ASSERT_EQ(std::ranges::distance(quads), 1);
  EXPECT_EQ(quads.front().texture->Name(), "controller_button_b");
  EXPECT_EQ(quads.front().color, kWhite);
}

}  // namespace
}  // namespace skyhook
