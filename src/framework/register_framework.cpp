/*
 * Gathers the registrations of the framework's modules in one call, and resets in another what
 * must not carry over from an earlier run. A new module has to be added to the first to be
 * registered with the rest.
 */
#include "framework/register_framework.h"

#include "engine/input/input_events.h"
#include "framework/animators/register_animators.h"
#include "framework/behaviours/register_behaviours.h"
#include "framework/geometry/register_geometry.h"
#include "framework/gui/register_gui_helpers.h"
#include "framework/input/register_input.h"
#include "framework/lights/register_lights.h"
#include "framework/overlays/register_overlays.h"
#include "framework/overlays/sliding_message.h"
#include "framework/playfield/register_playfield.h"
#include "framework/product/configure.h"
#include "framework/product/register_product.h"
#include "framework/scenes/register_scenes.h"
#include "framework/sound/register_sound.h"
#include "framework/timers/register_timers.h"

namespace skyhook {

void RegisterFramework() {
  RegisterAnimators();
  RegisterBehaviours();
  RegisterGeometry();
  RegisterGuiHelpers();
  RegisterInput();
  RegisterLights();
  RegisterOverlays();
  RegisterPlayfield();
  RegisterProduct();
  RegisterScenes();
  RegisterSound();
  RegisterTimers();
}

void StartFramework() {
  // Until the run number goes up, `Instance` keeps returning null for singletons destroyed in the
  // last run.
  SingletonContainer::BeginRun();
  SlidingMessage::ResetSlot();
  // Reads the resource directly, which does not create the `configure` singleton.
  Input::SetMouseIsFinger(configure::ReadFlavour() == Flavour::Touch);
}

}  // namespace skyhook
