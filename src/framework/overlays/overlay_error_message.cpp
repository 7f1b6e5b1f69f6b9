/*
 * Shows a fixed apology with an optional detail: Attach creates an object for the overlay and
 * stores the text, which OnGui reads whenever it draws.
 */
#include "framework/overlays/overlay_error_message.h"

#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"

namespace skyhook {

OverlayErrorMessage& OverlayErrorMessage::Attach(std::string detail) {
  auto& overlay = SceneObject::Create("OverlayErrorMessage.Attach();").AddComponent<OverlayErrorMessage>();
  overlay.message = std::move(detail);
  return overlay;
}

void OverlayErrorMessage::OnGui() {
  const Rect caption = MR::SR(0.1f, 0.3f, 0.8f, 0.6f);
  Gui::Label(caption, "Sorry Houston, we have a problem.", OurStyles::LABELULX(12));
  // The detail reuses the caption's rectangle, moved down; an empty one leaves the caption alone.
  if (!message.empty()) Gui::Label(caption.Moved(0, 0.08f * MR::H()), message, OurStyles::LABELULX(12));
}

}  // namespace skyhook
