/*
 * Makes the stock materials and lists the fields of a material by name. `Default` and `SoftDot`
 * build theirs on the first call and hand the same one to every caller, while `Fallback` and
 * `Blended` make a new one each time, which its owner may change.
 */
#include "engine/graphics/material.h"

namespace skyhook {
namespace {

Asset<Texture> MakeDotTexture() {
  constexpr int kSize = 64;
  std::vector<Pixel> pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Texels 0 to 63 map to -1 to 1, so `inside` falls from nearly 1 in the middle to 0 at the
      // border. In the corners it would be about -0.41, and without the clamp the square root
      // below would give NaN. Halfway out, 0.5 becomes 0.35 and then an alpha of about 0.29.
      const float inside = Clamp01(1 - Length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f));
      // A round peak with a long, faint skirt reads as light; a straight ramp reads as a cone.
      pixels.push_back(Pixel::From(kWhite.WithAlpha(glm::smoothstep(0.0f, 1.0f, inside * std::sqrt(inside)))));
    }
  }
  auto texture = std::make_shared<Texture>(kSize, kSize);
  texture->SetPixels(0, 0, kSize, pixels);
  return texture;
}

}  // namespace

Asset<Material> Material::Fallback() {
  auto material = std::make_shared<Material>();
  material->texture = Texture::Fallback();
  return material;
}

// A field that is added to the class needs a line here too, or the description lacks it.
void Material::Describe(Fields<Material>& fields) {
  fields.Add("shading", &Material::shading);
  fields.Add("color", &Material::color);
  fields.Add("glow", &Material::glow);
  fields.Add("vertexColors", &Material::vertexColors);
  fields.Add("texture", &Material::texture);
  fields.Add("textureOffset", &Material::textureOffset);
  fields.Add("textureScale", &Material::textureScale);
  fields.Add("worldTile", &Material::worldTile);
  fields.Add("wrap", &Material::wrap);
  fields.Add("filter", &Material::filter);
  fields.Add("order", &Material::order);
}

const Asset<Material>& Material::Default() {
  static const Asset<Material> material = std::make_shared<Material>();
  return material;
}

Asset<Material> Material::Blended() {
  auto material = std::make_shared<Material>();
  material->shading = Shading::Blended;
  return material;
}

const Asset<Material>& Material::SoftDot() {
  // The lambda runs once, so the dot's pixels are computed a single time however many glows use
  // it.
  static const Asset<Material> material = [] {
    auto dot = std::make_shared<Material>();
    dot->shading = Shading::Additive;
    dot->texture = MakeDotTexture();
    dot->wrap = TextureWrap::Clamp;
    return dot;
  }();
  return material;
}

}  // namespace skyhook
