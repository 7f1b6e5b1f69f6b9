#pragma once

#include <string>
#include <vector>

#include "cubby/bindings/cubby_binding.h"
#include "engine/widgets/image.h"

namespace skyhook {

/// Gives its object's image the entry of `SpriteTable` at the int view. Outside the table nothing changes.
class CBImageSelectInt : public CubbyBinding {
 public:
  static void Describe(Fields<CBImageSelectInt>& fields);

  CBImageSelectInt() : CubbyBinding(Initially::AtStart) {}

  std::vector<Asset<Texture>> SpriteTable;

 private:
  void Apply() override;
};

/// Fills its object's image by the float view.
class CBImageSetFilled : public CubbyBinding {
 public:
  CBImageSetFilled() : CubbyBinding(Initially::WhenEnabledAndAtStart) {}

 private:
  void Prepare() override { image_ = RequireComponent<Image>(); }
  void Apply() override { image_->fillAmount = Clamp01(cubby->fValue()); }

  Ref<Image> image_;
};

/// Enables and disables its object's button, text and image.
class CBUIElementEnabled : public CubbySwitch {
 private:
  void Prepare() override;
  void Apply() override;

  std::vector<Widget*> Widgets() const;
};

/// Makes its object's button interactable or not.
class CBButtonSetInteractable : public CubbySwitch {
 private:
  void Apply() override;
};

/// Pulses its object while the cell holds `ValueMatch`, also while the game is paused.
class UIEffectsByCubby : public Component {
 public:
  static void Describe(Fields<UIEffectsByCubby>& fields);

  CubbyRef cubby;
  std::string ValueMatch;

 private:
  void OnEnable() override { storedScale_ = Object().LocalScale(); }
  void OnFrame() override;
  void OnDisable() override { Object().SetLocalScale(storedScale_); }

  Vec3 storedScale_ = kOne;
};

}  // namespace skyhook
