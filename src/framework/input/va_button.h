#pragma once

#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A virtual analogue stick. A touch that begins inside `r_downable` grabs it, and the finger's travel from there is
/// its deflection. Rectangles are in GUI pixels.
class VAButton : public Component {
 public:
  const Rect& r_downable() const { return r_downable_; }

  /// Also moves `r_label` there.
  void Setr_downable(const Rect& rect) { r_label = r_downable_ = rect; }

  std::string ToString() const;

  /// Named axes that are added to both outputs, so that keys or a controller work the stick too. Empty for none.
  std::string InputAxisOverlayX;
  std::string InputAxisOverlayY;

  bool doClamp = false;      ///< keeps x and y each within -1..1
  bool doNormalize = false;  ///< keeps the length within 1
  float minMagnitude = 0;    ///< the dead zone; if it is 0 at the start, it becomes 0.2
  bool constrainFingerCenterWithinRing = true;

  // What is shown while idle, and the tint of the rings while held.
  std::string label;
  Rect r_label;
  Color labelColor{0.7f, 0.7f, 0.7f};
  Asset<Texture> t2d_static;
  Rect r_t2d_static;
  Color t2d_color = kWhite;
  Color buttonColor = kWhite;

  // What the owner reads. Right and up are positive.
  Vec3 outputRaw{};  ///< before the dead zone
  Vec3 output{};
  bool fingerDown = false;
  bool detectedTap = false;  ///< set by a brief grab; the owner clears it

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnGui() override;

  void FollowTouches();
  void Grab(int fingerId, Vec2 point);
  void MoveStick(Vec2 point);
  void MoveFingerRing(Vec2 point);
  void OverlayAxes();
  void DrawIdle() const;

  Rect r_downable_;
  Asset<Texture> t2d_button_ring_;
  Rect r_button_ring_;
  Rect r_button_finger_;
  float deflectionRadius_ = 1;  ///< the travel in pixels that deflects by 1
  int fingerId_ = 0;
  Vec2 v2down_{};  ///< where the finger grabbed
  double beganTime_ = 0;
};

}  // namespace skyhook
