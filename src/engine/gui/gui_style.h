#pragma once

#include "engine/base/color.h"
#include "engine/graphics/texture.h"
#include "engine/gui/alignment.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// The game's two fonts.
enum class Typeface { Display, Teletype };
ENUM_NAMES(Typeface, Display, Teletype)

enum class ControlState { Normal, Hover, Pressed };

/// A backdrop of any size: its pictures are cut in nine, and only the parts between the corners stretch.
struct GuiFace {
  static void Describe(Fields<GuiFace>& fields);

  /// Faces are painted at twice the resolution of the GUI's units.
  static constexpr float kPicturePixelsPerUnit = 2;

  /// Takes the tint whole, unless there is an `edge`: then it takes only the alpha, and a dark body stays dark.
  Asset<Texture> picture;

  /// White light over the picture. It shines in `glow` while the tint is white, and otherwise in the tint.
  Asset<Texture> edge;
  Color glow = kWhite;

  float border = 0;    ///< the side of a corner, in picture pixels
  float overhang = 0;  ///< how much of the picture lies outside the rectangle, as shadow or glow, in picture pixels
  /// Leaves out the middle, which is clear. A software renderer pays for every pixel of it all the same.
  bool hollow = false;
};

/// How a label or button is drawn. A default style has white text and no backdrop.
struct GuiStyle {
  static void Describe(Fields<GuiStyle>& fields);

  /// A state that has no face of its own shows that of the state before it.
  const GuiFace& FaceFor(ControlState state) const;
  /// For the copies that outline a text: the outline is its shadow, and a shadow of each copy would only cost
  /// glyphs.
  GuiStyle WithoutShadow() const;

  Typeface font = Typeface::Display;
  int fontSize = 16;  ///< in pixels; text that would overflow its rectangle is drawn smaller
  Alignment alignment = Alignment::Center;
  bool wordWrap = false;
  Color textColor = kWhite;
  Color shadowColor = kClear;
  Vec2 padding{0};  ///< around the content, in units; small rectangles get less

  GuiFace normal;
  GuiFace hover;
  GuiFace pressed;
};

/// The look of the GUI and the widgets.
class GuiSkin : public DataAsset {
 public:
  /// The skin "GUISkins/SKINBASE".
  static const GuiSkin& Base();

  static void Describe(Fields<GuiSkin>& fields);

  GuiStyle label;
  GuiStyle box;
  GuiStyle button;
  GuiStyle field;  ///< an input field, `pressed` while it is edited

  GuiFace highlight;  ///< a frame around what is selected
  GuiFace groove;     ///< the track of a slider, toggle or gauge
  GuiFace bar;        ///< what fills a groove
  Asset<Texture> knob;

  Color accent = kWhite;
  Color disabledTint = kGray;
};

}  // namespace skyhook
