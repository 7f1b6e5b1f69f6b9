/*
 * Starts the engine's subsystems, runs them through each frame in a fixed order and shuts them
 * down. Engine has no members of its own: the state lies in the subsystems, which are reached
 * through static calls, so a second engine would reset what the first is using. RunFrame takes
 * time and input first, then scene changes, physics, frame hooks and the picture, and leaves
 * destruction and saving to the end.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/graphics/editor_drawing.h"
#include "engine/graphics/register_graphics.h"
#include "engine/gui/gui.h"
#include "engine/input/axis_bindings.h"
#include "engine/input/input_events.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/http.h"
#include "engine/platform/screen.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scenes.h"
#include "engine/scene/step_smoothing.h"
#include "engine/scene/templates.h"
#include "engine/widgets/register_widgets.h"

namespace skyhook {
namespace {

/// data/ lies beside the program or beside a folder above it, whatever the working directory is.
std::filesystem::path FindDataFolder() {
  // The loop stops at the root, which is its own parent and would otherwise repeat for ever.
  for (auto folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (std::filesystem::is_regular_file(folder / "data/layers.txt")) return folder / "data";
  }
  throw std::runtime_error("the game's data/ folder is not beside the program or above it");
}

void RegisterEngine() {
  RegisterResourceKinds<TextAsset, DataAsset, Template, SceneFile>();
  RegisterDataAssets<AxisBindings>();
  RegisterPhysics();
  RegisterPhysics2D();
  RegisterAnimation();
  RegisterAudio();
  RegisterGraphics();
  RegisterWidgets();
}

void RunPhysicsSteps() {
  // The last frame ended by showing blended poses; the true ones must return before the simulation
  // goes on from them.
  StepSmoothing::RestoreTruePoses();
  // A frame may hold several steps or none, and the blend below follows either way.
  while (Clock::NextStep()) {
    StepSmoothing::BeginStep();
    Lifecycle::RunPhysicsStepHooks();
    Physics::Step();
    Physics2D::Step();
  }
  StepSmoothing::ShowBetweenPoses(Clock::StepFraction());
}

void ComposePicture() {
  EditorDrawing::Clear();
  if (Application::IsEditor()) Lifecycle::RunEditorHooks();
  Lifecycle::RunGuiHooks(Gui::BeginComponent);
  Gui::EndFrame();
}

}  // namespace

Engine::Engine(const EngineSettings& settings) {
  RegisterEngine();
  // If this throws, the destructor does not run, since the engine was never fully constructed.
  Resources::Mount(FindDataFolder());
  for (const auto& folder : settings.extraData) Resources::Mount(folder);
  Clock::Reset(settings.date);
  Random::Seed(settings.seed);
  Physics::Reset();
  Physics2D::Reset();
  Screen::SetSize(settings.width, settings.height);
  Application::Reset(settings.platform, settings.editor);
  Audio::SetListenerVolume(1);
  Input::Reset();
  Preferences::Open(settings.profile);
}

Engine::~Engine() {
  // Quitting is announced while scenes and preferences are still open, and preferences outlast the
  // scenes.
  Lifecycle::AnnounceQuit();
  Scenes::CloseAll();
  Preferences::Close();
  Http::Reset();
  Gui::Reset();
  Resources::UnmountAll();
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& present) {
  Clock::BeginFrame(realSeconds);
  // The clock must have begun the frame, because input takes its time step from it.
  Input::BeginFrame(Clock::UnscaledDeltaTime());
  Http::DeliverReplies();
  Gui::BeginFrame();

  Scenes::CarryOutRequests();
  Lifecycle::StartNewComponents();

  RunPhysicsSteps();

  Lifecycle::RunFrameHooks();
  RoutineScheduler::ResumeAll();
  Lifecycle::RunLateFrameHooks();

  ComposePicture();
  if (present) present();

  // Marked things last until the picture has been presented. Saving comes after that, so changes
  // made by this frame's hooks are included.
  Lifecycle::DestroyMarked();
  Preferences::SaveIfChanged();
}

}  // namespace skyhook
