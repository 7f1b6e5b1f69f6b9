#include "frontend/startup/loading.h"

#include "engine/scene/scenes.h"
#include "framework/gui/mr.h"
#include "framework/gui/our_styles.h"
#include "framework/scenes/state.h"

namespace skyhook {

void Loading::GotoLevel(std::optional<std::string> scene) {
  nextScene = scene.value_or(Scenes::ActiveName());
  STATE::GotoScene("loading");
}

Routine Loading::Proceed() {
  // Two frames make sure that the picture has reached the screen.
  co_await NextFrame();
  co_await NextFrame();
  STATE::GotoScene(nextScene);
  nextScene.reset();
}

void Loading::OnGui() { Gui::Label(MR::SRF(0.2f, 0.3f, 0.6f, 0.2f), "Loading...", OurStyles::LABELCJ(24)); }

}  // namespace skyhook
