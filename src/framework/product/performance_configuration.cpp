/*
 * Attaches a component to the lights it finds, which sets the shadows of its light once, at start,
 * to hard or none. Lights created after `ConnectToAllLights` has run are not reached by that call.
 */
#include "framework/product/performance_configuration.h"

#include "engine/graphics/light.h"
#include "engine/scene/scenes.h"

namespace skyhook {

void PerformanceControlRealShadows::ConnectToAllLights() {
  for (const Light* light : FindComponents<Light>()) light->Object().GetOrAddComponent<PerformanceControlRealShadows>();
}

void PerformanceControlRealShadows::OnCreate() {
  Object().SetName("PerformanceControlRealShadows.ConnectToAllLights();");
}

void PerformanceControlRealShadows::OnStart() {
  if (Light* light = GetComponent<Light>()) {
    light->shadows = PerformanceConfiguration::EnableRealShadows ? LightShadows::Hard : LightShadows::None;
  }
}

}  // namespace skyhook
