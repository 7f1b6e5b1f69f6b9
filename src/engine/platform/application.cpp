/*
 * Keeps the facts about the run in one shared state. Quit only raises a flag, which stays up until
 * Reset.
 */
#include "engine/platform/application.h"

#include <utility>

#include "engine/scene/lifecycle.h"

namespace skyhook::Application {
namespace {

struct State {
  Platform platform = Platform::Linux;
  bool editor = false;
  bool quitRequested = false;
  bool focused = true;
};
State state;

}  // namespace

Platform RunningPlatform() { return state.platform; }
bool IsHandheld() { return state.platform == Platform::Android || state.platform == Platform::iOS; }
bool IsEditor() { return state.editor; }
void Quit() { state.quitRequested = true; }
bool QuitRequested() { return state.quitRequested; }

void SetFocused(bool focused) {
  // The exchange stores the new focus and yields the old one, so a second true in a row announces
  // nothing.
  if (std::exchange(state.focused, focused) != focused) Lifecycle::AnnounceFocus(focused);
}

// Fields not named here take their defaults: no quit is pending and the game counts as focused.
void Reset(Platform platform, bool editor) { state = {.platform = platform, .editor = editor}; }

}  // namespace skyhook::Application
