#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Marks its object for the edge radar. Disable it to hide the mark.
class RadarBlip : public Component {
 public:
  static void Describe(Fields<RadarBlip>& fields);

  Vec3 GetPosition() const { return Object().Position() + offset; }

  Color color = kMagenta;
  Vec3 offset = kZero;

 private:
  void OnStart() override;
};

/// The edge radar: for each blip that lies outside `SkyhookUIButtons::r_Radar`, a diamond on that rectangle's border.
/// Only `Instance` holds blips.
class RadarSystem : public Component {
 public:
  /// Made in the active scene when there is none.
  static RadarSystem& Instance();

  static void AddBlip(RadarBlip& blip);

  /// A blip on a new object of its own, which stays where it is.
  static RadarBlip& AddBlip(Vec3 position, Color color, Vec3 offset = kZero);

  /// A blip that moves with `object`.
  static RadarBlip& AddBlip(SceneObject& object, Color color, Vec3 offset = kZero);

  std::vector<Ref<RadarBlip>> AllBlips;
  /// Texts along the top edge. A diamond that would touch one stands below it.
  std::vector<Rect> keepClear;

 private:
  void OnFrame() override;
  void OnGui() override;
};

}  // namespace skyhook
