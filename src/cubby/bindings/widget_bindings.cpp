/*
 * Shows the state of a cell on the widgets or the scale of an object. The bindings and switches do
 * their work in `Apply`, whereas `UIEffectsByCubby` compares its cell's text anew in each frame.
 */
#include "cubby/bindings/widget_bindings.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace skyhook {
namespace {

constexpr float kPulseDepth = 0.1f;
constexpr float kPulseRadiansPerSecond = 12;

}  // namespace

void CBImageSelectInt::Describe(Fields<CBImageSelectInt>& fields) {
  fields.Include<CubbyBinding>();
  fields.Add("SpriteTable", &CBImageSelectInt::SpriteTable);
}

void CBImageSelectInt::Apply() {
  Image* image = GetComponent<Image>();
  const Asset<Texture>* sprite = EntryAt(SpriteTable, cubby->iValue());
  if (image && sprite) image->sprite = *sprite;
}

void CBUIElementEnabled::Prepare() {
  if (Widgets().empty()) Log::Warning("CBUIElementEnabled: \"{}\" carries no text, button or image", Object().Name());
}

void CBUIElementEnabled::Apply() {
  const bool on = IsOn();
  for (Widget* widget : Widgets()) widget->SetEnabled(on);
}

std::vector<Widget*> CBUIElementEnabled::Widgets() const {
  std::vector<Widget*> widgets{GetComponent<Button>(), GetComponent<Text>(), GetComponent<Image>()};
  // The lookup leaves a null for each kind that the object lacks. They have to go, since `Apply`
  // dereferences every entry and `Prepare` takes an empty list to mean no widgets.
  std::erase(widgets, nullptr);
  return widgets;
}

void CBButtonSetInteractable::Apply() {
  if (Button* button = GetComponent<Button>()) button->interactable = IsOn();
}

void UIEffectsByCubby::Describe(Fields<UIEffectsByCubby>& fields) {
  fields.Add("cubby", &UIEffectsByCubby::cubby);
  fields.Add("ValueMatch", &UIEffectsByCubby::ValueMatch);
}

void UIEffectsByCubby::OnFrame() {
  // The factor swings between 0.9 and 1.1, once in 2π / 12, or about 0.52 seconds.
  const float pulse = 1 + kPulseDepth * std::sin(kPulseRadiansPerSecond * Clock::UnscaledTime());
  // Computed from the stored scale so that the pulses do not add up. The scale is written even
  // without a match, so a change made elsewhere after `OnEnable` is overwritten.
  Object().SetLocalScale(cubby->Value() == ValueMatch ? storedScale_ * pulse : storedScale_);
}

}  // namespace skyhook
