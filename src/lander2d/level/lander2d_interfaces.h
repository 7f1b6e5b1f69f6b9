#pragma once

#include "engine/base/color.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace skyhook {

/// A component that shows how far the capture of a base has come.
class ILander2DCaptureProgressIndicator : public Component {
 public:
  /// From 0 to 1, and a little more at the moment of capture.
  virtual void SetProgress(float progress) = 0;
};

/// What a radar needs to know of a thing.
class ILander2DRadarBlip {
 public:
  virtual bool GetVisible() const = 0;
  virtual Asset<Texture> GetTexture() const = 0;
  virtual Color GetColor() const = 0;
  virtual Vec3 GetPosition() const = 0;

 protected:
  ~ILander2DRadarBlip() = default;
};

}  // namespace skyhook
