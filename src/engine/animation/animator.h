#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component.h"

namespace skyhook {

/// Plays the clips of a state machine in game time, and carries its object forward at their pace.
class Animator : public Component {
 public:
  static void Describe(Fields<Animator>& fields) { fields.Add("machine", &Animator::machine_); }

  // Every parameter starts at 0. These throw unless the machine has one of that name and type.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);

  /// A trigger stays set until a transition that asks for it is taken.
  void SetTrigger(std::string_view name);

  bool HasState(std::string_view name) const { return machine_.Find(name); }

  /// Empty before the start.
  std::string StateName() const { return state_ ? state_->name : ""; }

 private:
  /// An object that some clip moves.
  struct Part {
    Ref<SceneObject> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    PartPose pose = {};
    PartPose blendFrom = {};
    const AnimationClip::Track* track = nullptr;  ///< in the clip of the state
  };

  void OnStart() override;

  /// Late, so that a parameter acts in the frame in which it is set.
  void OnLateFrame() override;

  void Set(std::string_view name, StateMachine::ParameterType type, float value);
  void AddPart(SceneObject& object);
  void LeaveIfDue();
  bool IsDue(const StateMachine::Transition& transition) const;
  void Take(const StateMachine::Transition& transition);
  void Enter(const StateMachine::State& state, float blendSeconds);
  void Show(float blended);
  bool InSight() const;

  // What each frame reads comes first, together, so that it takes as few cache lines as it can.
  const StateMachine::State* state_ = nullptr;
  float stateTime_ = 0;
  /// The time in the state at which the transitions out of it are next tested. Within a state, whether one is due
  /// changes only when a parameter does or when the clip has played through, so a figure whose parameters stay as
  /// they are does not test them frame after frame.
  float nextTest_ = 0;
  float blendSeconds_ = 0;
  float speed_ = 0;
  float blendFromSpeed_ = 0;
  float forwardSpeed_ = 0;  ///< that of the state's clip
  bool posed_ = false;      ///< whether the figure was posed at all, as it is in its first frame wherever it stands
  /// What shows the figure. A pose depends on nothing but the time in the state, so a figure out of sight is left as
  /// it stands until it comes into sight again.
  std::vector<Ref<Renderer>> renderers_;

  std::vector<Part> parts_;
  std::vector<const StateMachine::Transition*> leaving_;  ///< the transitions out of the state, in their order
  std::map<std::string, float, std::less<>> values_;
  StateMachine machine_;
};

/// The base of a component that acts when the animator on its object enters or leaves the state `state`.
class StateMachineBehaviour : public Component {
 public:
  static void Describe(Fields<StateMachineBehaviour>& fields) { fields.Add("state", &StateMachineBehaviour::state); }

  virtual void OnStateEnter() = 0;
  virtual void OnStateExit() = 0;

  std::string state;

 private:
  void OnStart() override;
};

void RegisterAnimation();

}  // namespace skyhook
