#pragma once

#include <vector>

#include "engine/graphics/texture.h"
#include "rescue/controls/touch_panel.h"

namespace skyhook {

/// A button for each engine in the bottom corners. Between them stand the buttons for both engines at once or, in
/// Combat, those of the weapons.
class DualButtonPanel : public TouchPanel {
 public:
  DualButtonPanel();

  void BeginFrame() override;
  void Check(Vec2 finger) override;
  void Draw(bool disabled) const override;

 private:
  struct Button {
    Rect draw;
    Rect touch;  ///< somewhat larger than the picture
    bool touched = false;

    Button Moved(float dx) const { return {draw.Moved(dx, 0), touch.Moved(dx, 0)}; }
    bool Press(Vec2 finger);
    void Draw(const Asset<Texture>& symbol) const;
    void DrawTurn(bool mirrored) const;
    Rect SymbolRect() const;
  };

  Button left_;
  Button right_;
  std::vector<Button> centers_;  ///< a wide screen has one for each thumb
  Button bombs_;
  Button bullets_;
};

}  // namespace skyhook
