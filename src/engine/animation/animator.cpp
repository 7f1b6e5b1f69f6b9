/*
 * Runs a state machine frame by frame. The start records how each animated part rests and enters
 * the first state. From then on each late frame takes at most one due transition, advances the
 * state's time, poses the parts and moves the object. Setters only store a value and ask for a new
 * test, so a change acts at the next late frame. The current state, its transitions and the parts'
 * tracks are pointers into the machine, which must therefore not change after the start.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace skyhook {
namespace {

using ParameterType = StateMachine::ParameterType;

// Behaviours are matched by state name, and those set to another state hear nothing.
void Announce(SceneObject& object, const std::string& state, void (StateMachineBehaviour::*hook)()) {
  object.Notify([&](Component& component) {
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(&component);
    if (behaviour && behaviour->state == state) (behaviour->*hook)();
  });
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) { Set(name, ParameterType::Float, value); }
void Animator::SetInteger(std::string_view name, int value) {
  Set(name, ParameterType::Int, static_cast<float>(value));
}
void Animator::SetBool(std::string_view name, bool value) { Set(name, ParameterType::Bool, value ? 1 : 0); }
void Animator::SetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 1); }

void Animator::Set(std::string_view name, ParameterType type, float value) {
  const auto parameter = machine_.parameters.find(name);
  if (parameter == machine_.parameters.end() || parameter->second != type) {
    throw std::runtime_error(
        fmt::format("the animator of \"{}\" has no {} parameter \"{}\"", Object().Name(), NameOf(type), name));
  }
  // A new entry starts at 0, so setting an unset parameter to 0 counts as no change. A real change
  // sets the test time to 0, which makes the next frame test the transitions.
  if (std::exchange(values_[parameter->first], value) != value) nextTest_ = 0;
}

// Parts are gathered before the first state is entered, because Enter gives each part its track
// and no pose has yet disturbed the rest values.
void Animator::OnStart() {
  for (const StateMachine::State& state : machine_.states) {
    for (const AnimationClip::Track& track : state.clip.tracks) {
      if (track.part) AddPart(*track.part);
    }
  }
  for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    renderers_.emplace_back(*renderer);
  }
  if (!machine_.states.empty()) Enter(machine_.states.front(), 0);
}

void Animator::AddPart(SceneObject& object) {
  // Several clips may move the same object. A second entry would write to it again with a pose of
  // its own.
  if (std::ranges::count(parts_, Ref(object), &Part::object) > 0) return;
  parts_.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
}

void Animator::OnLateFrame() {
  // While time stands still nothing advances, and transitions wait too.
  if (!state_ || Clock::DeltaTime() == 0) return;
  if (stateTime_ >= nextTest_) LeaveIfDue();

  stateTime_ += Clock::DeltaTime();
  // With a blend of 0.15 seconds, 0.05 seconds into the state gives a third. A blend of 0 goes
  // straight to 1 without dividing.
  const float blended = stateTime_ < blendSeconds_ ? stateTime_ / blendSeconds_ : 1;
  if (InSight()) Show(blended);
  // Outside the sight test, so an unseen figure still travels.
  speed_ = Lerp(blendFromSpeed_, forwardSpeed_, blended);
  if (speed_ != 0) Object().Move(Object().Forward() * speed_ * Clock::DeltaTime());
}

void Animator::LeaveIfDue() {
  // Until a parameter changes, only the clip's playing through can make another transition due.
  const float clipSeconds = state_->clip.seconds;
  // Set before a transition is taken, since Enter puts it back to 0. A 2-second clip is tested on
  // entry, again once 2 seconds have passed, and then only after a parameter changes.
  nextTest_ = stateTime_ < clipSeconds ? clipSeconds : std::numeric_limits<float>::infinity();
  const auto due = std::ranges::find_if(leaving_, [this](const auto* each) { return IsDue(*each); });
  if (due != leaving_.end()) Take(**due);
}

bool Animator::IsDue(const StateMachine::Transition& transition) const {
  // The state's time is not wrapped, so a looping clip also counts as played through after one
  // round.
  if (transition.atEnd && stateTime_ < state_->clip.seconds) return false;
  return std::ranges::all_of(transition.when, [this](const StateMachine::Condition& condition) {
    const auto value = values_.find(condition.parameter);
    return condition.HoldsFor(value == values_.end() ? 0 : value->second);
  });
}

// Triggers are spent before the exit is announced, so one that OnStateExit sets is kept for the
// new state. During that call StateName still gives the old state.
void Animator::Take(const StateMachine::Transition& transition) {
  for (const StateMachine::Condition& condition : transition.when) {
    if (machine_.parameters.at(condition.parameter) == ParameterType::Trigger) values_.erase(condition.parameter);
  }
  Announce(Object(), state_->name, &StateMachineBehaviour::OnStateExit);
  // Find gives no null here, as reading the machine checks the target's name.
  Enter(*machine_.Find(transition.to), transition.blend);
}

// Announces the state last, when time, speed, transitions and tracks already belong to it, so a
// behaviour may set parameters from OnStateEnter.
void Animator::Enter(const StateMachine::State& state, float blendSeconds) {
  state_ = &state;
  stateTime_ = 0;
  nextTest_ = 0;
  forwardSpeed_ = state.clip.forwardSpeed;
  blendSeconds_ = blendSeconds;
  // The blend starts from what is showing, so one that cuts another short makes no jump.
  blendFromSpeed_ = speed_;
  leaving_.clear();
  for (const StateMachine::Transition& transition : machine_.transitions) {
    if (transition.Leaves(state.name)) leaving_.push_back(&transition);
  }
  for (Part& part : parts_) {
    part.blendFrom = part.pose;
    part.track = part.object ? state.clip.TrackOf(*part.object) : nullptr;
  }
  Announce(Object(), state.name, &StateMachineBehaviour::OnStateEnter);
}

bool Animator::InSight() const {
  // With no renderers there is nothing to ask, so the figure counts as seen.
  if (!posed_ || renderers_.empty()) return true;
  return std::ranges::any_of(renderers_,
                             [](const Ref<Renderer>& renderer) { return renderer && renderer->InLastPicture(); });
}

void Animator::Show(float blended) {
  posed_ = true;
  for (Part& part : parts_) {
    SceneObject* const object = part.object.Get();
    if (!object) continue;
    const PartPose target = state_->clip.PoseOf(part.track, stateTime_);
    const PartPose pose = blended < 1 ? Lerp(part.blendFrom, target, blended) : target;
    // Most parts of a figure that stands are at rest, and most that move only turn.
    if (pose.position != part.pose.position) object->SetLocalPosition(part.restPosition + pose.position);
    // The turn is applied on top of the rest rotation, so a clip's angles are relative to how the
    // part was placed.
    if (pose.rotation != part.pose.rotation) object->SetLocalRotation(part.restRotation * Euler(pose.rotation));
    if (pose.scale != part.pose.scale) object->SetLocalScale(part.restScale * pose.scale);
    // Stored after the comparisons above, which need the previous pose. Enter also takes it as the
    // start of the next blend.
    part.pose = pose;
  }
}

// A misspelt state would otherwise never be announced. The check reads the machine itself, so it
// does not depend on the animator having started.
void StateMachineBehaviour::OnStart() {
  if (!RequireComponent<Animator>().HasState(state)) {
    throw std::runtime_error(fmt::format("the animator has no state \"{}\"", state));
  }
}

void RegisterAnimation() { RegisterComponents<Animator>(); }

}  // namespace skyhook
