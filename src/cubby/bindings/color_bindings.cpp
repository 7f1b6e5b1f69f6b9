/*
 * Turns a cell into a colour and puts it on the object's widgets. The colorize bindings go through
 * a shared adapter that is fetched on first use, while the two image bindings write to the `Image`
 * directly. The colour comes from a gradient, a table or the cell itself, and a table index out of
 * range leaves the old colour in place.
 */
#include "cubby/bindings/color_bindings.h"

namespace skyhook {

void ColorizeBinding::Describe(Fields<ColorizeBinding>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("colorable", &ColorizeBinding::colorable);
}

// Call this rather than reading `colorable`, which may be empty until the first call attaches an
// adapter. Later calls reuse it.
CBColorableAbstraction& ColorizeBinding::Colorable() {
  if (!colorable) colorable = CBColorableAbstraction::Attach(*this);
  return *colorable;
}

void CBColorizeLookupGradient::Describe(Fields<CBColorizeLookupGradient>& fields) {
  fields.Include<ColorizeBinding>();
  fields.Add("ColorLookup", &CBColorizeLookupGradient::ColorLookup);
}

void CBColorizeLookupTable::Describe(Fields<CBColorizeLookupTable>& fields) {
  fields.Include<ColorizeBinding>();
  fields.Add("MatchIndexValue", &CBColorizeLookupTable::MatchIndexValue);
  fields.Add("IndexValueToMatch", &CBColorizeLookupTable::IndexValueToMatch);
  fields.Add("UseSiblingIndex", &CBColorizeLookupTable::UseSiblingIndex);
  fields.Add("ColorTable", &CBColorizeLookupTable::ColorTable);
}

void CBColorizeLookupTable::Apply() {
  int index = cubby->iValue();
  // The comparison becomes the index: with `IndexValueToMatch` 3, a cell at 3 gives entry 1 and a
  // cell at 2 gives entry 0. The sibling index is read at each call, so a reordering shows only at
  // the next notification.
  if (MatchIndexValue) index = index == (UseSiblingIndex ? Object().SiblingIndex() : IndexValueToMatch) ? 1 : 0;
  if (const Color* color = EntryAt(ColorTable, index)) Colorable().SetColor(*color);
}

void CBImageColorGetFloat::Describe(Fields<CBImageColorGetFloat>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("ColorLookup", &CBImageColorGetFloat::ColorLookup);
}

void CBImageColorGetFloat::Apply() {
  // The image is looked up each time, and an object without one is passed over.
  if (Image* image = GetComponent<Image>()) image->color = ColorLookup.Evaluate(cubby->fValue());
}

void CBImageColorGetInt::Describe(Fields<CBImageColorGetInt>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("ColorTable", &CBImageColorGetInt::ColorTable);
}

void CBImageColorGetInt::Apply() {
  // `image_` was found by `Prepare`, which runs before the first `Apply` of each enable.
  if (const Color* color = EntryAt(ColorTable, cubby->iValue())) image_->color = *color;
}

}  // namespace skyhook
