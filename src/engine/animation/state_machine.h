#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace skyhook {

/// An animator's parameters, its states, and the rules by which it goes from one to another.
struct StateMachine {
  enum class ParameterType { Float, Int, Bool, Trigger };

  struct State {
    static void Describe(Fields<State>& fields);

    std::string name;
    AnimationClip clip;
  };

  /// A test of one parameter, written "speed > 1.5" (or with <, == or !=), "wave" or "not wave".
  struct Condition {
    enum class Comparison { Less, Greater, Equal, NotEqual };

    bool HoldsFor(float value) const;

    std::string parameter;
    Comparison comparison = Comparison::NotEqual;
    float threshold = 0;
  };

  struct Transition {
    static void Describe(Fields<Transition>& fields);

    bool Leaves(std::string_view state) const;

    std::vector<std::string> from;  ///< with none, every state but `to`
    std::string to;
    std::vector<Condition> when;  ///< all have to hold
    bool atEnd = false;           ///< waits until the state's clip has played through once
    float blend = 0.15f;          ///< seconds
  };

  static void Describe(Fields<StateMachine>& fields);

  /// Null when there is no such state.
  const State* Find(std::string_view name) const;

  std::map<std::string, ParameterType, std::less<>> parameters;
  std::vector<State> states;            ///< the first is where it starts
  std::vector<Transition> transitions;  ///< the first that is due is taken
};

ENUM_NAMES(StateMachine::ParameterType, Float, Int, Bool, Trigger)

void ReadField(const FieldSource& source, StateMachine::Condition& condition);

/// Also checks that every name in a transition exists.
void ReadField(const FieldSource& source, StateMachine& machine);

}  // namespace skyhook
