/*
 * Makes textures repeat with the size of a part instead of stretching over it. Make1 and
 * TexturizeScaledCubes set the repeat on copies of a material, while SkinSubRenderers multiplies
 * the texture coordinates of each mesh, so that its parts can share one material. Both components
 * work once, at start, and do not follow later changes of scale.
 */
#include "framework/geometry/scaled_textures.h"

#include <map>

#include "engine/base/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "framework/input/my_layers.h"

namespace skyhook {

SceneObject& CubeMaker::Make1(int length, const Material& material, Vec3 position) {
  SceneObject& cube = Instantiate("Prefabs/Cube", position);
  // The repeat belongs to the material, so setting it on the original would change everything else
  // that uses it.
  const Asset<Material> stretched = material.Copy();
  stretched->textureScale = Vec2(length, 1);
  cube.RequireComponent<Renderer>().SetSharedMaterial(stretched);
  cube.SetLocalScale(Vec3(length, 1, 1));
  return cube;
}

void SkinSubRenderers::Describe(Fields<SkinSubRenderers>& fields) {
  fields.Add("MaterialToApply", &SkinSubRenderers::MaterialToApply);
  fields.Add("MakeShadowable", &SkinSubRenderers::MakeShadowable);
}

void SkinSubRenderers::OnStart() {
  for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) {
    SceneObject& part = renderer->Object();
    if (MakeShadowable) part.SetLayer(MyLayers::Shadowable());
    // Other kinds of renderer get only the layer and the material. On a part scaled by 2 in x and
    // 3 in z, the coordinate (1, 1) becomes (2, 3).
    if (auto* holder = dynamic_cast<MeshRenderer*>(renderer)) {
      for (Vec2& uv : holder->EditMesh().uvs) uv *= Vec2(part.LocalScale().x, part.LocalScale().z);
    }
    renderer->SetSharedMaterial(MaterialToApply);
  }
}

void TexturizeScaledCubes::Describe(Fields<TexturizeScaledCubes>& fields) {
  fields.Add("MaterialsDirectory", &TexturizeScaledCubes::MaterialsDirectory);
  fields.Add("MasterTextureScale", &TexturizeScaledCubes::MasterTextureScale);
}

void TexturizeScaledCubes::OnStart() {
  // Left at its default of 0, the field would bring every repeat down to 0.
  MasterTextureScale = std::max(MasterTextureScale, 1);
  const std::vector<Asset<Material>> materials = Resources::LoadAll<Material>(MaterialsDirectory);
  if (materials.empty()) return;

  // Parts that draw the same material and come to the same repeat share one copy, instead of
  // getting one each.
  std::map<std::pair<const Material*, float>, Asset<Material>> copies;
  for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>()) {
    // A part scaled by (3, 4, 12) has length 13, which at a master scale of 20 gives 260
    // hundredths, a repeat of 2.6 both ways. Rounding down lets parts of nearly equal size share a
    // copy.
    const float hundredths =
        std::floor(static_cast<float>(MasterTextureScale) * Length(renderer->Object().LocalScale()));
    const Asset<Material>& material = Random::Pick(materials);
    Asset<Material>& copy = copies[{material.get(), hundredths}];
    if (!copy) {
      copy = material->Copy();
      copy->textureScale = Vec2(hundredths / 100);
    }
    renderer->SetSharedMaterial(copy);
  }
}

}  // namespace skyhook
