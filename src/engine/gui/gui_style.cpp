/*
 * Lists the fields of faces, styles and skins under their names, picks the face for a control's
 * state, and finds the base skin that the GUI shares.
 */
#include "engine/gui/gui_style.h"

namespace skyhook {

void GuiFace::Describe(Fields<GuiFace>& fields) {
  fields.Add("picture", &GuiFace::picture);
  fields.Add("edge", &GuiFace::edge);
  fields.Add("glow", &GuiFace::glow);
  fields.Add("border", &GuiFace::border);
  fields.Add("overhang", &GuiFace::overhang);
  fields.Add("hollow", &GuiFace::hollow);
}

void GuiStyle::Describe(Fields<GuiStyle>& fields) {
  fields.Add("font", &GuiStyle::font);
  fields.Add("fontSize", &GuiStyle::fontSize);
  fields.Add("alignment", &GuiStyle::alignment);
  fields.Add("wordWrap", &GuiStyle::wordWrap);
  fields.Add("textColor", &GuiStyle::textColor);
  fields.Add("shadowColor", &GuiStyle::shadowColor);
  fields.Add("padding", &GuiStyle::padding);
  fields.Add("normal", &GuiStyle::normal);
  fields.Add("hover", &GuiStyle::hover);
  fields.Add("pressed", &GuiStyle::pressed);
}

// A hover or pressed face counts as given when it has a picture. Pressed falls back to hover and
// then to normal: with a hover picture alone, a pressed button shows hover. Normal is returned
// even when it has no picture.
const GuiFace& GuiStyle::FaceFor(ControlState state) const {
  if (state == ControlState::Pressed && pressed.picture) return pressed;
  return state != ControlState::Normal && hover.picture ? hover : normal;
}

GuiStyle GuiStyle::WithoutShadow() const {
  GuiStyle style = *this;
  style.shadowColor = kClear;
  return style;
}

const GuiSkin& GuiSkin::Base() {
  static const GuiSkin bare;
  // Asked for many times a frame, so it is looked up by its path only when the resources have let go of it.
  static std::weak_ptr<const GuiSkin> kept;
  Asset<const GuiSkin> skin = kept.lock();
  // The weak pointer does not keep the skin loaded. When the load gives nothing, kept stays empty,
  // so this call returns the bare skin and the next one tries again.
  if (!skin) kept = skin = Resources::Load<GuiSkin>("GUISkins/SKINBASE");
  return skin ? *skin : bare;
}

void GuiSkin::Describe(Fields<GuiSkin>& fields) {
  fields.Add("label", &GuiSkin::label);
  fields.Add("box", &GuiSkin::box);
  fields.Add("button", &GuiSkin::button);
  fields.Add("field", &GuiSkin::field);
  fields.Add("highlight", &GuiSkin::highlight);
  fields.Add("groove", &GuiSkin::groove);
  fields.Add("bar", &GuiSkin::bar);
  fields.Add("knob", &GuiSkin::knob);
  fields.Add("accent", &GuiSkin::accent);
  fields.Add("disabledTint", &GuiSkin::disabledTint);
}

}  // namespace skyhook
