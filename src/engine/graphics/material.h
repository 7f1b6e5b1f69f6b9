#pragma once

#include "engine/graphics/texture.h"
#include "engine/resources/fields.h"

namespace skyhook {

/// `Lit` and `Unlit` are solid, unless their colour has an alpha below 1. `Blended` shows what is behind it by alpha
/// and `Additive` brightens it; those two take no light and are seen from both sides.
enum class Shading { Lit, Unlit, Blended, Additive };
ENUM_NAMES(Shading, Lit, Unlit, Blended, Additive)

enum class TextureWrap { Repeat, Clamp };
ENUM_NAMES(TextureWrap, Repeat, Clamp)

/// `Enlarged` is smooth, for a picture that is never shown smaller than it is, as the sky's is: it is sampled from the
/// picture alone, without blending its smaller copies, which would change no pixel and cost the renderer time.
enum class TextureFilter { Smooth, Point, Enlarged };
ENUM_NAMES(TextureFilter, Smooth, Point, Enlarged)

/// How a surface looks: its colour is `color` times the texture times the vertex's own colour.
class Material : public Resource {
 public:
  static constexpr std::string_view kEnding = ".material.yaml";
  static Asset<Material> FromFile(const ResourceFile& file) { return ReadAsset<Material>(file); }
  static Asset<Material> Fallback();
  static void Describe(Fields<Material>& fields);

  /// Plain white and lit: what a mesh is drawn with until it is given a material. It is shared, so leave it as it is.
  static const Asset<Material>& Default();
  /// A soft additive dot, which glows and particles start with. It is shared too.
  static const Asset<Material>& SoftDot();

  /// A new, plain white material that is blended by alpha.
  static Asset<Material> Blended();

  Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

  bool IsTwoSided() const { return shading == Shading::Blended || shading == Shading::Additive; }
  bool IsSeeThrough() const { return IsTwoSided() || color.a < 1; }

  Shading shading = Shading::Lit;
  Color color = kWhite;
  /// How far a lit surface shines by itself, from 0 to 1.
  float glow = 0;
  /// Switch off to paint over the colours of a model.
  bool vertexColors = true;

  Asset<Texture> texture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};
  /// Above 0, the texture is laid over the world in tiles of this many units, whatever the mesh's coordinates say.
  float worldTile = 0;
  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Smooth;

  /// See-through things are drawn by rising order, and within one order from far to near.
  int order = 0;
};

}  // namespace skyhook
