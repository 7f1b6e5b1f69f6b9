#pragma once

#include "engine/scene/component.h"

namespace skyhook {

/// One puff of engine smoke. It swells, slows, smoulders and fades for about half a second.
class SmokePuff : public Component {
 public:
  static SmokePuff& Create(Vec3 position, Vec3 velocity);

 private:
  void OnFrame() override;
  void ShowAge() const;

  Vec3 velocity_ = kZero;
  float age_ = 0;
  float maxAge_ = 0;
};

}  // namespace skyhook
