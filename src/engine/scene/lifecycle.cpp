/*
 * Calls component hooks as flags change and as the frame goes through its phases. A change of
 * flags leads to Update, which creates, enables or disables at once and queues new components for
 * StartNewComponents; that puts them on the lists that the step, frame and GUI phases walk. Mark
 * only notes what is to go, and DestroyMarked later runs the last hooks and then deletes. The
 * lists hold Refs, so an entry may be null when read.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"

namespace skyhook {
namespace {

std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> stepSubscribers;
std::vector<Ref<Component>> frameSubscribers;
std::vector<Ref<Component>> lateFrameSubscribers;
std::vector<Ref<Component>> guiSubscribers;
std::vector<Ref<Component>> markedComponents;
std::vector<Ref<SceneObject>> markedObjects;

void NotifyEverything(const std::function<void(Component&)>& hook) {
  for (SceneObject* object : Scenes::AllObjects()) object->Notify(hook);
}

template <class T>
void Delete(std::vector<std::unique_ptr<T>>& owners, const T* target) {
  std::erase_if(owners, [target](const std::unique_ptr<T>& owner) { return owner.get() == target; });
}

}  // namespace

std::unique_ptr<SceneObject> Lifecycle::MakeRoot(std::string name) {
  std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
  // CreateChild copies active_, so what is built under this root stays inactive and gets no hooks
  // until SetParent moves it below an active object.
  root->activeSelf_ = root->active_ = false;
  return root;
}

void Lifecycle::ReportFailure(const Component& component, const std::exception& failure) {
  Log::Error("{} on \"{}\": {}", TypeName(typeid(component)), component.Object().Name(), failure.what());
}

void Lifecycle::Call(Component& component, Hook hook) {
  Guard(component, [&] { (component.*hook)(); });
}

void Lifecycle::Update(Component& component) {
  // Any hook may change the flags again, so they are read afresh after each.
  const auto mayRun = [&] { return component.Object().IsActive() && !component.IsDestroyed(); };
  if (!component.created_ && mayRun()) {
    // Set before the hook runs: a hook that leads back here must not be given the same call twice.
    component.created_ = true;
    Call(component, &Component::OnCreate);
  }
  if (!component.live_ && component.enabled_ && mayRun()) {
    component.live_ = true;
    // Disabling and enabling again before the start queues it twice; started_ makes
    // StartNewComponents skip the second entry.
    if (!component.started_) awaitingStart.push_back(component);
    Call(component, &Component::OnEnable);
  } else if (component.live_ && !(component.enabled_ && component.Object().IsActive())) {
    component.live_ = false;
    Call(component, &Component::OnDisable);
  }
}

void Lifecycle::Update(SceneObject& top) {
  const bool wasActive = top.active_;
  Inherit(top);
  if (top.active_ == wasActive) return;
  if (!top.active_) RoutineScheduler::StopThoseOfInactiveObjects();
  // Gathered before the first hook, since hooks may change the tree during the walk.
  std::vector<Component*> components;
  CollectComponents(top, components);
  for (Component* component : components) Update(*component);
}

void Lifecycle::Inherit(SceneObject& object) {
  const SceneObject* parent = object.parent_;
  object.active_ = object.activeSelf_ && (!parent || parent->active_);
  object.doomed_ = object.marked_ || (parent && parent->doomed_);
  for (const auto& child : object.children_) Inherit(*child);
}

void Lifecycle::CollectComponents(SceneObject& top, std::vector<Component*>& components) {
  for (const auto& component : top.components_) components.push_back(component.get());
  for (const auto& child : top.children_) CollectComponents(*child, components);
}

void Lifecycle::Mark(Component& component) {
  if (std::exchange(component.marked_, true)) return;
  markedComponents.push_back(component);
  // A lookup made earlier may still hold this component, and GetComponent would go on returning
  // it.
  component.object_->ForgetLookups();
}

void Lifecycle::Mark(SceneObject& object) {
  if (std::exchange(object.marked_, true)) return;
  markedObjects.push_back(object);
  Inherit(object);
}

void Lifecycle::StartNewComponents() {
  // By index: starting one component may add others, which start in this same pass.
  for (size_t i = 0; i < awaitingStart.size(); ++i) {
    Component* component = awaitingStart[i].Get();
    // One that is not running leaves the queue with started_ still false, so Update queues it
    // again when it is next enabled.
    if (!component || component->started_ || !component->IsRunning()) continue;
    component->started_ = true;
    // Joins all four lists without asking which hooks it has; CallSubscribers drops it from those
    // it does not use.
    for (auto* subscribers : {&stepSubscribers, &frameSubscribers, &lateFrameSubscribers, &guiSubscribers}) {
      subscribers->push_back(component);
    }
    Call(*component, &Component::OnStart);
  }
  awaitingStart.clear();
}

void Lifecycle::CallSubscribers(std::vector<Ref<Component>>& subscribers, Hook hook,
                                const std::function<void(Component&)>& beforeEach) {
  for (Ref<Component>& subscriber : subscribers) {
    Component* component = subscriber.Get();
    if (!component || !component->IsRunning()) continue;
    if (beforeEach) beforeEach(*component);
    Call(*component, hook);
    // Cleared as it is read, so that the flag speaks for this hook alone. The entry is only
    // emptied, because erasing would upset the loop.
    if (std::exchange(component->hookUnused_, false)) subscriber = nullptr;
  }
  std::erase_if(subscribers, [](const Ref<Component>& subscriber) { return !subscriber; });
}

void Lifecycle::RunPhysicsStepHooks() { CallSubscribers(stepSubscribers, &Component::OnPhysicsStep); }
void Lifecycle::RunFrameHooks() { CallSubscribers(frameSubscribers, &Component::OnFrame); }
void Lifecycle::RunLateFrameHooks() { CallSubscribers(lateFrameSubscribers, &Component::OnLateFrame); }

void Lifecycle::RunGuiHooks(const std::function<void(Component&)>& beforeEach) {
  CallSubscribers(guiSubscribers, &Component::OnGui, beforeEach);
}

void Lifecycle::RunEditorHooks() {
  NotifyEverything([](Component& component) {
    if (component.started_) component.OnDrawEditor();
  });
}

void Lifecycle::AnnounceFocus(bool focused) {
  NotifyEverything([focused](Component& component) { component.OnFocusChanged(focused); });
}

void Lifecycle::AnnounceQuit() {
  NotifyEverything([](Component& component) { component.OnQuit(); });
}

void Lifecycle::DestroyMarked() {
  // Nothing is deleted until every last hook has run, so those hooks still find their neighbours whole.
  while (FinishMarkedComponents()) continue;
  // Frees the frames of ended routines while the marked components still exist.
  RoutineScheduler::DropEnded();
  DeleteMarked();
}

bool Lifecycle::FinishMarkedComponents() {
  std::vector<Component*> components;
  for (const Ref<Component>& component : markedComponents) components.push_back(component.Get());
  for (const Ref<SceneObject>& object : markedObjects) CollectComponents(*object, components);

  bool ranHooks = false;
  for (Component* component : components) {
    // Passes over components that never had OnCreate and those finished in an earlier round.
    // Clearing created_ below is what lets the loop in DestroyMarked end.
    if (!component->created_ || !component->IsDestroyed()) continue;
    if (std::exchange(component->live_, false)) Call(*component, &Component::OnDisable);
    component->created_ = false;
    Call(*component, &Component::OnDestroy);
    ranHooks = true;
  }
  return ranHooks;
}

void Lifecycle::DeleteMarked() {
  // Components go first, as finding their owner list needs their object alive.
  for (const Ref<Component>& component : std::exchange(markedComponents, {})) {
    Delete(component->Object().components_, component.Get());
  }
  for (const Ref<SceneObject>& object : std::exchange(markedObjects, {})) {
    // With a parent and its child both marked, deleting the parent first takes the child along,
    // and its Ref is null by now.
    if (object) Delete(object->parent_->children_, object.Get());
  }
}

}  // namespace skyhook
