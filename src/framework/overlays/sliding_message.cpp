/*
 * Runs toasts from creation to removal. Create sets up an object that survives scene loads and
 * gives it a row; the Slide routine then moves x_ from 1 to 0, waits, moves it on to about -1 and
 * destroys the object. OnGui draws the text in the middle of the band that Band works out from x_
 * and the row.
 */
#include "framework/overlays/sliding_message.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/gui/my_gui_depths.h"
#include "framework/gui/our_styles.h"
#include "framework/pictures/lazy.h"

namespace skyhook {
namespace {

constexpr int kSlotCount = 3;
constexpr float kSlideSeconds = 0.5f;

// In screen heights.
constexpr float kFirstRowTop = 0.12f;
constexpr float kRowHeight = 0.05f;

/// Room to spare, so that rounding never makes the text shrink.
constexpr float kTextSlack = 1.01f;
constexpr Color kBackdrop{0, 0, 0, 0.3f};

/// How many panel widths a toast has slid that many seconds away from its rest.
float SlideDistance(float seconds) { return seconds * seconds / (kSlideSeconds * kSlideSeconds); }

}  // namespace

SlidingMessage& SlidingMessage::Create(std::string text, Color color) {
  SceneObject& object = SceneObject::Create(Format("SlidingMessage: '{0}'", text));
  Scenes::KeepAcrossLoads(object);
  auto& toast = object.AddComponent<SlidingMessage>();
  toast.message_ = std::move(text);
  toast.color_ = color;
  // The row comes from the shared counter alone: 0, 1, 2, then 0 again.
  toast.slot_ = std::exchange(slotSequencer_, (slotSequencer_ + 1) % kSlotCount);
  return toast;
}

Routine SlidingMessage::CreateDelayedCoRo(float delaySeconds, std::string text, Color color) {
  co_await Seconds(delaySeconds);
  // The row is taken now, after the delay, and not when the routine was started.
  Create(text, color);
}

void SlidingMessage::Reset() {
  ResetSlot();
  for (const SlidingMessage* toast : FindComponents<SlidingMessage>()) Destroy(toast->Object());
}

Routine SlidingMessage::Slide() {
  for (float age = 0; age < kSlideSeconds;) {
    age += Clock::DeltaTime();
    // The square makes the toast slow down as it arrives: with 0.25 of the 0.5 seconds left it is
    // a quarter of a width away. The clamp lets the last step land on exactly 0.
    x_ = SlideDistance(std::max(kSlideSeconds - age, 0.0f));
    co_await NextFrame();
  }
  // The dwell time is read anew in every frame, so SetDwellTime also works on a toast that is
  // already waiting.
  for (float age = 0; dwellSeconds_ < 0 || age < dwellSeconds_;) {
    age += Clock::DeltaTime();
    co_await NextFrame();
  }
  for (float age = 0; age < kSlideSeconds;) {
    age += Clock::DeltaTime();
    x_ = -SlideDistance(age);
    co_await NextFrame();
  }
  Destroy(Object());
}

Rect SlidingMessage::Band() const {
  Rect band = MR::SR(x_, kFirstRowTop + kRowHeight * static_cast<float>(slot_), 1, kRowHeight);
  // The pinned position is the band's middle, while a Rect starts at its top.
  if (yPosition_) band.y = *yPosition_ - band.height / 2;
  return band;
}

void SlidingMessage::OnGui() {
  if (Clock::IsPaused()) return;
  const GuiStyle& style = OurStyles::LABELCJ(14);
  Vec2 size = Gui::Measure(message_, style);
  // A text too long for the screen is drawn smaller rather than lose its ends.
  size.x = std::min(size.x, (Screen::Size().x - size.y) / kTextSlack);
  const Rect band = Band();
  const Rect text{band.Center().x - size.x / 2, band.y, size.x * kTextSlack, size.y};

  Gui::SetDepth(MyGUIDepths::SlidingMessage);
  Gui::SetTint(kBackdrop);
  // The negative inset widens the backdrop by half a line height at each end. The cap on size.x
  // leaves room for this: 1.01 times the width plus one line height is at most the screen's width.
  Gui::DrawTexture(text.Inset(-size.y / 2, 0), LAZY::t2d_white32x32());
  Gui::SetTint(color_);
  Gui::Label(text, message_, style);
}

}  // namespace skyhook
