/*
 * Connects the button's click to the accept sound while the component is enabled, and disconnects
 * it when it is disabled.
 */
#include "framework/sound/button_audio_play_accept.h"

#include "engine/widgets/button.h"
#include "framework/sound/audio.h"

namespace skyhook {

void ButtonAudioPlayAccept::OnEnable() {
  button_ = RequireComponent<Button>();
  button_->onClick.Connect(*this, AUDIO::PlayAccept);
}

void ButtonAudioPlayAccept::OnDisable() {
  if (button_) button_->onClick.Disconnect(*this);
}

}  // namespace skyhook
