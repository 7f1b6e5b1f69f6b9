/*
 * Lays out and draws the parts of the level chooser: header, world tabs, level rows, award stars
 * and page arrows. The Rect functions compute where a part goes, and the Draw functions paint it
 * there. The choice of world, the scores and the star counts are read afresh from CMGlobals and
 * CMProgressTracker on each call, and the pulsing comes from the clock. The GUI tint carries over
 * from one draw to the next, so the drawing helpers set it first.
 */
#include "criticalmass/menus/cm_chooser_look.h"

#include "criticalmass/menus/cm_star_award_texture.h"
#include "criticalmass/progress/cm_progress_tracker.h"
#include "criticalmass/worlds/cm_globals.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "frontend/panels/menu_panel.h"

namespace skyhook::CMChooserLook {
namespace {

// Fractions of the screen's height.
constexpr float WorldListY = 0.2f;
constexpr float WorldListH = 0.12f;
constexpr float LevelListY = 0.33f;
constexpr float kBarY = 0.87f;
constexpr float kBarH = 0.12f;
// From LevelListY, 0.5 ends at 0.83, above the bar at 0.87, while 0.65 reaches down to 0.98.
float LevelListH() { return MR::LS() ? 0.65f : 0.5f; }

constexpr Color Color_Locked{0.6f, 0.3f, 0.3f};
constexpr Color kLitStar{1, 1, 0};
/// Behind the dark pictures, which would be lost on their rows.
constexpr Color kBacking{0.42f, 0.5f, 0.66f};
constexpr float kLockTiltDegrees = -28;

const LazyTexture kTabPicture{"Textures/chooser/tab"};
const LazyTexture kRowPicture{"Textures/chooser/row"};
constexpr float kTileBorder = 24;  // picture pixels

constexpr Color Gray(float level) { return {level, level, level}; }
// Swings between -1 and 1; a rate of 5 takes 2 * pi / 5, about 1.26 seconds, for a full swing.
float Pulse(float radiansPerSecond) { return std::sin(radiansPerSecond * Clock::Time()); }

void DrawTinted(const Rect& rect, const Asset<Texture>& picture, Color tint) {
  Gui::SetTint(tint);
  Gui::DrawTexture(rect, picture);
}

void DrawTile(const Rect& rect, const Asset<Texture>& picture, Color tint) {
  GuiFace face;
  face.picture = picture;
  face.border = kTileBorder;
  Gui::SetTint(tint);
  Gui::DrawFace(rect, face);
}

void DrawTurned(const Rect& rect, const Asset<Texture>& picture, Color tint, float degrees) {
  Gui::RotateAround(degrees, rect.Center());
  DrawTinted(rect, picture, tint);
  // Without this, whatever is drawn afterwards would be turned too.
  Gui::ResetMatrix();
}

void DrawCursorFrame(const Rect& rect) {
  Gui::SetTint(Gray(0.8f + 0.1f * Pulse(5)));
  Gui::DrawFace(rect, OurStyles::SKINBASE().highlight);
}

void DrawRim(const Rect& rect) {
  GuiFace rim = OurStyles::SKINBASE().box.normal;
  rim.picture = rim.edge;
  Gui::SetTint(kWhite.WithAlpha(0.5f));
  Gui::DrawFace(rect, rim);
}

/// The slots count from 1, from the right.
Rect AwardSlot(const Rect& strip, int slot) {
  const float side = 0.75f * strip.height;
  // For a strip 100 high, a star is 75 wide with 12.5 above and below, and the slots start 90, 180
  // and 270 from the right edge.
  return {strip.XMax() - 1.2f * side * static_cast<float>(slot), strip.y + 0.125f * strip.height, side, side};
}

void StarDrawingHelper(const Rect& slot, bool success, CMStarAwardType award) {
  // A star not yet earned is dark, so a larger, lighter one goes under it as an outline.
  if (!success) DrawTinted(Rect::Around(slot.Center(), 1.14f * slot.Size()), LAZY::t2d_star(), kBacking);
  DrawTinted(slot, LAZY::t2d_star(), success ? kLitStar : Gray(0.2f));
  const Rect icon = Rect::Around(slot.Center(), 0.65f * slot.Size());
  DrawTinted(icon.Moved(0, 0.05f * icon.height), CMStarAwardTexture::Get(award),
             success ? CMStarAwardTexture::kOnStar : kBlack);
}

/// Under the cursor, the star takes turns with the best time.
void DrawCompletion(const Rect& slot, const CMLevelScore& score, bool underCursor) {
  // The time shows in the first second of every two, the star in the second.
  if (!underCursor || std::fmod(Clock::Time(), 2.0f) >= 1) {
    return StarDrawingHelper(slot, true, CMStarAwardType::COMPLETION);
  }
  Gui::SetTint(kWhite);
  Gui::Label(slot.Inset(-slot.width / 2, 0), Format("Time:\n{0}", CMLevelScore::TimeFormatter(score.BestTime)),
             OurStyles::LABELCJ(10));
}

// Uses a tile in place of the star, since a completion without a time earns none.
void DrawUntimedCompletion(const Rect& slot) {
  DrawTile(slot, kTabPicture(), kBacking);
  DrawTinted(Rect::Around(slot.Center(), 0.8f * slot.Size()), CMStarAwardTexture::Get(CMStarAwardType::COMPLETION),
             kBlack);
}

void DrawAwards(const Rect& strip, const CMLevelScore& score, RowState state, bool underCursor) {
  // The state decides only the third slot; the other two stay empty until the level is completed.
  if (score.Completed) {
    StarDrawingHelper(AwardSlot(strip, 1), score.NoBumpPayload, CMStarAwardType::NO_BUMP_PAYLOAD);
    StarDrawingHelper(AwardSlot(strip, 2), score.NoBumpPlayer, CMStarAwardType::NO_BUMP_PLAYER);
  }
  const Rect slot = AwardSlot(strip, 3);
  switch (state) {
    case RowState::Timed: return DrawCompletion(slot, score, underCursor);
    case RowState::Untimed: return DrawUntimedCompletion(slot);
    case RowState::New: return DrawTinted(slot, LAZY::t2d_cm_new(), Lerp(kWhite, kGray, 0.5f + 0.5f * Pulse(10)));
    case RowState::Locked: return DrawTinted(slot, LAZY::t2d_cm_locked(), Color_Locked);
  }
}

}  // namespace

int LevelsPerPage() {
  if (MR::LS()) return 7;
  const float tallness = Screen::Size().y / Screen::Size().x;
  // A screen of 1080 by 2400 has a tallness of 2.2 and gets 9 rows, 1080 by 1920 gets 7, and 768
  // by 1024 gets 5.
  return tallness > 1.9f ? 9 : tallness > 1.4f ? 7 : 5;
}

Rect WorldTabRect(int world) {
  // Tabs 0.18 wide fit while a step is wider than that: five worlds give steps of 0.2 and a gap of
  // 0.02, and six would overlap.
  return MR::SR(static_cast<float>(world) / CMGlobals::MaxWorlds + 0.01f, WorldListY, 0.18f, WorldListH);
}

Rect RowRect(int line) {
  // More lines make thinner rows: 7 in 0.65 are about 0.093 each. The line counts from 0 on the
  // page, not in the whole list.
  const float height = LevelListH() / static_cast<float>(LevelsPerPage());
  return MR::SR(0.05f, LevelListY + height * static_cast<float>(line), 0.9f, height);
}

Rect PageButtonRect(bool forwards) {
  // The two are stacked here, forwards at 0.87 and back above it at about 0.74; otherwise they lie
  // side by side on the bar.
  if (MR::LS()) return MR::SRL(0.01f, 0.99f - (forwards ? 1 : 2.1f) * kBarH, 0.25f, kBarH);
  return MR::SR(forwards ? 0.27f : 0.01f, kBarY, 0.25f, kBarH);
}

Rect PlayButtonRect() {
  Rect rect = MR::SR(0, kBarY, 0.35f, kBarH);
  // Set from the real screen width, so the button ends 1% short of the right edge.
  rect.x = 0.99f * Screen::Size().x - rect.width;
  return rect;
}

void DrawHeader() {
  if (MR::LS()) DrawMenuPanel(MR::SR(-0.025f, 0.03f, 1.05f, 0.962f));
  Gui::Label(MR::SR(0.1f, 0.05f, 0.9f, 0.06f), "CRITICAL MASS", OurStyles::LABELCJ(24));
  Gui::Label(MR::SR(0.1f, 0.1f, 0.9f, 0.06f), "CHOOSE LEVEL", OurStyles::LABELCJ(14));
  Gui::Label(MR::SR(0.7f, 0.16f, 0.29f, 0.03f), Format("Total: {0}", CMProgressTracker::CountAllStars()),
             OurStyles::LABELRJ(10));
  Gui::Label(MR::SR(0.01f, 0.16f, 0.29f, 0.03f),
             Format("Stars: {0}", CMProgressTracker::CountWorldStars(CMGlobals::WorldCursor())),
             OurStyles::LABELLJ(10));
}

void DrawWorldTab(int world) {
  const Rect tab = WorldTabRect(world);
  const bool current = world == CMGlobals::WorldCursor();
  // The current tab swings between 0.2 and 0.6, and the others stay at 0.2.
  const float light = current ? 0.4f + 0.2f * Pulse(5) : 0.2f;
  DrawTile(tab, kTabPicture(), world % 2 == 0 ? Color{light, light, 0} : Color{0, light, light});
  if (current) {
    DrawCursorFrame(tab);
  } else {
    DrawRim(tab);
  }
  Gui::SetTint(kWhite);
  Gui::Label(tab.Inset(0.05f * tab.width, 0), Format("World {0}\n{1}", world + 1, CMGlobals::WorldName(world)),
             OurStyles::LABELCJ(11));
}

void DrawWorldLock(int world) {
  const Rect tab = WorldTabRect(world);
  const float side = 0.35f * tab.width;
  // The lock starts at 0.7 of the tab and is 0.35 wide, so it sticks out past the right edge. Draw
  // it after the tab, which would otherwise cover it.
  DrawTurned({tab.x + 0.7f * tab.width, tab.y + 0.7f * tab.height, side, side}, LAZY::t2d_cm_locked(), Color_Locked,
             kLockTiltDegrees);
}

void DrawWorldDetails(bool unlocked) {
  Gui::SetTint(kWhite);
  Gui::Label(MR::SRF(0.8f, 0.01f, 0.19f, 0.3f), "WORLD INFO:\n\n" + CMGlobals::WorldDescription(unlocked),
             OurStyles::LABELURX(14));
}

void DrawLockedWorld() {
  const std::string progress = CMProgressTracker::StarsProgressForThisWorld(CMGlobals::WorldCursor());
  Gui::SetTint(kWhite);
  DrawMenuPanel(MR::SR(0.01f, LevelListY, 0.98f, LevelListH()));
  Gui::Label(
      MR::SR(0.05f, LevelListY, 0.9f, LevelListH()),
      Format("WORLD LOCKED\n\nMust earn enough stars\nin the previous worlds\nto unlock this one!\n{0}", progress),
      OurStyles::LABELCJ(14));
}

void DrawRow(int line, const CMLevelChoice& level, RowState state, bool underCursor) {
  const Rect row = RowRect(line);
  const Rect strip{MR::X(), row.y, MR::W(), row.height};
  DrawTile(strip, kRowPicture(), line % 2 == 0 ? Gray(0.2f) : kBlack);
  if (underCursor) DrawCursorFrame(strip);
  // score() looks in the world under the cursor, so the rows must belong to that world.
  DrawAwards(strip, level.score(), state, underCursor);
  Gui::SetTint(Gray(0.8f));
  Gui::Label({row.x, row.y, MR::W() / 2, row.height}, level.DisplayedName(line), OurStyles::LABELLJ(10));
}

void DrawPageArrow(const Rect& button, bool forwards) {
  // One picture serves both ways: as it is for back, half turned for forwards.
  DrawTurned(Rect::Around(button.Center(), Vec2(0.8f * button.height)), LAZY::t2d_up_arrow(), kWhite,
             forwards ? 180 : 0);
}

}  // namespace skyhook::CMChooserLook
