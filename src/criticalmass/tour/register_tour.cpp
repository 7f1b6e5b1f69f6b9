/*
 * Registers the tour's components by type; the camera controller and the basic explainer are
 * absent, as code adds them through Create.
 */
#include "criticalmass/tour/register_tour.h"

#include "criticalmass/tour/cm_camera_controller.h"
#include "criticalmass/tour/cm_coach.h"
#include "criticalmass/tour/cm_level_explainer_lesson.h"
#include "engine/scene/component_registry.h"

namespace skyhook {

void RegisterCMTour() { RegisterComponents<CMCameraPullback, CMCoach, CMLevelExplainer000, CMLevelExplainerLesson>(); }

}  // namespace skyhook
