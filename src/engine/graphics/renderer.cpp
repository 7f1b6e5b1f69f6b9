/*
 * Keeps a renderer's materials by slot, the first in a field and the rest in a list, and the frame
 * in which it was last shown. Reading a slot falls back to the default material, while writing
 * makes room for it.
 */
#include "engine/graphics/renderer.h"

#include "engine/base/clock.h"
#include "engine/graphics/picture.h"

namespace skyhook {

void Renderer::Describe(Fields<Renderer>& fields) {
  fields.Add("material", &Renderer::material_);
  fields.Add("moreMaterials", &Renderer::moreMaterials_);
}

const Asset<Material>& Renderer::SharedMaterial(int slot) const {
  if (slot >= MaterialCount()) return Material::Default();
  const Asset<Material>& material = slot == 0 ? material_ : moreMaterials_.at(slot - 1);
  return material ? material : Material::Default();
}

// The picture is made at the end of the frame, after everything has moved.
bool Renderer::InLastPicture() const {
  const int64_t lastFrame = Clock::FrameCount() - 1;
  return Picture::LastFrame() < lastFrame || shownInFrame_ == lastFrame;
}

void Renderer::NoteShown() const { shownInFrame_ = Clock::FrameCount(); }

void Renderer::SetSharedMaterial(Asset<Material> material, int slot) { Slot(slot) = std::move(material); }

Material& Renderer::OwnMaterial(int slot) {
  Asset<Material>& material = Slot(slot);
  // An empty slot counts 0 holders, so it gets a copy of the default, which itself stays
  // unchanged.
  if (material.use_count() != 1) material = SharedMaterial(slot)->Copy();
  return *material;
}

Asset<Material>& Renderer::Slot(int slot) {
  // Slot 0 lies outside the list, so slot 3 needs a list of 3.
  if (slot >= MaterialCount()) moreMaterials_.resize(slot);
  return slot == 0 ? material_ : moreMaterials_.at(slot - 1);
}

}  // namespace skyhook
