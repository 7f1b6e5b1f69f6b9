#pragma once

#include "engine/graphics/listed.h"

namespace skyhook {

/// What a camera wipes in its viewport before it draws. `DepthOnly` draws over what the cameras before it drew.
enum class ClearMode { Background, DepthOnly };
ENUM_NAMES(ClearMode, Background, DepthOnly)

/// Draws the world as seen along its object's z axis.
class Camera : public Listed<Camera> {
 public:
  static constexpr Color kDefaultBackground = Color::FromHex(0x0B1026);

  /// A half-line from the near plane; `direction` has length 1.
  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  static void Describe(Fields<Camera>& fields);

  /// The running camera tagged "MainCamera", else the one that has been running longest, else null.
  static Camera* Main();

  /// Pixels from the bottom left of the screen, and in z the distance ahead of the camera (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 point) const;
  /// What is seen at a point in pixels from the bottom left of the screen.
  Ray ScreenPointToRay(Vec2 point) const;

  /// The viewport in pixels from the bottom left of the screen.
  Rect PixelRect() const;
  /// From the world to clip space.
  Mat4 ViewProjection() const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;

  /// In fractions of the screen, from its bottom left.
  Rect viewport{0, 0, 1, 1};
  /// Cameras draw by rising depth.
  float depth = 0;
  ClearMode clearMode = ClearMode::Background;
  Color backgroundColor = kDefaultBackground;
  LayerMask cullingMask = LayerMask::All();

 private:
  /// Half the width and height of the view: everywhere if orthographic, else at distance 1. `pixels` is `PixelRect()`.
  Vec2 HalfExtent(const Rect& pixels) const;
};

}  // namespace skyhook
