#pragma once

#include "engine/graphics/listed.h"

namespace skyhook {

enum class LightType { Directional, Point };
ENUM_NAMES(LightType, Directional, Point)

enum class LightShadows { None, Hard };
ENUM_NAMES(LightShadows, None, Hard)

/// A sun that shines along its object's z axis, or a lamp. Of several suns only the strongest shines.
class Light : public Listed<Light> {
 public:
  static void Describe(Fields<Light>& fields) {
    fields.Add("type", &Light::type);
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("range", &Light::range);
    fields.Add("shadows", &Light::shadows);
  }

  LightType type = LightType::Directional;
  Color color = kWhite;
  float intensity = 1;
  /// The distance at which a point light has faded to nothing.
  float range = 10;
  /// The game's quality switch keeps this at `None`; the only shadows that are drawn are those of `BlobShadow`.
  LightShadows shadows = LightShadows::None;
};

/// The light that reaches every face alike. The one enabled last counts; with none, `kDefaultColor` does.
class AmbientLight : public Listed<AmbientLight> {
 public:
  static constexpr Color kDefaultColor{0.15f, 0.15f, 0.15f};

  static void Describe(Fields<AmbientLight>& fields) { fields.Add("color", &AmbientLight::color); }
  static Color Current() { return All().empty() ? kDefaultColor : All().back()->color; }

  Color color = kDefaultColor;
};

/// Projects a soft round shadow straight down onto lit surfaces. It spares its parent object and all below that.
class BlobShadow : public Listed<BlobShadow> {
 public:
  static void Describe(Fields<BlobShadow>& fields) {
    fields.Add("orthographicSize", &BlobShadow::orthographicSize);
    fields.Add("range", &BlobShadow::range);
    fields.Add("strength", &BlobShadow::strength);
    fields.Add("layers", &BlobShadow::layers);
  }

  /// The shadow's radius.
  float orthographicSize = 2;
  /// How far down it reaches; it fades on the way.
  float range = 40;
  /// How much of the light it takes at its darkest, from 0 to 1.
  float strength = 0.65f;
  LayerMask layers = LayerMask::All();
};

}  // namespace skyhook
