#pragma once

#include "engine/base/rect.h"

namespace skyhook {

/// One layout of the on-screen controls. It is laid out for the screen as it is when the panel is made, and writes what
/// the fingers ask for into the commands of `SkyhookUIButtons`.
class TouchPanel {
 public:
  virtual ~TouchPanel() = default;

  /// Forgets the fingers of the last frame.
  virtual void BeginFrame() = 0;

  /// Takes in a finger, in GUI pixels.
  virtual void Check(Vec2 finger) = 0;

  /// `disabled` while the ship does not answer.
  virtual void Draw(bool disabled) const = 0;

  /// The y just above the controls, for a line of text.
  virtual float Top() const;

 protected:
  // The side of a button of the two-button layout, as a share of the screen's shorter side.
  static float DrawSizeFraction();
  static float TouchSizeFraction();

  static bool OffersWeapons();

  /// Whether the finger lies in `area`, which then counts as input.
  static bool Hits(const Rect& area, Vec2 finger);

  /// A square that stands on the bottom edge of the screen.
  static Rect BottomSquare(float x, float side);
  static Rect ScaledRect(const Rect& rect, float fraction) {
    return Rect::Around(rect.Center(), rect.Size() * fraction);
  }

  /// An empty button in the GUI's tint.
  static void DrawButton(const Rect& rect);

  /// The arrow of a turn, which points right unless it is mirrored.
  static void DrawTurnArrow(const Rect& rect, bool mirrored);
};

}  // namespace skyhook
