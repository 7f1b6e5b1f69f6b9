/*
 * Registers the panel components by type, in a single call.
 */
#include "frontend/panels/register_panels.h"

#include "engine/scene/component_registry.h"
#include "frontend/panels/resume_game_button.h"
#include "frontend/panels/shared_ui.h"
#include "frontend/panels/social_panel.h"

namespace skyhook {

void RegisterPanels() { RegisterComponents<ResumeGameButton, shared_ui, social_panel>(); }

}  // namespace skyhook
