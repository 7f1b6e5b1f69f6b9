#pragma once

#include <vector>

#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// The one-finger control of the rocket, at the bottom of a touch screen: sideways steers and higher means more power.
/// A wide screen has one for each thumb. It writes `SkyhookUIButtons::RAW_InputFanV3` and `RAW_InputFanPower`.
class CMInputFan : public Component {
 public:
  /// One fan, in GUI pixels.
  struct Area {
    Rect r_visible;
    Rect r_touchable;
  };

  /// Laid out for the screen as it is now.
  static CMInputFan& Create();

  /// Stops every fan from reading touches and from showing.
  static void HideThyselves();

  const std::vector<Area>& Areas() const { return areas_; }

  /// The top of the highest caption, in GUI pixels: what is drawn below it belongs to the fans.
  float Top() const;

 private:
  void OnFrame() override;
  void OnGui() override;
  void OnDisable() override;

  void LayOut();
  void ProcessTouch(const Area& area, Vec2 guiPoint);
  void UpdateNotifyLandscapeEitherSide();

  static inline bool notifiedLSES_ = false;

  std::vector<Area> areas_;
  Rect r_powerbar_;
  float ageLSES_ = 0;
};

}  // namespace skyhook
