#pragma once

#include <string_view>

#include "engine/gui/gui_pointer.h"
#include "engine/gui/gui_style.h"

namespace skyhook {

/// Records pictures, backdrops, text and pointer areas in the `DrawList`, for the GUI and the widgets alike.
struct Painter {
  /// The pixels in a unit where nothing else sets them: the screen's shorter side is 600 units long.
  static float ScreenUnit();

  /// With no texture the rectangle is filled with the tint. `part` is in fractions of the picture, from its top left.
  void DrawPicture(const Rect& rect, const Asset<Texture>& texture, const Rect& part = {0, 0, 1, 1}) const;
  /// A face that is `covered` is drawn without its middle, which what is drawn over it hides.
  void DrawFace(const Rect& rect, const GuiFace& face, bool covered = false) const;

  /// Draws the style's face for the state and returns the rectangle that is left for the content.
  Rect DrawBackdrop(const Rect& rect, const GuiStyle& style, ControlState state = ControlState::Normal,
                    bool covered = false) const;
  Rect Padded(const Rect& rect, const GuiStyle& style) const;

  /// Returns the rectangle that the text fills.
  Rect DrawText(const Rect& rect, std::string_view text, const GuiStyle& style) const;

  void CatchPointer(const Rect& rect, ControlId id) const { DrawList::AddControl(depth, id, rect, matrix); }

  /// A painter whose tint is multiplied by `color`.
  Painter Tinted(Color color) const { return {tint * color, matrix, depth, unit}; }

  Color tint = kWhite;
  GuiMatrix matrix{};
  int depth = 0;
  float unit = 1;  ///< pixels per unit, which sizes corners, edges and padding
};

/// The largest rectangle of the picture's shape in the middle of `room`.
Rect FitPicture(const Texture& picture, const Rect& room);

}  // namespace skyhook
