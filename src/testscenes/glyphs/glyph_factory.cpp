/*
 * Builds one mesh per text, with two triangles for each character and a font material that the
 * texts share. `MakeText` decodes the UTF-8, and `AddGlyph` appends a quad whose texture
 * coordinates come from `CellOf`.
 */
#include "testscenes/glyphs/glyph_factory.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/gui/utf8.h"

namespace skyhook {
namespace {

constexpr int kCellsPerSide = 12;
constexpr int kFirstCode = ' ';
constexpr Vec2 kGlyphSize{0.8f, 1.4f};

// Loaded on first use and then kept. The texture is set on a copy, which leaves the loaded
// material as it was.
const Asset<Material>& FontSheetMaterial() {
  static Asset<Material> mtl_fontsheet;
  if (!mtl_fontsheet) {
    mtl_fontsheet = Resources::Load<Material>("Textures/fonts/makefontsheet_mtl")->Copy();
    mtl_fontsheet->texture = Resources::Load<Texture>("Textures/fonts/makefontsheet40");
  }
  return mtl_fontsheet;
}

/// The column and the row of a character's cell. The sheet fills from the top, while v counts from the bottom.
Vec2 CellOf(char32_t character) {
  // 'A' is 65 - 32 = 33: column 33 % 12 = 9, and row 11 - 33 / 12 = 9 from the bottom.
  const int number = static_cast<int>(character) - kFirstCode;
  return {number % kCellsPerSide, kCellsPerSide - 1 - number / kCellsPerSide};
}

void AddGlyph(Mesh& mesh, char32_t character, Vec2 center) {
  const int first = static_cast<int>(mesh.positions.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.positions.emplace_back(center + (corner - 0.5f) * kGlyphSize, 0);
    mesh.normals.push_back(kBack);
    mesh.uvs.push_back((CellOf(character) + corner) / Vec2(kCellsPerSide));
  }
  // Both triangles run clockwise as seen from -z, the side that the normals face.
  mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
}

}  // namespace

SceneObject& GlyphFactory::MakeText(std::string_view text) {
  SceneObject& object = SceneObject::Create("");
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(FontSheetMaterial());

  Mesh& mesh = renderer.EditMesh();
  float x = 0;
  for (const char32_t character : Utf8::Decode(text)) AddGlyph(mesh, character, {x++, 0});
  return object;
}

}  // namespace skyhook
