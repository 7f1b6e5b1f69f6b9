#pragma once

#include <vector>

#include "cubby/bindings/cubby_binding.h"
#include "cubby/bindings/widget_adapters.h"

namespace skyhook {

/// The base of a binding that colours its object's text and image.
class ColorizeBinding : public CubbyBinding {
 public:
  static void Describe(Fields<ColorizeBinding>& fields);

  Ref<CBColorableAbstraction> colorable;  ///< a new one on its own object unless set

 protected:
  using CubbyBinding::CubbyBinding;

  CBColorableAbstraction& Colorable();
};

/// Colours by a gradient at the float view.
class CBColorizeLookupGradient : public ColorizeBinding {
 public:
  static void Describe(Fields<CBColorizeLookupGradient>& fields);

  CBColorizeLookupGradient() : ColorizeBinding(Initially::WhenEnabled) {}

  Gradient ColorLookup;

 private:
  void Apply() override { Colorable().SetColor(ColorLookup.Evaluate(cubby->fValue())); }
};

/// Colours by the entry of `ColorTable` at the int view. Outside the table nothing changes.
class CBColorizeLookupTable : public ColorizeBinding {
 public:
  static void Describe(Fields<CBColorizeLookupTable>& fields);

  CBColorizeLookupTable() : ColorizeBinding(Initially::WhenEnabled) {}

  /// Takes entry 1 while the int view equals `IndexValueToMatch`, and entry 0 otherwise: the highlight of a menu.
  bool MatchIndexValue = false;
  int IndexValueToMatch = 0;
  bool UseSiblingIndex = false;  ///< in place of `IndexValueToMatch`
  std::vector<Color> ColorTable{kGray, kWhite};

 private:
  void Apply() override;
};

/// Sets the alpha to the float view.
class CBColorizeSetAlpha : public ColorizeBinding {
 public:
  CBColorizeSetAlpha() : ColorizeBinding(Initially::WhenEnabledAndAtStart) {}

 private:
  void Apply() override { Colorable().SetColor(Colorable().GetColor().WithAlpha(cubby->fValue())); }
};

/// Sets the colour to the colour view.
class CBColorizeSetColor : public ColorizeBinding {
 public:
  CBColorizeSetColor() : ColorizeBinding(Initially::WhenEnabledAndAtStart) {}

 private:
  void Apply() override { Colorable().SetColor(cubby->colorValue()); }
};

/// Colours only its object's image, by a gradient at the float view.
class CBImageColorGetFloat : public CubbyBinding {
 public:
  static void Describe(Fields<CBImageColorGetFloat>& fields);

  CBImageColorGetFloat() : CubbyBinding(Initially::AtStart) {}

  Gradient ColorLookup;

 private:
  void Apply() override;
};

/// Colours only its object's image, by the entry of `ColorTable` at the int view. Outside the table nothing changes.
class CBImageColorGetInt : public CubbyBinding {
 public:
  static void Describe(Fields<CBImageColorGetInt>& fields);

  CBImageColorGetInt() : CubbyBinding(Initially::WhenEnabled) {}

  std::vector<Color> ColorTable{kWhite, kGreen};

 private:
  void Prepare() override { image_ = RequireComponent<Image>(); }
  void Apply() override;

  Ref<Image> image_;
};

}  // namespace skyhook
