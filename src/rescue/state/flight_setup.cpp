// The part of STATE that builds a flight scene.

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/scene/templates.h"
#include "framework/input/my_layers.h"
#include "framework/lights/shadows.h"
#include "framework/product/performance_configuration.h"
#include "framework/settings/settings.h"
#include "framework/sound/voice_lines.h"
#include "rescue/camera/cam_follow.h"
#include "rescue/damage/warning_indicator_controller.h"
#include "rescue/ship/flarepoint_sizer_driver.h"
#include "rescue/ship/ship_ctrl_asteroids_engine.h"
#include "rescue/ship/ship_ctrl_fixed2_engine.h"
#include "rescue/ship/ship_ctrl_gimbal1_engine.h"
#include "rescue/ship/velocity_history_tracker.h"
#include "rescue/state/flight_state.h"

namespace skyhook::STATE {
namespace {

constexpr Vec3 kSunAngles{50, 30, 0};
constexpr Color kAmbientColor{0.15f, 0.15f, 0.15f};

constexpr float kFieldOfView = 30;
constexpr Vec3 kCameraOffset{0, 13, -80};
constexpr float kCameraPitch = 12;

/// The camera swoops in from here as the mission opens.
constexpr Vec3 kCameraStart{0, 0, -950};

// Sets the control layout together with the ship, so that the two cannot disagree. Both
// twin-engine types share a factory and a layout here. A type without a case of its own flies the
// gimballed ship.
SceneObject& MakeChosenShip() {
  switch (SETTINGS::ShipType()) {
    case SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_FREE:
    case SHIPTYPE::TWIN_ENGINE_FIXED_ROTATION_LOCKED:
      skyhookControlType = SkyhookControlType::DUAL_BUTTONS;
      return ShipCtrlFixed2Engine::FactoryByNumber(SETTINGS::ShipFixedNumber());
    case SHIPTYPE::ASTEROIDS:
      skyhookControlType = SkyhookControlType::ASTEROIDS;
      return ShipCtrlAsteroidsEngine::FactoryByNumber(0);
    default:
      skyhookControlType = SkyhookControlType::BOTTOM_SLIDER;
      return ShipCtrlGimbal1Engine::FactoryByNumber(SETTINGS::ShipGimbalNumber());
  }
}

void AddEngineLight(SceneObject& ship) {
  SceneObject& lamp = ship.CreateChild("Engine Light (Script-Added)");
  lamp.SetLocalPosition({0, -1.5f, 0});
  EngineLight = lamp.AddComponent<Light>();
  EngineLight->type = LightType::Point;
  EngineLight->intensity = 5;
  EngineLight->range = 3;
}

// The function swings between 0 and 1 with the clock: the sine is 0 at time 0 and 1 at pi / 2, and
// its negative half is folded upwards.
void AddEngineFlare(SceneObject& ship) {
  FlarepointSizerDriver::Attach(Instantiate("Prefabs/20160613_flarepoint_quad"), ship,
                                [] { return std::abs(std::sin(Clock::Time())); });
}

/// Takes the flare from the main camera and draws it over everything.
void AddFlareCamera(SceneObject& rig, Camera& main) {
  Camera& flare = rig.CreateChild("CameraFlare").AddComponent<Camera>();
  // Copied, so that the flare lines up with the main picture. The main camera must have its final
  // field of view by now.
  flare.fieldOfView = main.fieldOfView;
  // Keeps the colours that the main camera has drawn and drops only their depth, so nothing in the
  // scene can cover the flare.
  flare.clearMode = ClearMode::DepthOnly;
  flare.depth = main.depth + 1;
  flare.cullingMask = MyLayers::Flarepoint();
  // Amounts to `main & ~flare`: a main mask of 1111 and a flare mask of 0100 leave 1011. Otherwise
  // both cameras would draw the flare.
  main.cullingMask = ~(~main.cullingMask | flare.cullingMask);
}

}  // namespace

// Failure is only logged, whether the prefab or its component is absent. `AVS` then tests false,
// and `SayOneOf` stays silent.
void LoadAVS() {
  if (SceneObject* schedule = InstantiateIfThere("AVS/FEMALE")) AVS = schedule->GetComponent<AudioVoiceSchedule>();
  if (!AVS) Log::Error("STATE.LoadAVS() failed: AVS/FEMALE");
}

void SetupSkyhookLighting() {
  SceneObject& sun = SceneObject::Create("Directional Light (added by STATE.SetupSkyhookLighting())");
  sun.SetLocalRotation(Euler(kSunAngles));
  sun.AddComponent<Light>();
  sun.AddComponent<PerformanceControlRealShadows>();
  sun.AddComponent<AmbientLight>().color = kAmbientColor;
  // `YouExplode` looks here for the light that it dims.
  goDirectionalLight = sun;
}

void SetupSkyhookPlayerShip() {
  SceneObject& ship = MakeChosenShip();
  // Later steps rely on this reference: `RandomizePlayerStartLocation` moves the ship through it
  // without a test, and the mission clock refuses to run while it is empty.
  goPlayer = ship;
  VelocityHistoryTracker::Attach(ship);
  if (PerformanceConfiguration::EnableShadowBlob) AddBlobShadow(ship, kZero, 0);
  if (PerformanceConfiguration::EnableEngineGlowingLight) AddEngineLight(ship);
  if (PerformanceConfiguration::EnableEngineFlarepoint) AddEngineFlare(ship);
}

void RandomizePlayerStartLocation() {
  const SceneObject* starts = goLevel ? FindChild(*goLevel, "Starts") : nullptr;
  // Covers a level that is not set, one without "Starts" and one whose "Starts" has no children.
  // The ship then stays where its factory put it.
  if (!starts || starts->ChildCount() == 0) {
    Log::Error("RandomizePlayerStartLocation(): failed to find 'starts' object.");
    return;
  }
  goPlayer->SetPosition(starts->Child(0).Position());
  goPlayer->SetRotation(starts->Child(0).Rotation());
}

void SetupSkyhookCamera() {
  const Ref<Camera> camera = Camera::Main();
  SceneObject& rig = SceneObject::Create("CameraRoot");
  // The rig takes over the camera's parent before the camera moves under the rig. In the other
  // order, the camera's parent would already be the rig itself.
  rig.SetParent(camera->Object().Parent(), Keep::LocalPose);
  camera->Object().SetParent(rig);
  camera->Object().SetLocalPosition(kZero);
  camera->fieldOfView = kFieldOfView;

  ccg = rig.AddComponent<CamFollow>();
  ccg->offset = kCameraOffset;
  ccg->Rotation = Euler(kCameraPitch, 0, 0);
  rig.SetPosition(kCameraStart);

  // Comes after the field of view is set, as the flare camera copies it.
  if (PerformanceConfiguration::EnableEngineFlarepoint) AddFlareCamera(rig, *camera);
}

// `ResetMissionTimer` empties `wic`, so this has to run after it. Without a controller
// `SetWicWarning` does nothing and `GetWicWarning` returns false.
void WarningInitWave() {
  wic = SceneObject::Create("WarningIndicatorController").AddComponent<WarningIndicatorController>();
}

void AddBlobShadow(SceneObject& parent, Vec3 offset, float orthoSize) {
  SceneObject& projector = Instantiate("Prefabs/ShadowProjector1", &parent);
  projector.SetLocalPosition(offset);
  projector.AddComponent<LocalRotationZero>();
  // With a size of 0 the prefab's own size stands, and the `BlobShadow` component is not asked
  // for.
  if (orthoSize != 0) projector.RequireComponent<BlobShadow>().orthographicSize = orthoSize;
}

}  // namespace skyhook::STATE
