/*
 * Draws two columns of local high scores and the global bests beneath them, and erases the local
 * charts after a long hold in a corner. OnFrame does the work that changes state: it polls for the
 * global bests, advances the age that paces the reveal, and runs the erase timer. OnGui then draws
 * from that state, and each line asks Show for its turn, so the order of the drawing calls is also
 * the order of appearance. The columns are static and outlive the component, while age and timer
 * start afresh with it.
 */
#include "rescue/scenes/skyhook_highscores.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/gui/ui_effects.h"
#include "framework/pictures/lazy.h"
#include "framework/scenes/scene_names.h"
#include "frontend/panels/menu_panel.h"
#include "frontend/scores/global_high_score_table.h"
#include "frontend/scores/high_score_social.h"
#include "rescue/state/flight_state.h"

namespace skyhook {
namespace {

constexpr int kLines = 16;

/// Once there are global bests, they take the place of the last local ones.
constexpr int kGlobalLine = kLines - 1;

constexpr float kColumnWidth = 0.3f;
// The delay from one line to the next: the eleventh line to ask has ten before it and appears
// after 0.5 seconds.
constexpr float kRevealSeconds = 0.05f;
constexpr float kEraseSeconds = 5;

constexpr Color kEvenLineColor{1, 1, 0.8f};
constexpr Color kOddLineColor{0.8f, 0.8f, 0.6f};
constexpr Color kJustEarnedColor{0.7f, 1, 1};

Rect EraseArea() { return MR::SRF(0.79f, 0.01f, 0.2f, 0.1f); }

void DrawScore(const Rect& line, std::string_view text, Color color, bool justEarned) {
  if (justEarned) UIEffects::WiggleRJ(line);
  Gui::SetTint(justEarned ? kJustEarnedColor : color);
  Gui::Label(line, text, OurStyles::LABELRJ(16));
  Gui::ResetMatrix();
}

// The match is by value and engine count, so two equal scores in the same chart would both be
// highlighted.
bool WasJustEarned(const HighScoreLocalChart& chart, int score) {
  return chart.EngineCount() == STATE::LastHighScoreEngineCount && score == STATE::LastHighScoreEarned;
}

}  // namespace

// The order matters: DrawGlobalBest hangs the shared caption on the first column.
std::array<skyhook_highscores::Column, 2> skyhook_highscores::columns_{
    {{STATE::hslc2, "Double Engine", 0.15f}, {STATE::hslc1, "Single Engine", 0.55f}}};

Rect skyhook_highscores::Column::Line(int line) const {
  return MR::SR(x, 0.22f + 0.66f * line / kGlobalLine, kColumnWidth, 0.06f);
}

// The local best serves both as the query and as the report. With 500 here and 400 from the
// service, 500 is reported and shown at once, and the flag stops later frames from reporting
// again. Without an answer nothing is reported. Because of the max with 0, an empty chart does not
// count as a best even against a negative score.
void skyhook_highscores::Column::PollGlobalBest() {
  GlobalHighScoreEntry localBest(chart().KeyPrefix(), chart().GetScore(0), 0, 0, "");
  globalBest = GlobalHighScoreTable::GetGlobalHighScore(localBest);
  if (!globalBest || didBackReport || localBest.Score <= std::max(globalBest->Score, 0)) return;
  didBackReport = true;
  localBest.Comment = GlobalHighScoreEntry::s_Comment_RetroactivelyReported;
  globalBest = localBest;
  GlobalHighScoreTable::ReportScore(localBest);
}

// One global best is enough to shorten both columns, which keeps their last lines level.
bool skyhook_highscores::AnyGlobalBest() { return columns_[0].globalBest || columns_[1].globalBest; }

void skyhook_highscores::OnStart() { escape_ = Escape::AttachToMenu(Object(), mainmenu::s_SkyhookMainmenu); }

void skyhook_highscores::OnFrame() {
  for (Column& column : columns_) column.PollGlobalBest();
  age_ += Clock::UnscaledDeltaTime();
  CheckErase();
  // The way out is disabled while a hold is being timed, and returns in the frame in which the
  // timer goes back to 0.
  escape_->SetEnabled(eraseTimer_ == 0);
}

// Letting go or sliding out of the area drops the timer to 0, so the five seconds must be
// unbroken. After an erasure the count starts again, even if the pointer is still down.
void skyhook_highscores::CheckErase() {
  const bool held = Input::PointerHeld() && EraseArea().Contains(Input::PointerGuiPosition());
  eraseTimer_ = held ? eraseTimer_ + Clock::DeltaTime() : 0;
  if (eraseTimer_ < kEraseSeconds) return;
  for (const Column& column : columns_) column.chart().ClearAll();
  eraseTimer_ = 0;
}

// Each call uses up a turn, whether or not it returns true. OnGui therefore has to set the counter
// to 0 before it draws, or the lines would fall ever further behind.
bool skyhook_highscores::Show() { return age_ > kRevealSeconds * linesAsked_++; }

void skyhook_highscores::OnGui() {
  DrawMenuPanel(MR::SR(0.02f, 0.15f, 0.96f, 0.845f));
  Gui::Label(MR::SR(0.1f, 0.02f, 0.8f, 0.13f), "Employee Rescue\nHigh Scores", OurStyles::LABELCJ(16));
  if (escape_->Enabled() && Application::RunningPlatform() == Platform::iOS) DrawLeaderboardButton();
  linesAsked_ = 0;
  for (const Column& column : columns_) {
    DrawLocalScores(column);
    if (AnyGlobalBest()) DrawGlobalBest(column);
  }
  DrawEraseArea();
}

void skyhook_highscores::DrawLocalScores(const Column& column) {
  const Rect first = column.Line(0);
  Gui::SetTint(kCyan);
  Gui::Label({first.x - 0.3f * first.width, first.y - 0.06f * Screen::Size().y, 1.6f * first.width, first.height},
             column.header, OurStyles::LABELRJ(12));

  HighScoreLocalChart& chart = column.chart();
  for (int place = 0; place < (AnyGlobalBest() ? kGlobalLine : kLines); ++place) {
    const int score = chart.GetScore(place);
    // The score is tested first, so that an empty place takes no turn and causes no pause in the
    // reveal.
    if (score <= 0 || !Show()) continue;
    DrawScore(column.Line(place), Format("{0:N0}", score), place % 2 ? kOddLineColor : kEvenLineColor,
              WasJustEarned(chart, score));
  }
  if (chart.GetScore(0) > 0) return;
  Gui::SetTint(UIEffects::Glowy({1, 1, 0.5f}));
  Gui::Label(MR::SR(column.x, 0.4f, kColumnWidth, 0.2f), "No high\nscores", OurStyles::LABELRJ(14));
}

void skyhook_highscores::DrawGlobalBest(const Column& column) {
  const float gap = column.Line(0).height / 4;
  // Here Show is asked first, so a column without a global best still uses its turn.
  if (Show() && column.globalBest) {
    DrawScore(column.Line(kGlobalLine).Moved(0, gap), Format("{0}", column.globalBest->Score), kCyan, false);
  }
  // Comparing addresses works because OnGui passes the array's own elements by reference. The
  // caption is drawn once, 2.2 columns wide, to reach under both.
  if (&column != &columns_.front() || !Show()) return;
  Rect caption = column.Line(kLines).Moved(0, gap);
  caption.width *= 2.2f;
  DrawScore(caption, "(Global Best Scores)", kCyan, false);
}

void skyhook_highscores::DrawLeaderboardButton() const {
  const Rect& back = escape_->r;
  if (Gui::Button(back.Moved(0, 1.2f * back.height), LAZY::t2d_gamecenter(), OurStyles::BUTTONBASE(10))) {
    HighScoreSocial::AuthenticateAndShowLeaderboardUI(STATE::correctHSLC().KeyPrefix());
  }
}

void skyhook_highscores::DrawEraseArea() const {
  Gui::SetTint(eraseTimer_ > 0 ? kYellow : Color{0.6f, 0.6f, 0.2f});
  Gui::Label(EraseArea(), "Hold here to\nerase ALL.", OurStyles::LABELCJ(12));
  if (eraseTimer_ == 0) return;
  Gui::SetTint(kRed.WithAlpha(0.3f));
  // The red grows from the left with the hold: after 2 of the 5 seconds it covers 0.4 of the
  // width.
  Gui::DrawTexture(MR::SR(0, 0, eraseTimer_ / kEraseSeconds, 1), LAZY::t2d_white32x32());
}

}  // namespace skyhook
