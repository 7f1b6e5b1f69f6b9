/*
 * Reads a state machine from data and answers the questions the animator asks of it. The fields
 * are read first, with each condition parsed from its short text, and then every state and
 * transition is checked against the finished machine. Those checks let the animator look up states
 * and parameters by name without handling a miss. The remaining methods find a state, test a
 * condition's value and tell whether a transition leaves a state.
 */
#include "engine/animation/state_machine.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/base/strings.h"

namespace skyhook {
namespace {

using Condition = StateMachine::Condition;
using Comparison = Condition::Comparison;

std::optional<Comparison> ParseComparison(std::string_view sign) {
  if (sign == "<") return Comparison::Less;
  if (sign == ">") return Comparison::Greater;
  if (sign == "==") return Comparison::Equal;
  if (sign == "!=") return Comparison::NotEqual;
  return std::nullopt;
}

// Splits at spaces, so the sign needs one on either side. The number of words picks the form, and
// anything that fits none gives an empty result.
std::optional<Condition> ParseCondition(std::string_view text) {
  const std::vector<std::string> words = Split(text, ' ');
  // The threshold stays 0, so "wave" means wave != 0 and "not wave" means wave == 0. That suits
  // bools and triggers, which are stored as 0 or 1.
  if (words.size() == 1) return Condition{words[0], Comparison::NotEqual};
  if (words.size() == 2 && words[0] == "not") return Condition{words[1], Comparison::Equal};
  if (words.size() != 3) return std::nullopt;
  const std::optional<Comparison> comparison = ParseComparison(words[1]);
  const std::optional<float> threshold = ParseFloat(words[2]);
  if (!comparison || !threshold) return std::nullopt;
  return Condition{words[0], *comparison, *threshold};
}

void CheckState(const StateMachine& machine, const StateMachine::State& state, const DataNode& node) {
  // Find returns the first state of a name. If states 0 and 2 are both "idle", the check of state
  // 2 gets the address of state 0 and reports the duplicate.
  if (machine.Find(state.name) != &state) node.Fail(fmt::format("there is a second state \"{}\"", state.name));
  // Posing divides the time by this length.
  if (state.clip.seconds <= 0) node.Fail("a clip lasts more than 0 seconds");
  for (const AnimationClip::Track& track : state.clip.tracks) {
    if (!track.part) node.Fail("a track needs a part");
  }
}

void CheckTransition(const StateMachine& machine, const StateMachine::Transition& transition, const DataNode& node) {
  // Joining the target to the sources lets one loop check them all. With no sources, only the
  // target is checked.
  std::vector<std::string> states = transition.from;
  states.push_back(transition.to);
  for (const std::string& state : states) {
    if (!machine.Find(state)) node.Fail(fmt::format("there is no state \"{}\"", state));
  }
  for (const Condition& condition : transition.when) {
    // The animator looks up the type of each condition's parameter with at() when it takes a
    // transition, which would throw for an unknown name.
    if (!machine.parameters.contains(condition.parameter)) {
      node.Fail(fmt::format("there is no parameter \"{}\"", condition.parameter));
    }
  }
}

/// The node that item `index` of the list `key` was read from; the machine's own when a template gave the list.
const DataNode& ItemNode(const DataNode& machine, std::string_view key, size_t index) {
  const DataNode* list = machine.Find(key);
  return list ? list->Items()[index] : machine;
}

}  // namespace

void StateMachine::State::Describe(Fields<State>& fields) {
  fields.Add("name", &State::name);
  fields.Include(&State::clip);
}

// Equality is exact. Integers arrive as floats, which hold every whole number up to 16777216
// exactly.
bool StateMachine::Condition::HoldsFor(float value) const {
  switch (comparison) {
    case Comparison::Less: return value < threshold;
    case Comparison::Greater: return value > threshold;
    case Comparison::Equal: return value == threshold;
    default: return value != threshold;
  }
}

void StateMachine::Transition::Describe(Fields<Transition>& fields) {
  fields.Add("from", &Transition::from);
  fields.Add("to", &Transition::to);
  fields.Add("when", &Transition::when);
  fields.Add("atEnd", &Transition::atEnd);
  fields.Add("blend", &Transition::blend);
}

bool StateMachine::Transition::Leaves(std::string_view state) const {
  // Without sources, a transition to "idle" leaves "walk" but not "idle", or it would enter its
  // own target again and again while its conditions hold. Naming "idle" as a source does allow
  // that.
  return from.empty() ? state != to : std::ranges::count(from, state) > 0;
}

void StateMachine::Describe(Fields<StateMachine>& fields) {
  fields.Add("parameters", &StateMachine::parameters);
  fields.Add("states", &StateMachine::states);
  fields.Add("transitions", &StateMachine::transitions);
}

// The pointer leads into the list of states and is good only until that list changes.
const StateMachine::State* StateMachine::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

void ReadField(const FieldSource& source, Condition& condition) {
  const std::optional<Condition> parsed = ParseCondition(source.node.Text());
  if (!parsed)
    source.node.Fail(fmt::format("expected a condition such as \"speed > 1\", not \"{}\"", source.node.Text()));
  condition = *parsed;
}

// Checks run after the whole machine is read, because a transition may name any state or
// parameter, wherever it stands in the data.
void ReadField(const FieldSource& source, StateMachine& machine) {
  FieldsOf(machine).Read(source);
  for (size_t i = 0; i < machine.states.size(); ++i) {
    CheckState(machine, machine.states[i], ItemNode(source.node, "states", i));
  }
  for (size_t i = 0; i < machine.transitions.size(); ++i) {
    CheckTransition(machine, machine.transitions[i], ItemNode(source.node, "transitions", i));
  }
}

}  // namespace skyhook
