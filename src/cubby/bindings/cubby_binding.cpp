/*
 * Connects components to cells while they are enabled, and decides when a binding first applies
 * the value already there. Enabling prepares the target, connects, then applies or pokes as
 * `initially_` asks; disabling runs the stored disconnections.
 */
#include "cubby/bindings/cubby_binding.h"

#include <utility>

namespace skyhook {

void CubbyListener::Listen(Cubby& cubby, std::function<void()> listener) {
  cubby.OnChanged.Connect(*this, [listener = std::move(listener)](Cubby&) { listener(); });
  // Keeps its own reference to the cell, so the right one is disconnected even if the component's
  // field has since changed.
  disconnections_.push_back([this, cubby = CubbyRef(cubby)] { cubby->OnChanged.Disconnect(*this); });
}

void CubbyListener::OnDisable() {
  // Empties the list before running it, so the next enable starts afresh.
  for (const auto& disconnect : std::exchange(disconnections_, {})) disconnect();
}

void CubbyBinding::OnEnable() {
  Prepare();
  Listen(*cubby, [this] { Apply(); });
  // Set only after `Prepare` and `Listen` have succeeded. If either throws, `OnStart` will not
  // apply to a target that was not found.
  listening_ = true;
  if (initially_ == Initially::WhenEnabled || initially_ == Initially::WhenEnabledAndAtStart) Apply();
  if (initially_ == Initially::ByPoke) cubby->Poke();
}

void CubbyBinding::OnStart() {
  if (listening_ && (initially_ == Initially::AtStart || initially_ == Initially::WhenEnabledAndAtStart)) Apply();
}

}  // namespace skyhook
