#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A toast: a line of text that slides in from the right, stays a moment and slides out to the left. Toasts take three
/// rows in turn, outlive scene loads, and are hidden and stand still while the game is paused.
class SlidingMessage : public Component {
 public:
  static SlidingMessage& Create(std::string text, Color color = kWhite);
  static SlidingMessage& CreateBad(std::string text) { return Create(std::move(text), kRed); }
  static SlidingMessage& CreateGood(std::string text) { return Create(std::move(text), kGreen); }
  static SlidingMessage& CreateInfo(std::string text) { return Create(std::move(text), kCyan); }
  static SlidingMessage& CreateWarning(std::string text) { return Create(std::move(text), kYellow); }

  /// For a component to `Run`.
  static Routine CreateDelayedCoRo(float delaySeconds, std::string text, Color color);

  /// Removes every toast.
  static void Reset();

  /// The next toast takes the top row.
  static void ResetSlot() { slotSequencer_ = 0; }

  /// Pins the middle of the toast's band, in GUI pixels, whatever its row.
  void SetYPosition(float y) { yPosition_ = y; }
  void SetMessage(std::string text) { message_ = std::move(text); }

  /// With a negative time the toast stays until it is removed.
  void SetDwellTime(float seconds) { dwellSeconds_ = seconds; }

 private:
  void OnStart() override { Run(Slide()); }
  void OnGui() override;

  Routine Slide();
  Rect Band() const;

  static inline int slotSequencer_ = 0;

  std::string message_;
  Color color_;
  int slot_ = 0;
  float dwellSeconds_ = 1;
  std::optional<float> yPosition_;
  float x_ = 1;  ///< in panel widths from the middle
};

}  // namespace skyhook
