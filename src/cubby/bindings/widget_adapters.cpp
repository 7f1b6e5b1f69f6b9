/*
 * Gives callers one way to reach a text, an image or a colour without holding the widget
 * themselves. An operation first runs `LazyFinder`, which fills an empty reference from the
 * adapter's own object and keeps it for later calls. Without a widget, reads return a fallback
 * value and writes do nothing.
 */
#include "cubby/bindings/widget_adapters.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace skyhook {
namespace {

void ReportNoWidget(const Component& adapter, std::string_view operation, std::string_view kind) {
  // `typeid` on a reference gives the dynamic type, so the log names the concrete adapter and not
  // `Component`.
  Log::Error("{}.{}.{}(): no suitable {} object found.", adapter.Object().Name(), TypeName(typeid(adapter)), operation,
             kind);
}

}  // namespace

CBTextAbstraction& CBTextAbstraction::Attach(Component& component) {
  return component.Object().GetOrAddComponent<CBTextAbstraction>();
}

std::string CBTextAbstraction::GetText() {
  if (IsDestroyed()) return "";
  LazyFinder();
  if (text) return text->text;
  ReportNoWidget(*this, "GetText", "text");
  return "";
}

void CBTextAbstraction::SetText(std::string value) {
  if (IsDestroyed()) return;
  LazyFinder();
  if (!text) return ReportNoWidget(*this, "SetText", "text");
  text->text = std::move(value);
}

void CBTextAbstraction::LazyFinder() {
  // A failed search is repeated at the next call, so a text added later is still found.
  if (!text) text = GetComponent<Text>();
}

void CBSkinnableAbstraction::SetSprite(Asset<Texture> sprite) {
  // Only hides the image, which keeps its old sprite. Unlike the path below, this logs nothing if
  // there is no image.
  if (!sprite) return SetImageEnabled(false);
  LazyFinder();
  if (!image) return ReportNoWidget(*this, "SetSprite", "skinnable");
  image->sprite = std::move(sprite);
}

void CBSkinnableAbstraction::SetImageEnabled(bool enabled) {
  LazyFinder();
  if (image) image->SetEnabled(enabled);
}

void CBSkinnableAbstraction::LazyFinder() {
  if (!image) image = GetComponent<Image>();
}

void CBColorableAbstraction::Describe(Fields<CBColorableAbstraction>& fields) {
  fields.Add("text", &CBColorableAbstraction::text);
  fields.Add("image", &CBColorableAbstraction::image);
}

Color CBColorableAbstraction::GetColor() {
  LazyFinder();
  if (text) return text->color;
  if (image) return image->color;
  ReportNoWidget(*this, "GetColor", "colorable");
  return kMagenta;
}

void CBColorableAbstraction::SetColor(Color color) {
  LazyFinder();
  if (text) text->color = color;
  if (image) image->color = color;
  if (!text && !image) ReportNoWidget(*this, "SetColor", "colorable");
}

void CBColorableAbstraction::LazyFinder() {
  // The two are searched separately. An assigned text therefore does not keep `SetColor` from also
  // colouring an image on the adapter's own object.
  if (!text) text = GetComponent<Text>();
  if (!image) image = GetComponent<Image>();
}

}  // namespace skyhook
