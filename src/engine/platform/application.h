#pragma once

#include "engine/base/enum_names.h"

namespace skyhook {

enum class Platform { Linux, Windows, macOS, Android, iOS };
ENUM_NAMES(Platform, Linux, Windows, macOS, Android, iOS)

/// The running program, as the game sees it.
namespace Application {

Platform RunningPlatform();

/// Whether the running platform is a phone or a tablet, where a finger takes the mouse's place.
bool IsHandheld();

/// Whether the game was started with --editor.
bool IsEditor();

/// Ends the run after this frame.
void Quit();
bool QuitRequested();

/// Tells every running component, through `OnFocusChanged`, when the focus really changes.
void SetFocused(bool focused);

/// For the engine's start.
void Reset(Platform platform, bool editor);

}  // namespace Application
}  // namespace skyhook
