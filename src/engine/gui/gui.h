#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/gui/gui_matrix.h"
#include "engine/gui/gui_style.h"

/// The immediate-mode GUI, for `OnGui`. Rectangles are in pixels from the top left. Each component starts with a white
/// tint, the identity matrix and depth 0; all three apply to what is drawn after they are set.
namespace skyhook::Gui {

/// Multiplies the colours of text, pictures and backdrops.
Color Tint();
void SetTint(Color tint);

/// A lower depth is drawn on top; at one depth, what comes later.
void SetDepth(int depth);

GuiMatrix Matrix();
void SetMatrix(const GuiMatrix& matrix);
inline void ResetMatrix() { SetMatrix({}); }
inline void ScaleAround(Vec2 scale, Vec2 pivot) { SetMatrix(GuiMatrix::Scaling(scale, pivot) * Matrix()); }

/// A positive angle turns clockwise.
inline void RotateAround(float degrees, Vec2 pivot) { SetMatrix(GuiMatrix::Rotation(degrees, pivot) * Matrix()); }

/// Draws the style's backdrop, if it has one, and the text, shrunk as far as it takes to fit.
void Label(const Rect& rect, std::string_view text, const GuiStyle& style);

/// The size of the rectangle in which `Label` draws the text at full size and breaks it only at its own line breaks.
Vec2 Measure(std::string_view text, const GuiStyle& style);

/// Stretches the picture over the rectangle. No picture draws nothing.
void DrawTexture(const Rect& rect, const Asset<Texture>& texture);

/// Draws a backdrop, such as `GuiSkin::Base().highlight`.
void DrawFace(const Rect& rect, const GuiFace& face);

// A button is true in the frame in which a press that began on it is released on it. Of buttons that overlap, only
// the topmost takes the press.
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
bool Button(const Rect& rect, const Asset<Texture>& icon, const GuiStyle& style);
bool InvisibleButton(const Rect& rect);

// For the engine's frame.

/// Forgets all that was drawn and pressed.
void Reset();

/// Once input is read: matches the pointer against the last frame's controls, and starts an empty picture.
void BeginFrame();
void BeginComponent(const Tracked& component);

/// Hands the picture to the overlay.
void EndFrame();

}  // namespace skyhook::Gui
